#pragma once
// The picture puzzle window: a picture from a BMP file, cut into the tiles of the fifteen
// board, shuffled, and slid back into place with the mouse.

#include "Board.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Graphics.h"
#include "StdCtrls.h"

#include <cstdint>
#include <string>

class TForm4 : public TForm
{
public:
    TForm4();

    void FormCreate() override;
    void FormMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void FormPaint() override;
    void ShowPole();
    void Mixer();
    void NewGame();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void RadioButton9Click();
    void RadioButton10Click();
    void RadioButton11Click();
    void RadioButton12Click();
    void Image13Click();
    void Image14Click();

    // Thumbnails of the pictures; a click on one does nothing.
    TImage* Image1;
    TImage* Image2;
    TImage* Image3;
    TImage* Image4;
    TImage* Image5;
    TImage* Image6;
    TImage* Image7;
    TImage* Image8;
    TImage* Image9;
    TImage* Image10;
    TImage* Image11;
    TImage* Image12;
    TImage* Image13; // ExitPicture
    TImage* Image14; // MusicPicture

    // Each chooses one picture; children of the form, so one group.
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TRadioButton* RadioButton3;
    TRadioButton* RadioButton4;
    TRadioButton* RadioButton5;
    TRadioButton* RadioButton6;
    TRadioButton* RadioButton7;
    TRadioButton* RadioButton8;
    TRadioButton* RadioButton9;
    TRadioButton* RadioButton10;
    TRadioButton* RadioButton11;
    TRadioButton* RadioButton12;

private:
    void LoadAndDeal(const std::string& fileName);
    // After a new board of another size: what the board shown before covered beyond it.
    void UncoverShrunkBoard(int shownWidth, int shownHeight);
};

extern TForm4* Form4;

// The game, alive for the whole run: the board, the picture last loaded and its tile size.
extern TBoard Board;
extern TBitmap* PuzzleBitmap;
extern std::int32_t TileWidth;
extern std::int32_t TileHeight;
// The module's state as a fresh process has it; the picture lives and dies with the form.
void ResetUnit4State();

// A press on the cell (Col, Row): slides it when it may, and ends the game when it is won.
void MoveTile(int Col, int Row);
bool IsSolved();
