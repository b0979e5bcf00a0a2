#include "Unit4.h"

#include "Art.h"
#include "Unit6.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() : TForm(1028, 729)
{
    SetCaption(std::string(58, ' ') + "С О Б Е Р И    К А Р Т И Н К У !!!!!!!!");
    SetColor(clNavy);
    SetCursor(crHandPoint);
    SetPosition(poMainFormCenter);
    Image13 = AddImage(744, 628, 217, 49, art::ExitPicture, true);
    Image13->OnClick = [this] { Image13Click(); };
    Image14 = AddImage(592, 512, 225, 65, art::MusicPicture, true);
    Image14->OnClick = [this] { Image14Click(); };
}

void TForm4::Image13Click()
{
    Close();
}

void TForm4::Image14Click()
{
    Form6->Show();
}
