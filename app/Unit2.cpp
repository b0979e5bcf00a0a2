/*
 * Builds the game menu from menu_layout and ties its pictures to handlers: three open the game
 * windows Form3 to Form5, one shows the rules, one closes the menu and one shows the music window.
 * Form3 to Form6 are created after this form, so their pointers are read at the click and not in
 * the constructor.
 */
#include "Unit2.h"

#include "Dialogs.h"
#include "MenuLayout.h"
#include "RulesText.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

TForm2* Form2 = nullptr;

namespace layout = menu_layout;

TForm2::TForm2() : TForm(layout::Form.Width, layout::Form.Height)
{
    SetCaption(std::string(101, ' ') + "К А Р У Н И Я   !!!!!!!!!!!");
    SetColor(layout::Form.Color);
    SetCursor(crHandPoint);
    SetPosition(layout::Form.Position, layout::Form.Left, layout::Form.Top);

    Image4 = AddImage(layout::Image4);
    Image1 = AddImage(layout::Image1);
    Image1->OnClick = [this] { RadioButton1Click(); };
    Image2 = AddImage(layout::Image2);
    Image2->OnClick = [this] { RadioButton2Click(); };
    Image3 = AddImage(layout::Image3);
    Image3->OnClick = [this] { RadioButton3Click(); };
    Label1 = AddLabel(256, 32, {"Garamond", 64, true, clRed}, "В ы б е р и   и г р у");
    Image5 = AddImage(layout::Image5);
    // The handler numbers follow the order of the choices, not the picture numbers: Image5 is the
    // fourth choice and so leads to RadioButton4Click.
    Image5->OnClick = [this] { RadioButton4Click(); };
    Image6 = AddImage(layout::Image6);
    Image6->OnClick = [this] { Image6Click(); };
    Image7 = AddImage(layout::Image7);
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
