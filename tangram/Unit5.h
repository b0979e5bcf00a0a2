#pragma once
// The tangram window: the board where the seven pieces lie above the purple line, picked by
// the colour under the mouse, turned and dragged; the twelve figures to choose from, the check
// and the hint.

#include "ExtCtrls.h"
#include "Figures.h"
#include "Forms.h"
#include "Pieces.h"

#include <array>
#include <cstdint>

class TBitBtn;
class TEdit;
class TRadioButton;

// The tangram's state for the whole run; the window only hides when closed.
extern TTangramState Tangram;
// The module's state as a fresh process has it.
void ResetUnit5State();

// Draw piece n's shape at (x, y) with its current angle, in the canvas's current colours.
void DrawLargeTriangle(int x, int y, int n);
void DrawSmallTriangle(int x, int y, int n);
void DrawMediumTriangle(int x, int y, int n);
void DrawSquare(int x, int y, int n);
void DrawParallelogram(int x, int y, int n);
// A new random layout in the state, reseeded from the time of day; draws nothing.
void ScatterPieces();

class TForm5 : public TForm
{
public:
    TForm5();

    TEdit* Edit1;
    TEdit* Edit2;
    TImage* Image1;                                        // the silhouettes
    TImage* Image2;                                        // the solutions
    TImage* Image3;                                        // ExitPicture
    TImage* Image4;                                        // MusicPicture
    TImage* Image5;                                        // new game
    std::array<TRadioButton*, FigureCount> RadioButtons{}; // RadioButton1 to RadioButton12
    TBitBtn* BitBtn1;                                      // the check
    TBitBtn* BitBtn2;                                      // hint on
    TBitBtn* BitBtn3;                                      // hint off

    void FormPaint() override;
    void FormMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void FormMouseMove(TShiftState shift, int x, int y) override;
    void FormMouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

    // RadioButton1Click to RadioButton12Click.
    void RadioButtonClick(int figure);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void Image3Click();
    void Image4Click();
    void Image5Click();
};

extern TForm5* Form5;
