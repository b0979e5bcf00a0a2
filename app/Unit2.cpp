/*
 * Builds the game menu, where the pictures serve as buttons: three open the game windows Form3 to
 * Form5, one shows the rules, one closes the menu and one shows Form6. Form pointers are read only
 * at the click, so the menu may be built before the windows it opens.
 */
#include "Unit2.h"

#include "Art.h"
#include "Dialogs.h"
#include "RulesText.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() : TForm(1024, 730)
{
    SetCaption(std::string(101, ' ') + "К А Р У Н И Я   !!!!!!!!!!!");
    SetColor(clBtnFace);
    SetCursor(crHandPoint);
    SetPosition(poMainFormCenter);

    // Larger than the client area on all sides: it spans -8 to 1433 across and -24 to 825 down,
    // over a window of 1024 by 730.
    Image4 = AddImage(-8, -24, 1441, 849, art::MenuBackground, false);
    Image1 = AddImage(104, 144, 217, 201, art::CatchMePicture, false);
    Image1->OnClick = [this] { RadioButton1Click(); };
    Image2 = AddImage(440, 248, 201, 201, art::PuzzlePicture, false);
    Image2->OnClick = [this] { RadioButton2Click(); };
    Image3 = AddImage(728, 136, 209, 209, art::TangramPicture, false);
    Image3->OnClick = [this] { RadioButton3Click(); };
    Label1 = AddLabel(256, 32, {"Garamond", 64, true, clRed}, "В ы б е р и   и г р у");
    Image5 = AddImage(432, 488, 225, 201, art::HelpFigure, true);
    // The numbers part here: Image1 to Image3 match RadioButton1Click to RadioButton3Click, but
    // Image5 calls RadioButton4Click.
    Image5->OnClick = [this] { RadioButton4Click(); };
    Image6 = AddImage(768, 644, 225, 49, art::ExitPictureOnMenu, true);
    Image6->OnClick = [this] { Image6Click(); };
    Image7 = AddImage(24, 644, 225, 65, art::MusicPictureOnMenu, true);
    Image7->OnClick = [this] { Image7Click(); };
}

void TForm2::RadioButton1Click()
{
    Form3->Show();
}

void TForm2::RadioButton2Click()
{
    Form4->Show();
}

void TForm2::RadioButton3Click()
{
    Form5->Show();
}

void TForm2::RadioButton4Click()
{
    // The answer changes nothing.
    MessageDlgPosHelp(RulesText(), mtInformation, {mbYes}, 0, 100, 100, "Help");
}

void TForm2::Image6Click()
{
    Close();
}

void TForm2::Image7Click()
{
    Form6->Show();
}
