/*
 * Drives the program's six windows through simulated clicks and checks what they show, where they
 * stand and how they are drawn. The fixtures build a new application and its forms for each test,
 * at full size in one and shrunk to a small screen in the other, then show the title and let
 * events settle before the test body runs. The forms are globals, so tests reach them directly and
 * the fixtures put shared state back. Picture tests grab a form's surface with and without one
 * picture and measure the difference pixel by pixel. The last test runs start-up twice against one
 * cache directory.
 */
#include "AfterFirstPaint.h"
#include "ColorMetrics.h"
#include "Forms.h"
#include "Karunia.h"
#include "ModalAnswer.h"
#include "ProgramState.h"
#include "QtAccess.h"
#include "RulesText.h"
#include "Settle.h"
#include "StdCtrls.h"
#include "TitleLayout.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QResource>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Takes the control's bounds as widget coordinates, so it suits only windows shown at their design
// size; ScaledClick does the same for a shrunk desktop. It does not settle afterwards, so a test
// that depends on queued events must call Settle itself.
void Click(TForm* form, const TControl* control)
{
    const TRect r = control->BoundsRect();
    // The centre is found with integer division: a control at (728, 632) of size 281 x 57 is
    // clicked at (868, 660).
    QTest::mouseClick(Widget(form), Qt::LeftButton, {},
                      QPoint(r.Left + r.Width() / 2, r.Top + r.Height() / 2));
}

// Pixels of one rectangle of a form's surface, with and without one of its pictures.
struct PictureOnGround
{
    // The rectangle with the picture drawn. Both images have the same size, so one coordinate
    // addresses the same place in each.
    QImage shown;
    // The same rectangle with the picture hidden: a pixel that differs from it in shown was
    // painted by the picture.
    QImage ground;
};

// Draws the form twice, once with the picture and once without, and keeps a copy of the rectangle
// from each. The form must already be shown and settled, as its callers see to, so that nothing
// but the picture changes between the two.
PictureOnGround Grab(TForm* form, TImage* picture)
{
    const TRect r = picture->BoundsRect();
    const QRect rect = ToQRect(r);
    // Remembered so that the form leaves here as it came, even when the picture was hidden to
    // begin with.
    const bool wasVisible = picture->Visible();
    picture->SetVisible(true);
    form->Update();
    // QImage::copy gives pixels of its own, so the second drawing below cannot change what was
    // grabbed here.
    PictureOnGround grabbed{Surface(form).copy(rect), {}};
    picture->SetVisible(false);
    form->Update();
    grabbed.ground = Surface(form).copy(rect);
    picture->SetVisible(wasVisible);
    form->Update();
    return grabbed;
}

// Sum of the three channel differences, from 0 for equal colours to 765 between black and white.
// Alpha plays no part.
int Distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// What the edge pixels of a picture (those beside a pixel where the ground shows through) look
// like against the ground beneath them and the ink of the picture just inside them.
struct Edges
{
    // How far the worst edge pixel is lighter, in its lightest channel, than both its ground
    // and the lightest ink around it: a fringe of the colour the picture was keyed from.
    int worstFringe = 0;
    // Counted from the top left of the grabbed rectangle, not of the window; it stays (0, 0) when
    // no pixel has a fringe.
    QPoint worstAt;
    // Of the edge pixels, the percentage nearer their ground than their ink: an antialiased
    // edge fades into the ground, a keyed one is all ink, jagged.
    int softPercent = 0;
};

// Sorts the pixels into ground, edge and inside by comparing the two grabs, then judges each edge
// pixel against the inside pixels near it. A picture pixel of exactly the ground's colour counts
// as ground, since nothing in the grabs tells them apart.
Edges EdgesOf(const PictureOnGround& grabbed)
{
    const QImage& shown = grabbed.shown;
    const auto inPicture = [&](int x, int y) {
        // valid comes first because the callers below ask about neighbours beyond the image, where
        // pixel must not be called. Such places count as ground, which makes picture pixels on the
        // rectangle's border edge pixels.
        return shown.valid(x, y) && shown.pixel(x, y) != grabbed.ground.pixel(x, y);
    };
    // Looks at the four direct neighbours only; a pixel that touches the ground just at a corner
    // is inside.
    const auto onEdge = [&](int x, int y) {
        return inPicture(x, y) && (!inPicture(x - 1, y) || !inPicture(x + 1, y) ||
                                   !inPicture(x, y - 1) || !inPicture(x, y + 1));
    };
    Edges edges;
    int counted = 0;
    int soft = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (!onEdge(x, y)) {
                continue;
            }
            // Starting at -1, below any channel value, lets the first ink pixel found set all
            // three.
            int lightest[3] = {-1, -1, -1};
            int sum[3] = {};
            int inside = 0;
            // The ink is taken from the 5 x 5 square around the edge pixel. Other edge pixels are
            // left out, because they may be blended with the ground themselves and would hide the
            // very fringe being looked for.
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    if (inPicture(x + dx, y + dy) && !onEdge(x + dx, y + dy)) {
                        const QRgb p = shown.pixel(x + dx, y + dy);
                        const int channels[3] = {qRed(p), qGreen(p), qBlue(p)};
                        for (int c = 0; c < 3; ++c) {
                            lightest[c] = std::max(lightest[c], channels[c]);
                            sum[c] += channels[c];
                        }
                        ++inside;
                    }
                }
            }
            if (inside == 0) {
                continue; // a speck too thin to have an inside
            }
            const QRgb edge = shown.pixel(x, y);
            const QRgb under = grabbed.ground.pixel(x, y);
            // Blending ink and ground gives a channel value between the two, so only what exceeds
            // the lighter of them is a fringe. With ink at 120, ground at 192 and the edge at 250
            // in one channel, the excess there is 58; the channel with the largest excess decides.
            const int excess = std::max({qRed(edge) - std::max(lightest[0], qRed(under)),
                                         qGreen(edge) - std::max(lightest[1], qGreen(under)),
                                         qBlue(edge) - std::max(lightest[2], qBlue(under))});
            // The strict comparison with a start of 0 ignores negative excess and keeps the first
            // of several equally bad pixels.
            if (excess > edges.worstFringe) {
                edges.worstFringe = excess;
                edges.worstAt = QPoint(x, y);
            }
            // The mean ink colour. The division is sound because pixels with nothing inside were
            // skipped above.
            const QRgb ink = qRgb(sum[0] / inside, sum[1] / inside, sum[2] / inside);
            ++counted;
            // A pixel equally far from ground and ink counts as hard.
            soft += Distance(edge, under) < Distance(edge, ink) ? 1 : 0;
        }
    }
    // Whole percent, rounded down: 1 soft pixel of 3 gives 33. With no pixel counted the result is
    // 0, so a picture that fails to appear misses the minimum its test asks for.
    edges.softPercent = counted == 0 ? 0 : 100 * soft / counted;
    return edges;
}

// The mean luminance contrast between a picture's outermost ink and the ground beneath it: what
// a child sees of the picture's outline against the window. Ink is what plainly differs from the
// ground (a colour difference of 10 or more); the outermost ink lies beside a pixel that does not,
// or at the control's edge.
double OuterRingContrast(const PictureOnGround& grabbed)
{
    const QImage& shown = grabbed.shown;
    const auto colour = [](QRgb p) { return RGBColor(qRed(p), qGreen(p), qBlue(p)); };
    const int width = shown.width();
    // One flag per pixel, row after row, at y * width + x. Working them out beforehand means the
    // colour difference is calculated once per pixel and not again for every neighbour that asks.
    std::vector<bool> inked(static_cast<std::size_t>(width * shown.height()));
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            inked[static_cast<std::size_t>(y * width + x)] =
                CIEDE2000(colour(shown.pixel(x, y)), colour(grabbed.ground.pixel(x, y))) >= 10;
        }
    }
    // Places outside the image are not ink, which is what makes ink at the control's edge count as
    // outermost.
    const auto ink = [&](int x, int y) {
        return shown.valid(x, y) && inked[static_cast<std::size_t>(y * width + x)];
    };
    double sum = 0;
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            // Looks at all eight neighbours, so a diagonal gap is enough, unlike in EdgesOf. The
            // pixel itself is looked at too, which changes nothing because the test below also
            // requires it to be ink.
            bool outer = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    outer = outer || !ink(x + dx, y + dy);
                }
            }
            if (ink(x, y) && outer) {
                sum += ContrastRatio(colour(shown.pixel(x, y)), colour(grabbed.ground.pixel(x, y)));
                ++count;
            }
        }
    }
    // A picture without any plain ink gives 0, below any real contrast ratio, so it fails the test
    // and does not divide by zero.
    return count == 0 ? 0 : sum / count;
}

// Counts UTF-16 units after decoding. The size of the std::string would count UTF-8 bytes, two for
// each Cyrillic letter.
std::size_t Letters(const std::string& text)
{
    return QString::fromStdString(text).size();
}

// The program as it stands once start-up has shown the title window.
class ShellTest : public ::testing::Test
{
protected:
    // The state is reset before the forms are made, so they start from defaults whatever an
    // earlier test left in the globals. Settle comes last, so that a test body finds the title
    // already shown and its events handled.
    void SetUp() override
    {
        ResetProgramState();
        application.Initialize();
        CreateForms();
        Form1->Show();
        Settle();
    }
    void TearDown() override { ResetProgramState(); }

    // GoogleTest makes a new fixture object for each test, so End or a closed title, which
    // terminate the application, affect no other test. It is built before SetUp and destroyed
    // after TearDown.
    TApplication application{"/usr/games/karunia"};
};

} // namespace

TEST_F(ShellTest, StartUpCreatesSixHiddenWindowsAndShowsOnlyTheTitle)
{
    EXPECT_EQ(application.MainForm(), Form1);
    EXPECT_TRUE(Widget(Form1)->isVisible());
    for (TForm* form : std::initializer_list<TForm*>{Form2, Form3, Form4, Form5, Form6}) {
        // Fatal on purpose: the next line would otherwise use a null form.
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(Widget(form)->isVisible()) << form->Caption();
    }
    EXPECT_EQ(Widget(Form1)->pos(), QPoint(2, 1));
}

TEST_F(ShellTest, WindowsHaveTheirCaptionsSizesColoursCursorsAndToolFrames)
{
    const struct
    {
        TForm* form;
        // Kept apart from the text because the blanks belong to the caption but not to the
        // desktop's title. The length below covers both: 94 blanks and 27 letters make 121 for the
        // title.
        std::size_t leadingSpaces;
        const char* text;
        std::size_t length;
        int width, height;
        TColor color;
        Qt::CursorShape cursor;
    } cases[] = {
        {Form1, 94, "К А Р У Н И Я   !!!!!!!!!!!", 94 + 27, 1026, 730, clBtnFace,
         Qt::PointingHandCursor},
        {Form2, 101, "К А Р У Н И Я   !!!!!!!!!!!", 101 + 27, 1024, 730, clBtnFace,
         Qt::PointingHandCursor},
        {Form3, 92, "П О П Р О Б У Й    П О Й М А Й    М Е Н Я !!!!!!!!!!!!!!!!!! ", 153, 1028, 753,
         clGreen, Qt::CrossCursor},
        {Form4, 58, "С О Б Е Р И    К А Р Т И Н К У !!!!!!!!", 58 + 39, 1028, 729, clNavy,
         Qt::PointingHandCursor},
        {Form5, 53, "Т А Н Г Р А М.     В Ы Б Е Р И Т Е     С Н А Ч А Л А     Ф И Г У Р У.",
         53 + 69, 1024, 729, clBackground, Qt::PointingHandCursor},
        {Form6, 0, "mp3", 3, 317, 220, clFuchsia, Qt::ArrowCursor},
    };
    for (const auto& c : cases) {
        const std::string caption = c.form->Caption();
        EXPECT_EQ(caption, std::string(c.leadingSpaces, ' ') + c.text);
        // The desktop reads the words alone, so that a taskbar entry shows them.
        EXPECT_EQ(Widget(c.form)->windowTitle(), QString::fromStdString(c.text).trimmed());
        EXPECT_EQ(Letters(caption), c.length) << c.text;
        EXPECT_EQ(c.form->ClientWidth(), c.width);
        EXPECT_EQ(c.form->ClientHeight(), c.height);
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        EXPECT_EQ(Widget(c.form)->minimumSize(), QSize(c.width, c.height));
        EXPECT_EQ(Widget(c.form)->maximumSize(), QSize(c.width, c.height));
        EXPECT_EQ(c.form->Color(), c.color);
        EXPECT_EQ(Widget(c.form)->cursor().shape(), c.cursor);
        // Ordinary windows, none owned by another: window managers that keep owned windows
        // over their owner may reorder them among themselves.
        EXPECT_EQ(Widget(c.form)->windowType(), Qt::Window);
        EXPECT_TRUE(Widget(c.form)->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(Widget(c.form)->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(Widget(c.form)->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    }
}

TEST_F(ShellTest, NavigationPicturesShowAndCloseTheirWindows)
{
    Form2->Show();
    Form3->Show();
    Form4->Show();
    Form5->Show();
    Settle();
    // The order of the rows matters. The rows that close the three game windows come before those
    // that open them from the menu, and the menu's exit comes before Start, so each window
    // expected to appear is hidden when its picture is clicked.
    const struct
    {
        TForm* form;
        TControl* control;
        TForm* shown;  // visible afterwards
        TForm* closed; // hidden afterwards
    } cases[] = {
        {Form1, Form1->Image6, Form6, nullptr},  {Form2, Form2->Image7, Form6, nullptr},
        {Form3, Form3->Image3, Form6, nullptr},  {Form4, Form4->Image14, Form6, nullptr},
        {Form5, Form5->Image4, Form6, nullptr},  {Form3, Form3->Image2, nullptr, Form3},
        {Form4, Form4->Image13, nullptr, Form4}, {Form5, Form5->Image3, nullptr, Form5},
        {Form2, Form2->Image1, Form3, nullptr},  {Form2, Form2->Image2, Form4, nullptr},
        {Form2, Form2->Image3, Form5, nullptr},  {Form2, Form2->Image6, nullptr, Form2},
        {Form1, Form1->Image4, Form2, nullptr},
    };
    for (const auto& c : cases) {
        // Nearly half the rows expect the player to appear, so it must not be left open from the
        // row before. The clicked window is shown again because an earlier row may have closed it.
        Form6->Close();
        c.form->Show();
        Settle();
        Click(c.form, c.control);
        Settle();
        if (c.shown != nullptr) {
            EXPECT_TRUE(Widget(c.shown)->isVisible()) << c.shown->Caption();
        }
        if (c.closed != nullptr) {
            EXPECT_FALSE(Widget(c.closed)->isVisible()) << c.closed->Caption();
        }
        EXPECT_FALSE(application.Terminated());
    }
    // Kept out of the table since it ends the program, while every row there checks that the
    // program is still running.
    Click(Form1, Form1->Image5); // End
    EXPECT_TRUE(application.Terminated());
}

TEST_F(ShellTest, WindowsOpenCentredOnTheTitleAndThePlayerAtItsOwnPlace)
{
    // Half the difference in client size is added to the title's place (2, 1). The menu, 1024 wide
    // against 1026, lands at x = 2 + 1 = 3. The catch-me window, 1028 x 753, gets x = 2 - 1 = 1,
    // but its y would fall above the screen, and 0 is expected.
    const struct
    {
        TForm* form;
        QPoint place;
    } cases[] = {
        {Form2, {3, 1}}, {Form3, {1, 0}}, {Form4, {1, 1}}, {Form5, {3, 1}}, {Form6, {11, 501}}};
    for (const auto& c : cases) {
        c.form->Show();
        EXPECT_EQ(Widget(c.form)->pos(), c.place) << c.form->Caption();
    }
}

TEST_F(ShellTest, TheDesignExtentIsWhereTheWindowsReachAtTheirPlaces)
{
    // Outer places and client sizes: the frame is the window manager's.
    const auto placed = [](const TForm* form) {
        return QRect(Widget(form)->pos(), Widget(form)->size());
    };
    QRect reach = placed(Form1);
    for (TForm* form : std::initializer_list<TForm*>{Form2, Form3, Form4, Form5, Form6}) {
        form->Show();
        reach |= placed(form);
    }
    // QRect's bottom right is the last pixel inside, one short of the extent, hence the added
    // point. The windows at x = 1 that are 1028 wide reach 1029, and the one at y = 0 that is 753
    // high reaches 753.
    EXPECT_EQ(reach.bottomRight() + QPoint(1, 1),
              QPoint(kDesignExtent.Width, kDesignExtent.Height));
}

TEST_F(ShellTest, EachDialogBelongsToTheWindowThatOpenedIt)
{
    Form2->Show();
    Form3->Show();
    // Form3 was shown last, so the menu is made active again before its dialog is opened.
    Widget(Form2)->activateWindow();
    Settle();
    for (TForm* form : std::initializer_list<TForm*>{Form1, Form2, Form3}) {
        EXPECT_EQ(Widget(form)->windowHandle()->transientParent(), nullptr) << form->Caption();
    }
    // Must exist before the click: the dialog opens and is answered inside Click, and the next
    // line already reads what was seen.
    ModalAnswer rules("&Yes");
    Click(Form2, Form2->Image5);
    ASSERT_EQ(rules.seen.size(), 1u);
    EXPECT_EQ(rules.seen[0].owner, Widget(Form2)->windowHandle());
}

TEST_F(ShellTest, TheTitleRaisedByTheDesktopBringsTheOthersUpOverItInTheirOrder)
{
    // The player is shown between the two others so that the expected order differs from the order
    // of the form numbers.
    Form2->Show();
    Form6->Show();
    Form3->Show();
    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers at once, so the new order can be read without settling.
    QCoreApplication::sendEvent(Widget(Form1), &activate); // its taskbar entry, say
    EXPECT_EQ(Stack(application),
              (std::vector<QWidget*>{Widget(Form1), Widget(Form2), Widget(Form6), Widget(Form3)}));
}

TEST_F(ShellTest, ShowBringsAMinimisedWindowBack)
{
    Form3->Show();
    Widget(Form3)->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(Widget(Form3)->isMinimized());
    // The menu was not shown in this test; QTest hands the click to the widget itself, so its
    // handler runs all the same.
    Click(Form2, Form2->Image1); // the catch-me picture
    EXPECT_FALSE(Widget(Form3)->isMinimized());
    EXPECT_TRUE(Widget(Form3)->isVisible());
    EXPECT_EQ(Stack(application).back(), Widget(Form3));
}

TEST_F(ShellTest, AMovedWindowKeepsItsPlaceWhenShownAgain)
{
    Form4->Show();
    Widget(Form4)->move(200, 150);
    Form4->Close();
    // With the title here, centring again would put Form4 at x = 299 and not 200, so a repeated
    // placement could not go unnoticed.
    Widget(Form1)->move(300, 300); // placement is for the first showing only
    Form4->Show();
    EXPECT_EQ(Widget(Form4)->pos(), QPoint(200, 150));
}

TEST_F(ShellTest, ClosingTheMenuLeavesGamesAndThePlayerOpen)
{
    Form2->Show();
    Form3->Show();
    Form6->Show();
    Widget(Form2)->close(); // the frame's close box
    Settle();
    EXPECT_FALSE(Widget(Form2)->isVisible());
    EXPECT_TRUE(Widget(Form3)->isVisible());
    EXPECT_TRUE(Widget(Form6)->isVisible());
    EXPECT_FALSE(application.Terminated());
    Widget(Form3)->close();
    EXPECT_FALSE(application.Terminated());
    Widget(Form1)->close(); // the title's close box ends the program whatever is open
    EXPECT_TRUE(application.Terminated());
}

TEST_F(ShellTest, MusicPictureBringsAnOpenPlayerToTheFront)
{
    Form6->Show();
    const QPoint place(40, 40);
    // A place other than the player's own (11, 501), so that opening it afresh would show up as a
    // move.
    Widget(Form6)->move(place);
    // Shown after the player, so the player is no longer in front when the music picture is
    // clicked.
    Form4->Show();
    Click(Form4, Form4->Image14);
    EXPECT_TRUE(Widget(Form6)->isVisible());
    EXPECT_EQ(Widget(Form6)->pos(), place);
    EXPECT_EQ(Stack(application).back(), Widget(Form6));
}

TEST_F(ShellTest, OnlyTheTangramExitPictureAsksForANewLayout)
{
    // Cleared first, so that a true value at the end can only have been set after this point; the
    // check after the frame's close shows that closing alone does not set it.
    Tangram.ScatterOnPaint = false;
    Form5->Show();
    Widget(Form5)->close();
    EXPECT_FALSE(Tangram.ScatterOnPaint);
    Form5->Show();
    Settle();
    Click(Form5, Form5->Image3);
    EXPECT_FALSE(Widget(Form5)->isVisible());
    EXPECT_TRUE(Tangram.ScatterOnPaint);
}

namespace {

// Every transparent picture of the six windows, on the ground it stands on: a drawing (the
// title's and the menu's) or a flat window colour.
struct TransparentPicture
{
    TForm* form;
    TImage* picture;
    const char* name;
    // Chooses the pictures for the outline contrast test; the fringe test takes them all.
    bool onFlatColour;
};

// Built anew at each call because the forms are created again for every test: a static table would
// keep pointers to the forms of an earlier one. Call it only after CreateForms.
std::vector<TransparentPicture> TransparentPictures()
{
    return {
        {Form1, Form1->Image1, "emblem", false},
        {Form1, Form1->Image3, "title letters", false},
        {Form1, Form1->Image4, "Start", false},
        {Form1, Form1->Image5, "End", false},
        {Form1, Form1->Image6, "music on the title", false},
        {Form2, Form2->Image5, "help figure", false},
        {Form2, Form2->Image6, "exit on the menu", false},
        {Form2, Form2->Image7, "music on the menu", false},
        {Form3, Form3->Image1, "new game on green", true},
        {Form3, Form3->Image2, "exit on green", true},
        {Form3, Form3->Image3, "music on green", true},
        {Form4, Form4->Image13, "exit on navy", true},
        {Form4, Form4->Image14, "music on navy", true},
        {Form5, Form5->Image5, "new game on the desktop colour", true},
        {Form5, Form5->Image3, "exit on the desktop colour", true},
        {Form5, Form5->Image4, "music on the desktop colour", true},
    };
}

} // namespace

TEST_F(ShellTest, TransparentPicturesBlendIntoTheirWindowsWithoutAPaleFringe)
{
    for (const auto& c : TransparentPictures()) {
        c.form->Show();
        Settle();
        // The two limits guard against opposite mistakes: a pale rim left by the key colour raises
        // the fringe, while cutting the edge hard to get rid of it lowers the share of soft
        // pixels.
        const Edges edges = EdgesOf(Grab(c.form, c.picture));
        EXPECT_LE(edges.worstFringe, 24)
            << c.name << " at " << edges.worstAt.x() << ", " << edges.worstAt.y();
        EXPECT_GE(edges.softPercent, 20) << c.name;
    }
}

// A child who cannot read finds the picture buttons by their shape: on a flat window colour their
// outline must stand out. (On the title's and the menu's drawings the word's own outline does.)
TEST_F(ShellTest, PictureButtonsStandOutFromTheFlatColourOfEveryGameWindow)
{
    for (const auto& c : TransparentPictures()) {
        if (!c.onFlatColour) {
            continue;
        }
        c.form->Show();
        Settle();
        EXPECT_GE(OuterRingContrast(Grab(c.form, c.picture)), 3.0) << c.name;
    }
}

// A picture larger than its control is cut at the control's right and bottom edges: there it
// must have nothing left to show.
TEST_F(ShellTest, KeyedPicturesAreDrawnInPlaceAndTheIconKeepsItsAlpha)
{
    // The title letters, keyed: drawn from the program's own pages, no copy made.
    const QImage& letters = Picture(Form1->Image3);
    ASSERT_FALSE(letters.isNull());
    // Compares addresses, not pixels: the image has to read straight from the resource's memory,
    // 12 bytes in. Any conversion or detaching would give it a buffer of its own and fail here.
    EXPECT_EQ(letters.constBits(), QResource(title_layout::Image3.Picture).data() + 12);
    const QPoint corner(0, letters.height() - 1);
    EXPECT_EQ(qAlpha(letters.pixel(corner)), 0);
    EXPECT_EQ(qAlpha(letters.pixel(letters.width() / 2, letters.height() / 2)), 255);
    // Used without its key, the key colour shows as it was drawn.
    EXPECT_EQ(LoadPicture(title_layout::Image3.Picture, false).pixel(corner), qRgb(255, 255, 255));
    // The icon stands on nothing: clear corners, a solid middle.
    const QImage icon = StoredPicture(":/icon/128.argb32");
    ASSERT_EQ(icon.size(), QSize(128, 128));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(64, 64)), 255);
}

TEST_F(ShellTest, TransparentPicturesLieWithinTheirControls)
{
    const struct
    {
        TImage* picture;
        const char* name;
    } cases[] = {
        {Form1->Image1, "emblem"},        {Form1->Image3, "title letters"},
        {Form1->Image4, "Start"},         {Form1->Image5, "End"},
        {Form1->Image6, "music"},         {Form2->Image5, "help figure"},
        {Form2->Image6, "exit"},          {Form3->Image1, "new game on green"},
        {Form4->Image13, "exit on navy"}, {Form5->Image5, "new game on the desktop colour"},
    };
    for (const auto& c : cases) {
        const QImage& picture = Picture(c.picture);
        const TRect r = c.picture->BoundsRect();
        ASSERT_FALSE(picture.isNull()) << c.name;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Control pixels run from 0 to width - 1, so for the emblem, 97 wide, column 97 is
                // the first that is cut off. The fatal check stops at the first visible pixel
                // there and spares a message for each of the rest.
                if (x >= r.Width() || y >= r.Height()) {
                    ASSERT_EQ(qAlpha(picture.pixel(x, y)), 0)
                        << c.name << " is cut at " << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(ShellTest, HelpFigureShowsTheRulesAtTheirPlace)
{
    Form2->Show();
    Settle();
    // The dialog has a single button, so these are the two ways out of it; both must leave the
    // menu open.
    for (const char* answer : {"&Yes", ModalAnswer::CloseBox}) {
        // A new one for each round, so that seen holds only the dialog of this click.
        ModalAnswer rules(answer);
        Click(Form2, Form2->Image5);
        ASSERT_EQ(rules.seen.size(), 1u) << answer;
        const SeenDialog& seen = rules.seen[0];
        EXPECT_EQ(seen.caption, "Information");
        EXPECT_EQ(seen.text, RulesText());
        EXPECT_EQ(seen.place, QPoint(100, 100));
        EXPECT_EQ(seen.buttons, std::vector<std::string>{"&Yes"});
        EXPECT_EQ(seen.defaultButton, "&Yes");
        EXPECT_TRUE(seen.hasIcon);
        EXPECT_TRUE(Widget(Form2)->isVisible());
    }
}

TEST(RulesText, HasItsLengthAndNoLineBreak)
{
    const QString text = QString::fromStdString(RulesText());
    EXPECT_EQ(text.size(), 1534);
    EXPECT_FALSE(text.contains('\n'));
    EXPECT_TRUE(
        text.startsWith(QString(6, ' ') + "1. \"П О Й М А Й   М Е Н Я\" - По поверхности окна  "));
    // The long runs of blanks between the numbered rules are part of the text. Collapsing them
    // would change both these matches and the total length.
    EXPECT_TRUE(text.contains("мыши." + QString(155, ' ') + "2.\"С О Б Е Р И   К А Р Т И Н К У\""));
    EXPECT_TRUE(text.contains("порядке" + QString(17, ' ') + "3. \"Т А Н Г Р А М\""));
    EXPECT_TRUE(text.contains("выстоить    фрагменты"));
    EXPECT_TRUE(text.contains("4х4"));
    EXPECT_TRUE(text.endsWith("элементы фигур должны примыкать один к другому."));
}

TEST_F(ShellTest, TitleAndMenuControlsStandInTheirOrderAndPlaces)
{
    struct Row
    {
        const TControl* control;
        TRect bounds;
    };
    // Covers the menu and the three game windows as well as the title. Bounds are in design units
    // relative to the client area, and the menu's background rightly starts at negative
    // coordinates.
    const Row title[] = {
        {Form1->Image2, Bounds(0, 0, 1026, 730)},    {Form1->Image1, Bounds(16, 8, 97, 97)},
        {Form1->Image3, Bounds(168, 104, 713, 265)}, {Form1->Image4, Bounds(376, 384, 241, 161)},
        {Form1->Image5, Bounds(728, 632, 281, 57)},  {Form1->Image6, Bounds(8, 632, 226, 57)},
        {Form2->Image4, Bounds(-8, -24, 1441, 849)}, {Form2->Image1, Bounds(104, 144, 217, 201)},
        {Form2->Image2, Bounds(440, 248, 201, 201)}, {Form2->Image3, Bounds(728, 136, 209, 209)},
        {Form2->Image5, Bounds(432, 488, 225, 201)}, {Form2->Image6, Bounds(768, 644, 225, 49)},
        {Form2->Image7, Bounds(24, 644, 225, 65)},   {Form3->Image2, Bounds(792, 660, 225, 49)},
        {Form3->Image3, Bounds(24, 652, 225, 57)},   {Form4->Image13, Bounds(744, 628, 217, 49)},
        {Form4->Image14, Bounds(592, 512, 225, 65)}, {Form5->Image3, Bounds(768, 636, 225, 57)},
        {Form5->Image4, Bounds(512, 640, 225, 65)},
    };
    for (const auto& row : title) {
        EXPECT_EQ(row.control->BoundsRect(), row.bounds)
            << row.bounds.Left << ", " << row.bounds.Top;
    }
    EXPECT_EQ(Form1->Label1->Caption().find("Над"), std::string::npos);
    // rfind from position 0 can match only at the very start, so this asks whether the caption
    // begins with these words.
    EXPECT_EQ(Form1->Label3->Caption().rfind("Над проектом работали: ", 0), 0u);
    EXPECT_EQ(Form2->Label1->Caption(), "В ы б е р и   и г р у");
    EXPECT_EQ(Form2->Label1->Left(), 256);
    EXPECT_EQ(Form2->Label1->Top(), 32);
}

TEST_F(ShellTest, GamePicturesAreOpaqueAndTheButtonsTransparentOverTheBackground)
{
    Form2->Show();
    Settle();
    const TCanvas& menu = *Form2->Canvas;
    // The picture's white ground covers the background; a transparent picture's does not.
    const TImage* opaque[] = {Form2->Image1, Form2->Image2, Form2->Image3};
    for (const TImage* image : opaque) {
        EXPECT_FALSE(image->Transparent);
    }
    const TImage* keyed[] = {Form2->Image5, Form2->Image6, Form2->Image7, Form1->Image1,
                             Form1->Image3, Form1->Image4, Form1->Image5, Form1->Image6};
    for (const TImage* image : keyed) {
        EXPECT_TRUE(image->Transparent);
    }
    // The bottom-left corner of the help figure is its key colour: the background shows there.
    const TRect help = Form2->Image5->BoundsRect();
    const TColor background = menu.Pixels(help.Left, help.Top + 218);
    EXPECT_NE(background, clWhite);
}

TEST_F(ShellTest, BackgroundsShowTheirPicturesFromTheRightPixel)
{
    Form2->Show();
    Settle();
    // The title's photograph is centred, the menu's starts at (-8, -24): both pictures are
    // seen from an inner pixel at the client's corner.
    const struct
    {
        TForm* form;
        TImage* background;
        // The picture pixel seen at client (0, 0). For the menu it is the background's offset with
        // its sign turned, so client (60, 700) must show picture pixel (68, 724).
        QPoint pictureAtCorner;
    } cases[] = {{Form1, Form1->Image2, {38, 7}}, {Form2, Form2->Image4, {8, 24}}};
    for (const auto& c : cases) {
        const QImage& picture = Picture(c.background);
        ASSERT_FALSE(picture.isNull());
        for (const QPoint client : {QPoint(0, 0), QPoint(60, 700), QPoint(1000, 400)}) {
            const QRgb expected = picture.pixel(client + c.pictureAtCorner);
            EXPECT_EQ(c.form->Canvas->Pixels(client.x(), client.y()),
                      RGBColor(qRed(expected), qGreen(expected), qBlue(expected)))
                << client.x() << ", " << client.y();
        }
    }
}

namespace {

// A screen too small for the design: everything shrinks by one factor and stands from the work
// area's corner.
constexpr TDesktopFit kSmallScreen{0.6, {10, 40}};

// Scales first and then adds the unscaled origin: the design point (100, 100) becomes (60, 60) and
// stands at (70, 100) on the screen.
QPoint OnScreen(QPoint designed)
{
    return ToQPoint(kSmallScreen.Origin) + ScaledPoint(designed, kSmallScreen.Scale);
}

// The counterpart of ShellTest for a shrunk desktop. The forms keep their design coordinates; only
// the widgets' places and sizes and the clicks sent to them are scaled.
class ScaledShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Given before the forms are created and shown, so that their very first placement already
        // uses the fit.
        application.SetDesktop(kSmallScreen);
        application.Initialize();
        CreateForms();
        Form1->Show();
        Settle();
    }
    // Puts the tangram back to its defaults, so that what a test did to it by showing or clicking
    // its window does not reach the next one.
    void TearDown() override { Tangram = TTangramState{}; }

    // A click at the control's centre as the scaled window shows it.
    static void ScaledClick(TForm* form, const TControl* control)
    {
        // The centre is worked out in design units and then scaled: Start, at (376, 384) and 241 x
        // 161 in size, has its centre at (496, 464) and is clicked near (298, 278).
        const TRect r = control->BoundsRect();
        const QPoint centre(r.Left + r.Width() / 2, r.Top + r.Height() / 2);
        QTest::mouseClick(Widget(form), Qt::LeftButton, {},
                          ScaledPoint(centre, kSmallScreen.Scale));
        Settle();
    }

    TApplication application{"/usr/games/karunia"};
};

} // namespace

TEST_F(ScaledShellTest, WindowsShrinkByOneFactorAndKeepTheirRelativePlaces)
{
    const struct
    {
        TForm* form;
        QPoint designed;
    } cases[] = {{Form1, {2, 1}}, {Form2, {3, 1}}, {Form3, {1, 0}},
                 {Form4, {1, 1}}, {Form5, {3, 1}}, {Form6, {11, 501}}};
    for (const auto& c : cases) {
        c.form->Show();
        EXPECT_EQ(Widget(c.form)->pos(), OnScreen(c.designed)) << c.form->Caption();
        // ClientWidth and ClientHeight still give the design size here; only the widget is
        // smaller. For the menu, 1024 x 0.6 makes about 614 pixels.
        EXPECT_EQ(Widget(c.form)->size(), QSize(ScaledLength(c.form->ClientWidth(), 0.6),
                                                ScaledLength(c.form->ClientHeight(), 0.6)));
    }
    // Windowed controls and their letters shrink with their window.
    EXPECT_EQ(Widget(Form5->Edit1)->geometry(), ScaledRect(QRect(664, 16, 329, 41), 0.6));
    EXPECT_EQ(Widget(Form6->ListBox1)->geometry(), ScaledRect(QRect(16, 56, 265, 113), 0.6));
    EXPECT_EQ(QFontInfo(Widget(Form6->ListBox1)->font()).pixelSize(), 6); // 11 x 0.6, rounded down
}

TEST_F(ScaledShellTest, ClicksLandOnTheDesignsControlsAndTheRulesOpenAtTheirScaledPlace)
{
    ScaledClick(Form1, Form1->Image4); // Start
    EXPECT_TRUE(Widget(Form2)->isVisible());
    ModalAnswer rules("&Yes");
    ScaledClick(Form2, Form2->Image5);
    ASSERT_EQ(rules.seen.size(), 1u);
    // The same design place (100, 100) as in the unscaled test, moved and shrunk like a window's.
    EXPECT_EQ(rules.seen[0].place, OnScreen({100, 100}));
    ScaledClick(Form2, Form2->Image7); // МУЗЫКА
    EXPECT_TRUE(Widget(Form6)->isVisible());
    ScaledClick(Form2, Form2->Image6); // Выход
    EXPECT_FALSE(Widget(Form2)->isVisible());
}

TEST_F(ScaledShellTest, TheWindowShowsItsSurfaceShrunk)
{
    Form5->Show();
    Settle();
    const QImage shown = Widget(Form5)->grab().toImage();
    EXPECT_EQ(shown.size(), Widget(Form5)->size());
    // The purple line, 5 pixels high in the design, and the desktop colour above it.
    const QRgb line = shown.pixel(ScaledPoint({300, 422}, 0.6));
    const QRgb above = shown.pixel(ScaledPoint({600, 300}, 0.6));
    // Exact colours can be expected because both samples lie away from a border: the line is still
    // 5 x 0.6 = 3 pixels high, so its middle row is not mixed with its neighbours.
    EXPECT_EQ(RGBColor(qRed(line), qGreen(line), qBlue(line)), clPurple);
    // clBackground names a system colour and is no RGB value itself, so it is resolved before
    // comparing.
    EXPECT_EQ(RGBColor(qRed(above), qGreen(above), qBlue(above)), ColorToRGB(clBackground));
}

TEST(TitleLettersTest, TheTitleLooksTheSameWithItsLettersRememberedFromTheLastRunAsWithFonts)
{
    const QByteArray previousCache = qgetenv("XDG_CACHE_HOME");
    const QTemporaryDir cache;
    // Points the cache at a new, empty directory, so the first run can find nothing remembered and
    // the user's own cache is left alone.
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    // The first run draws the letters with the fonts, the second from what the first remembered.
    std::array<QImage, 2> firstPaint;
    std::array<bool, 2> remembered{};
    for (std::size_t run = 0; run < 2; ++run) {
        ResetProgramState();
        // Made inside the loop so that it is destroyed at the end of each run; the second run then
        // starts up like a new program and shares only the cache directory with the first.
        TApplication application{"/usr/games/karunia"};
        application.Initialize();
        CreateForms();
        QWidget& title = *Widget(Form1);
        bool painted = false;
        // Set up before Show, or the first paint could be missed. The callback asks about the
        // labels at that moment because the answer changes later: the wait below lasts until the
        // first label no longer draws remembered text.
        const AfterFirstPaint watch(title, [&] {
            painted = true;
            remembered[run] = TQt::DrawsRememberedText(*Form1->Label1) &&
                              TQt::DrawsRememberedText(*Form1->Label2) &&
                              TQt::DrawsRememberedText(*Form1->Label3);
            firstPaint[run] = title.screen()->grabWindow(title.winId()).toImage();
        });
        Form1->Show();
        QElapsedTimer waited;
        waited.start();
        // The first run draws no remembered text, so its wait ends with the first paint. The
        // second also waits for the change to fonts, and the limit of 2 seconds keeps a run that
        // never gets there from hanging.
        while ((!painted || TQt::DrawsRememberedText(*Form1->Label1)) && waited.elapsed() < 2000) {
            Settle();
        }
        ASSERT_TRUE(painted);
        // Compared with the first run's first paint in both runs: in the second it shows that the
        // change from remembered letters to fonts leaves no visible trace.
        EXPECT_EQ(title.screen()->grabWindow(title.winId()).toImage(), firstPaint[0]);
    }
    ResetProgramState();
    qputenv("XDG_CACHE_HOME", previousCache);
    // Without these two checks equal pictures would prove little, since both runs might have drawn
    // with the fonts.
    EXPECT_FALSE(remembered[0]);
    EXPECT_TRUE(remembered[1]);
    EXPECT_EQ(firstPaint[1], firstPaint[0]);
}
