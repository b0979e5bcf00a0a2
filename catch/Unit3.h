#pragma once
// The catch-me game window.

#include "CatchMe.h"
#include "ExtCtrls.h"
#include "Forms.h"

class TForm3 : public TForm
{
public:
    TForm3();

    TImage* Image1; // new game
    TImage* Image2; // ExitPicture
    TImage* Image3; // MusicPicture
    TTimer* const Timer1;

    void FormCreate() override;
    void FormMouseDown(TMouseButton button, TShiftState shift, int X, int Y) override;
    void Image1Click();
    void Image2Click();
    void Image3Click();
    void Timer1Timer();

    void DrawFace(int x, int y);
    void EraseFace(int x, int y);
};

extern TForm3* Form3;
// The game's state, kept from one game to the next for the whole run.
extern CatchMeState CatchMe;
// The module's state as a fresh process has it.
void ResetUnit3State();
