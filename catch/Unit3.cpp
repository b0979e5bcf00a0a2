/*
 * Plays the game on the form's canvas. A click on Image1 hides the pictures and starts the timer,
 * whose ticks redraw the rings and move the face. Presses on the form are counted in the shared
 * CatchMe state, against the face's latest place. The press that completes a game stops the timer,
 * shows the score and brings the pictures back.
 */
#include "Unit3.h"

#include "CatchLayout.h"
#include "Dialogs.h"
#include "Rtl.h"

TForm3* Form3 = nullptr;
CatchMeState CatchMe;

void ResetUnit3State()
{
    // This puts the face at 0, 0; FormCreate is what sets it to FaceStart.
    CatchMe = CatchMeState{};
}

namespace {

namespace layout = catch_layout;

constexpr int RingCount = 10;
constexpr int RingStep = 30;

} // namespace

TForm3::TForm3() : TForm(layout::Form.Width, layout::Form.Height), Timer1(Add<TTimer>())
{
    SetCaption(std::string(92, ' ') +
               "П О П Р О Б У Й    П О Й М А Й    М Е Н Я !!!!!!!!!!!!!!!!!! ");
    SetColor(layout::Form.Color);
    SetCursor(crCross);
    SetPosition(layout::Form.Position, layout::Form.Left, layout::Form.Top);
    Image1 = AddImage(layout::Image1);
    Image1->OnClick = [this] { Image1Click(); };
    Image2 = AddImage(layout::Image2);
    Image2->OnClick = [this] { Image2Click(); };
    Image3 = AddImage(layout::Image3);
    Image3->OnClick = [this] { Image3Click(); };
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

void TForm3::FormCreate()
{
    Timer1->SetEnabled(false);
    CatchMe.FaceX = FaceStart;
    CatchMe.FaceY = FaceStart;
    Randomize();
}

void TForm3::Image1Click()
{
    // The counters carry on: presses made between games count towards this one.
    Image1->SetVisible(false);
    Image3->SetVisible(false);
    Timer1->SetEnabled(true);
}

void TForm3::Image2Click()
{
    Close();
}

void TForm3::Image3Click()
{
    Application->MusicForm()->Show();
}

void TForm3::Timer1Timer()
{
    const int cy = static_cast<int>(Round(ClientHeight() / 2.0L));
    const int cx = static_cast<int>(Round(ClientWidth() / 2.0L));
    Canvas->Pen.Style = psDot;
    Canvas->Pen.Color = clBlack;
    Canvas->Brush.Color = layout::Form.Color;
    // From radius 300 down to 30, because each filled ellipse would hide smaller ones drawn before
    // it.
    for (int n = RingCount; n >= 1; --n) {
        const int r = RingStep * n;
        Canvas->Ellipse(cx - r, cy - r, cx + r, cy + r);
    }
    Canvas->Pen.Style = psSolid;
    // Needs the old coordinates, so it comes before MoveFace. Following the rings, it also blanks
    // any ring dots under the old face until the next tick redraws them.
    EraseFace(CatchMe.FaceX, CatchMe.FaceY);
    MoveFace(CatchMe, ClientWidth(), ClientHeight(), Random);
    DrawFace(CatchMe.FaceX, CatchMe.FaceY);
}

void TForm3::DrawFace(int x, int y)
{
    Canvas->Pen.Color = clBlack;
    Canvas->Brush.Color = clYellow;
    Canvas->Ellipse(x, y, x + FaceSize, y + FaceSize);
    Canvas->Ellipse(x + 9, y + 10, x + 11, y + 13);
    Canvas->Ellipse(x + 19, y + 10, x + 21, y + 13);
    // The arc's box is centred on x + 15, y + 15. Its end points lie left and right, 5 pixels
    // below that centre, and running counter-clockwise between them gives the lower curve, the
    // mouth.
    Canvas->Arc(x + 4, y + 4, x + 26, y + 26, x, y + 20, x + FaceSize, y + 20);
}

void TForm3::EraseFace(int x, int y)
{
    // The pen takes the form's colour too, otherwise a black outline would remain.
    Canvas->Pen.Color = layout::Form.Color;
    Canvas->Brush.Color = layout::Form.Color;
    Canvas->Ellipse(x, y, x + FaceSize, y + FaceSize);
}

void TForm3::FormMouseDown(TMouseButton, TShiftState, int X, int Y)
{
    // Any mouse button counts, and so does a press while the timer is stopped.
    if (!CountShot(CatchMe, X, Y)) {
        return;
    }
    // Stopped before the message box, which waits for the user while timer ticks could still move
    // the face.
    Timer1->SetEnabled(false);
    ShowMessage(ScoreText(CatchMe.Hits));
    EraseFace(CatchMe.FaceX, CatchMe.FaceY);
    Image3->SetVisible(true);
    Image1->SetVisible(true);
    // Comes after the score text has read Hits. CountShot tests for exactly ten shots, so without
    // this reset the count would run past ten and no later game would end.
    ResetCounters(CatchMe);
}
