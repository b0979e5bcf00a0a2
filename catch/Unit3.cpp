#include "Unit3.h"

#include "Art.h"
#include "Unit6.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() : TForm(1028, 753)
{
    SetCaption(std::string(92, ' ') +
               "П О П Р О Б У Й    П О Й М А Й    М Е Н Я !!!!!!!!!!!!!!!!!! ");
    SetColor(clGreen);
    SetCursor(crCross);
    SetPosition(poMainFormCenter);
    Image2 = AddImage(792, 660, 225, 49, art::ExitPicture, true);
    Image2->OnClick = [this] { Image2Click(); };
    Image3 = AddImage(24, 652, 225, 57, art::MusicPicture, true);
    Image3->OnClick = [this] { Image3Click(); };
}

void TForm3::Image2Click()
{
    Close();
}

void TForm3::Image3Click()
{
    Form6->Show();
}
