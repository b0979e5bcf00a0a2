/*
 * Builds the title window and links three of its pictures to handlers: one shows Form2, one closes
 * this window, one shows Form6. The handlers use the global form pointers at the time of the
 * click, so CreateForms must have made all the forms before the event loop runs.
 */
#include "Unit1.h"

#include "Art.h"
#include "Unit2.h"
#include "Unit6.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm(1026, 730)
{
    SetCaption(std::string(94, ' ') + "К А Р У Н И Я   !!!!!!!!!!!");
    SetColor(clBtnFace);
    SetCursor(crHandPoint);
    SetPosition(poMainFormCenter, 2, 1);

    Image2 = AddImage(0, 0, 1026, 730, art::TitleBackground, false);
    Image2->Center = true;
    Image1 = AddImage(16, 8, 97, 97, art::Emblem, true);
    Label1 = AddLabel(200, 16, {"Arial", 21, true, clNavy},
                      "Т в о р ч е с к а я   с т у д и я   « В е с ё л ы й   к л у б о к »");
    Label2 = AddLabel(232, 48, {"Arial", 19, true, clNavy},
                      "и г р ы   и   з а б а в ы   д л я   с а м ы х   м а л е н ь к и х");
    // The transparent pictures have edges blended into the background beneath them; one that is
    // moved needs its art rendered again for the new place.
    Image3 = AddImage(168, 104, 713, 265, art::TitleLetters, true);
    Label3 = AddLabel(192, 692, {"MS Sans Serif", 16, true, clBlack},
                      "Над проектом работали: художники и программисты студии «Весёлый клубок»");
    Image4 = AddImage(376, 384, 241, 161, art::StartPicture, true);
    Image4->OnClick = [this] { Image4Click(); };
    Image5 = AddImage(728, 632, 281, 57, art::EndPicture, true);
    Image5->OnClick = [this] { Image5Click(); };
    Image6 = AddImage(8, 632, 226, 57, art::MusicPictureOnTitle, true);
    Image6->OnClick = [this] { Image6Click(); };
}

void TForm1::Image4Click()
{
    Form2->Show();
}

void TForm1::Image5Click()
{
    Close();
}

void TForm1::Image6Click()
{
    Form6->Show();
}
