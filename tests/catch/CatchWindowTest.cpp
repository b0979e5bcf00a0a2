#include "Forms.h"
#include "Karunia.h"
#include "ModalAnswer.h"
#include "ProgramState.h"
#include "QtAccess.h"
#include "Rtl.h"
#include "Settle.h"
#include "Unit3.h"

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

const char* const Score = "ВЫСТРЕЛОВ:10.ПОПАДАНИЙ:";

void Press(int x, int y, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(Widget(Form3), button, {}, QPoint(x, y));
}

void Click(const TControl* control, Qt::MouseButton button = Qt::LeftButton)
{
    const TRect r = control->BoundsRect();
    Press(r.Left + r.Width() / 2, r.Top + r.Height() / 2, button);
}

// Whatever shade of orange the picture's letters are drawn in.
bool IsOrange(TColor color)
{
    const int red = color & 0xFF;
    const int green = (color >> 8) & 0xFF;
    const int blue = (color >> 16) & 0xFF;
    return red >= 200 && green >= 80 && green <= 190 && blue <= 80;
}

TColor Pixel(int x, int y)
{
    return Form3->Canvas->Pixels(x, y);
}

// Paints the whole client area red, so whatever a tick draws or erases can be told apart.
void PaintRed()
{
    Form3->Canvas->Pen.Style = psSolid;
    Form3->Canvas->Pen.Color = clRed;
    Form3->Canvas->Brush.Color = clRed;
    Form3->Canvas->Rectangle(0, 0, Form3->ClientWidth(), Form3->ClientHeight());
}

bool InFace(int x, int y)
{
    return x >= CatchMe.FaceX && x < CatchMe.FaceX + FaceSize && y >= CatchMe.FaceY &&
           y < CatchMe.FaceY + FaceSize;
}

// The program once start-up has run, with the catch-me window shown.
class CatchWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProgramState();
        application.Initialize();
        CreateForms();
        Form3->Show();
        Settle();
    }

    // Clicks the new-game picture and lets the first tick come.
    void StartGame()
    {
        Click(Form3->Image1);
        Settle();
        TickWithTheFaceInside();
    }

    // A tick whose face, with room around it for presses beside it, lands wholly inside the
    // window (the face may stick out by up to 20 pixels) and off the visible pictures, so that
    // its pixels can be read and pressed.
    static bool FreeForTheFace(int x, int y)
    {
        const TRect face = Bounds(x - 10, y - 10, FaceSize + 60, FaceSize + 60);
        for (const TImage* picture : {Form3->Image1, Form3->Image2, Form3->Image3}) {
            const TRect r = picture->BoundsRect();
            const bool apart = face.Right <= r.Left || r.Right <= face.Left ||
                               face.Bottom <= r.Top || r.Bottom <= face.Top;
            if (picture->Visible() && !apart) {
                return false;
            }
        }
        return face.Left >= 0 && face.Top >= 0 && face.Right <= Form3->ClientWidth() &&
               face.Bottom <= Form3->ClientHeight();
    }
    static void TickWithTheFaceInside()
    {
        for (std::uint32_t seed = RandSeed;; ++seed) {
            RandSeed = seed;
            const int x = Random(Form3->ClientWidth() - 10);
            const int y = Random(Form3->ClientHeight() - 10);
            if (FreeForTheFace(x, y)) {
                RandSeed = seed;
                Form3->Timer1Timer();
                return;
            }
        }
    }

    TApplication application{"/usr/games/karunia"};
};

} // namespace

TEST_F(CatchWindowTest, WindowOpensIdleWithTheNewGamePictureOnTheGreen)
{
    EXPECT_FALSE(Form3->Timer1->Enabled());
    EXPECT_EQ(Form3->Timer1->Interval(), 1000);
    EXPECT_EQ(CatchMe.FaceX, 200);
    EXPECT_EQ(CatchMe.FaceY, 200);
    const TRect r = Form3->Image1->BoundsRect();
    EXPECT_EQ(r, Bounds(392, 512, 273, 81));
    EXPECT_TRUE(Form3->Image1->Visible());
    EXPECT_TRUE(Form3->Image2->Visible());
    EXPECT_TRUE(Form3->Image3->Visible());

    // Drawn transparently: its white ground shows the green, its letters are orange.
    int orange = 0;
    int green = 0;
    for (int y = r.Top; y < r.Bottom; ++y) {
        for (int x = r.Left; x < r.Right; ++x) {
            orange += IsOrange(Pixel(x, y)) ? 1 : 0;
            green += Pixel(x, y) == clGreen ? 1 : 0;
        }
    }
    EXPECT_GT(orange, 200);
    EXPECT_GT(green, r.Width() * r.Height() / 2);
    EXPECT_EQ(Pixel(r.Left, r.Bottom - 1), clGreen);
}

TEST_F(CatchWindowTest, NewGamePictureHidesItselfAndTheMusicAndStartsTheTimer)
{
    Press(10, 10);
    Press(215, 215);
    Click(Form3->Image1);
    Settle();
    EXPECT_TRUE(Form3->Timer1->Enabled());
    EXPECT_FALSE(Form3->Image1->Visible());
    EXPECT_FALSE(Form3->Image3->Visible());
    EXPECT_TRUE(Form3->Image2->Visible());
    EXPECT_EQ(CatchMe.Shots, 2);
    EXPECT_EQ(CatchMe.Hits, 1);
    // The picture's place is bare green until the first tick.
    const TRect r = Form3->Image1->BoundsRect();
    for (int x = r.Left; x < r.Right; ++x) {
        ASSERT_EQ(Pixel(x, r.Top + r.Height() / 2), clGreen) << x;
    }
}

TEST_F(CatchWindowTest, TickPaintsTenDottedRingsOverTheMiddleAndMovesTheFace)
{
    PaintRed();
    Form3->DrawFace(200, 200); // where the first tick erases
    RandSeed = 12345;
    Form3->Timer1Timer();
    ASSERT_TRUE(CatchMe.FaceX > 240 || CatchMe.FaceY > 240)
        << "the seed should move the face away from the old one";

    // The outer ring's disc, outside the new face, spans (214, 76) to (814, 676).
    int left = 10000, top = 10000, right = -1, bottom = -1;
    for (int y = 0; y < Form3->ClientHeight(); ++y) {
        for (int x = 0; x < Form3->ClientWidth(); ++x) {
            const bool oldFace = x >= 200 && x < 230 && y >= 200 && y < 230;
            if (Pixel(x, y) == clRed || InFace(x, y) || oldFace) {
                continue;
            }
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    EXPECT_EQ(Bounds(left, top, right - left, bottom - top), Rect(214, 76, 814, 676));

    // Each ring is dotted black on green, at 30 n pixels left of the centre (514, 376).
    for (int n = 1; n <= 10; ++n) {
        int black = 0;
        int green = 0;
        for (int y = 376 - 8; y <= 376 + 8; ++y) {
            black += Pixel(514 - 30 * n, y) == clBlack ? 1 : 0;
            green += Pixel(514 - 30 * n, y) == clGreen ? 1 : 0;
        }
        EXPECT_GT(black, 0) << "ring " << n;
        EXPECT_GT(green, 0) << "ring " << n;
        EXPECT_EQ(Pixel(514 - 30 * n + 3, 376), clGreen) << "inside ring " << n;
    }

    // The new face: yellow head, black outline, eyes and smile.
    const int x = CatchMe.FaceX;
    const int y = CatchMe.FaceY;
    EXPECT_EQ(Pixel(x + 15, y + 5), clYellow);
    EXPECT_EQ(Pixel(x + 15, y + 18), clYellow);
    EXPECT_EQ(Pixel(x, y + 15), clBlack);
    EXPECT_EQ(Pixel(x + 29, y + 15), clBlack);
    for (const int eye : {x + 9, x + 19}) { // 2 by 3 pixels each
        EXPECT_EQ(Pixel(eye, y + 10), clBlack);
        EXPECT_EQ(Pixel(eye + 1, y + 12), clBlack);
        EXPECT_EQ(Pixel(eye - 1, y + 11), clYellow);
        EXPECT_EQ(Pixel(eye + 2, y + 11), clYellow);
        EXPECT_EQ(Pixel(eye, y + 9), clYellow);
        EXPECT_EQ(Pixel(eye, y + 13), clYellow);
    }
    EXPECT_EQ(Pixel(x + 4, y + 18), clBlack);
    EXPECT_EQ(Pixel(x + 4, y + 15), clYellow);
    EXPECT_EQ(Pixel(x + 15, y + 25), clBlack);
    EXPECT_EQ(Pixel(x + 15, y + 4), clYellow) << "the smile is only the lower half";

    // The old face at (200, 200) is painted over in green, its circle only.
    EXPECT_EQ(Pixel(215, 215), clGreen);
    EXPECT_EQ(Pixel(200, 215), clGreen);
    EXPECT_EQ(Pixel(210, 211), clGreen);
    EXPECT_EQ(Pixel(201, 201), clRed);
}

TEST_F(CatchWindowTest, FaceStaysWithinTenPixelsOfTheRightAndBottomEdges)
{
    int minX = 10000, minY = 10000, maxX = -1, maxY = -1;
    for (int tick = 0; tick < 2000; ++tick) {
        Form3->Timer1Timer();
        minX = std::min(minX, CatchMe.FaceX);
        maxX = std::max(maxX, CatchMe.FaceX);
        minY = std::min(minY, CatchMe.FaceY);
        maxY = std::max(maxY, CatchMe.FaceY);
    }
    EXPECT_GE(minX, 0);
    EXPECT_LE(maxX, Form3->ClientWidth() - 11);
    EXPECT_GE(minY, 0);
    EXPECT_LE(maxY, Form3->ClientHeight() - 11);
    // Spread over the whole range.
    EXPECT_LT(minX, 20);
    EXPECT_GT(maxX, 1000);
    EXPECT_LT(minY, 20);
    EXPECT_GT(maxY, 725);
}

TEST_F(CatchWindowTest, TenthPressEndsTheGameWithTheScore)
{
    StartGame();
    const int x = CatchMe.FaceX;
    const int y = CatchMe.FaceY;
    ASSERT_EQ(Pixel(x + 15, y + 5), clYellow);
    ModalAnswer answer("OK");
    // Any button counts; hits at presses 1, 4 and the tenth.
    const struct
    {
        int x, y;
        Qt::MouseButton button;
    } presses[] = {
        {x + 15, y + 15, Qt::LeftButton},  {x, y + 15, Qt::LeftButton},
        {x + 30, y + 15, Qt::RightButton}, {x + 1, y + 1, Qt::RightButton},
        {x + 15, y, Qt::MiddleButton},     {x + 15, y + 30, Qt::LeftButton},
        {x - 5, y - 5, Qt::LeftButton},    {x + 40, y + 40, Qt::MiddleButton},
        {x + 50, y, Qt::LeftButton},       {x + 28, y + 28, Qt::RightButton},
    };
    int press = 0;
    for (const auto& p : presses) {
        EXPECT_TRUE(answer.seen.empty()) << "before press " << press + 1;
        EXPECT_TRUE(Form3->Timer1->Enabled());
        if (press == 9) {
            // Were the timer still on while the score is shown, it would move the face.
            Form3->Timer1->SetInterval(1);
        }
        Press(p.x, p.y, p.button);
        ++press;
    }
    ASSERT_EQ(answer.seen.size(), 1u);
    EXPECT_EQ(answer.seen[0].text, std::string(Score) + "3.");
    EXPECT_EQ(answer.seen[0].buttons, (std::vector<std::string>{"OK"}));

    EXPECT_FALSE(Form3->Timer1->Enabled());
    EXPECT_EQ(Pixel(x + 15, y + 5), clGreen) << "the face is erased";
    EXPECT_TRUE(Form3->Image1->Visible());
    EXPECT_TRUE(Form3->Image3->Visible());
    EXPECT_EQ(CatchMe.Shots, 0);
    EXPECT_EQ(CatchMe.Hits, 0);
    EXPECT_EQ(CatchMe.FaceX, x);
    EXPECT_EQ(CatchMe.FaceY, y);
}

TEST_F(CatchWindowTest, PressesBeforeTheFirstGameAreJudgedAgainstTheStart)
{
    ModalAnswer answer("OK");
    for (int i = 0; i < 7; ++i) {
        Press(215, 215);
    }
    Press(200, 215); // its edge
    Press(230, 215);
    EXPECT_TRUE(answer.seen.empty());
    Press(229, 201, Qt::RightButton);
    ASSERT_EQ(answer.seen.size(), 1u);
    EXPECT_EQ(answer.seen[0].text, std::string(Score) + "8.");
    EXPECT_FALSE(Form3->Timer1->Enabled());
    EXPECT_TRUE(Form3->Image1->Visible());
    EXPECT_TRUE(Form3->Image3->Visible());
    EXPECT_EQ(CatchMe.Shots, 0);
    EXPECT_EQ(CatchMe.FaceX, 200);
}

TEST_F(CatchWindowTest, PressesBetweenGamesCarryIntoTheNextGame)
{
    ModalAnswer answer("OK");
    for (int i = 0; i < 4; ++i) {
        Press(215, 215);
    }
    StartGame();
    for (int i = 0; i < 5; ++i) {
        Press(CatchMe.FaceX + 15, CatchMe.FaceY + 15);
    }
    EXPECT_TRUE(answer.seen.empty());
    EXPECT_TRUE(Form3->Timer1->Enabled());
    Press(CatchMe.FaceX - 1, CatchMe.FaceY);
    ASSERT_EQ(answer.seen.size(), 1u);
    EXPECT_EQ(answer.seen[0].text, std::string(Score) + "9.");
    EXPECT_FALSE(Form3->Timer1->Enabled());
}

TEST_F(CatchWindowTest, PressOnAVisiblePictureIsNoShot)
{
    for (const TControl* picture : {Form3->Image1, Form3->Image2, Form3->Image3}) {
        Click(picture, Qt::RightButton);
    }
    EXPECT_EQ(CatchMe.Shots, 0);
    EXPECT_TRUE(Widget(Form3)->isVisible());
    EXPECT_FALSE(Form3->Timer1->Enabled());

    // During a game the hidden pictures' places are free window.
    StartGame();
    Click(Form3->Image1);
    Click(Form3->Image3);
    Click(Form3->Image2, Qt::RightButton);
    EXPECT_EQ(CatchMe.Shots, 2);

    // The exit picture closes the window even under the face.
    CatchMe.FaceX = 800;
    CatchMe.FaceY = 670;
    Form3->DrawFace(800, 670);
    Press(815, 685);
    Settle();
    EXPECT_FALSE(Widget(Form3)->isVisible());
    EXPECT_EQ(CatchMe.Shots, 2);
}

TEST_F(CatchWindowTest, GameGoesOnWhileHiddenAndARepaintRestoresOnlyTheGreen)
{
    StartGame();
    Press(5, 5);
    Form3->Close();
    Settle();
    EXPECT_FALSE(Widget(Form3)->isVisible());
    EXPECT_TRUE(Form3->Timer1->Enabled());
    TickWithTheFaceInside();
    const int x = CatchMe.FaceX;
    const int y = CatchMe.FaceY;

    Form3->Show();
    Settle();
    EXPECT_TRUE(Form3->Timer1->Enabled());
    EXPECT_EQ(CatchMe.Shots, 1);
    EXPECT_EQ(Pixel(x + 15, y + 5), clGreen) << "no face until the next tick";
    EXPECT_EQ(Pixel(214, 376), clGreen) << "no rings until the next tick";
    EXPECT_FALSE(Form3->Image1->Visible());

    TickWithTheFaceInside();
    EXPECT_EQ(Pixel(CatchMe.FaceX + 15, CatchMe.FaceY + 5), clYellow);
}

TEST_F(CatchWindowTest, TimerTicksMoveTheFaceOnceAGameRuns)
{
    Form3->Timer1->SetInterval(5); // a quick tick stands in for the second
    QTest::qWait(50);
    EXPECT_EQ(CatchMe.FaceX, 200) << "no tick before a game";
    Click(Form3->Image1);
    EXPECT_TRUE(QTest::qWaitFor([] { return CatchMe.FaceX != 200 || CatchMe.FaceY != 200; }));
    // A point of the face that stays inside the window wherever the face lands.
    EXPECT_EQ(Pixel(CatchMe.FaceX + 10, CatchMe.FaceY + 5), clYellow);
}
