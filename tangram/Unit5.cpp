#include "Unit5.h"

#include "Art.h"
#include "Unit6.h"

TForm5* Form5 = nullptr;
bool ScatterOnPaint = false;

TForm5::TForm5() : TForm(1024, 729)
{
    SetCaption(std::string(53, ' ') +
               "Т А Н Г Р А М.     В Ы Б Е Р И Т Е     С Н А Ч А Л А     Ф И Г У Р У.");
    SetColor(clBackground);
    SetCursor(crHandPoint);
    SetPosition(poMainFormCenter);
    Image3 = AddImage(768, 636, 225, 57, art::ExitPicture, true);
    Image3->OnClick = [this] { Image3Click(); };
    Image4 = AddImage(512, 640, 225, 65, art::MusicPicture, true);
    Image4->OnClick = [this] { Image4Click(); };
}

void TForm5::Image3Click()
{
    ScatterOnPaint = true;
    Close();
}

void TForm5::Image4Click()
{
    Form6->Show();
}
