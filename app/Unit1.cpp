/*
 * Builds the title window from the places and pictures in title_layout and ties three of its
 * pictures to click handlers: one opens the menu, one closes this window and one shows the music
 * window. The handlers read Form2 and Form6 only when a click comes, which matters because Form1
 * is constructed first, while both pointers are still null.
 */
#include "Unit1.h"

#include "TitleLayout.h"
#include "Unit2.h"
#include "Unit6.h"

TForm1* Form1 = nullptr;

namespace layout = title_layout;

TForm1::TForm1() : TForm(layout::Form.Width, layout::Form.Height)
{
    // The 94 leading spaces push the text to the right within the title bar.
    SetCaption(std::string(94, ' ') + "К А Р У Н И Я   !!!!!!!!!!!");
    SetColor(layout::Form.Color);
    SetCursor(crHandPoint);
    SetPosition(layout::Form.Position, layout::Form.Left, layout::Form.Top);

    Image2 = AddImage(layout::Image2);
    Image1 = AddImage(layout::Image1);
    Label1 = AddLabel(200, 16, {"Arial", 21, true, clNavy},
                      "Т в о р ч е с к а я   с т у д и я   « В е с ё л ы й   к л у б о к »");
    Label2 = AddLabel(232, 48, {"Arial", 19, true, clNavy},
                      "и г р ы   и   з а б а в ы   д л я   с а м ы х   м а л е н ь к и х");
    Image3 = AddImage(layout::Image3);
    Label3 = AddLabel(192, 692, {"MS Sans Serif", 16, true, clBlack},
                      "Над проектом работали: художники и программисты студии «Весёлый клубок»");
    Image4 = AddImage(layout::Image4);
    Image4->OnClick = [this] { Image4Click(); };
    Image5 = AddImage(layout::Image5);
    Image5->OnClick = [this] { Image5Click(); };
    Image6 = AddImage(layout::Image6);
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
