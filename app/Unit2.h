#pragma once
// The game menu.

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

class TForm2 : public TForm
{
public:
    TForm2();

    TImage* Image4; // background
    TImage* Image1; // catch-me
    TImage* Image2; // picture puzzle
    TImage* Image3; // tangram
    TLabel* Label1; // heading
    TImage* Image5; // help figure
    TImage* Image6; // ExitPicture
    TImage* Image7; // MusicPicture

    // The picture handlers keep the names of the buttons they once were.
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void Image6Click();
    void Image7Click();
};

extern TForm2* Form2;
