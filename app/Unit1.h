#pragma once
// The title window, the program's main window.

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

class TForm1 : public TForm
{
public:
    TForm1();

    TImage* Image2; // background
    TImage* Image1; // emblem
    TLabel* Label1;
    TLabel* Label2;
    TImage* Image3; // title letters
    TLabel* Label3; // credits
    TImage* Image4; // Start
    TImage* Image5; // End
    TImage* Image6; // MusicPicture

    void Image4Click();
    void Image5Click();
    void Image6Click();
};

extern TForm1* Form1;
