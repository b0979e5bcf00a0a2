/*
 * Drives real Qt windows to check when a form repaints, who receives the mouse, what happens to
 * exceptions from handlers and how the application starts and ends. Most tests share a fixture
 * that makes an application, then a form of 200 by 150, and shows it. A test acts on the form,
 * calls Settle() so that pending repaints run, then compares handler counts and canvas pixels.
 * Colours tell who painted: the test lays down blue, the paint handler draws red, and green is the
 * form's own ground. The later fixtures also grab the window from the screen, to check when a form
 * has a surface and that the two agree.
 */
#include "Dialogs.h"
#include "Errors.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "ModalAnswer.h"
#include "QtAccess.h"
#include "Settle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A form that records its handlers and paints itself red, so a repaint can be seen.
class ProbeForm : public TForm
{
public:
    // The paint handler leaves the right half alone, so green there is the form's own colour.
    ProbeForm() : TForm(200, 150) { SetColor(clGreen); }

    // Covers only columns 0 to 99 of 200, which keeps the handler's red apart from the form's
    // green. Pen and brush are both red because the rectangle's outline is drawn with the pen.
    void FormPaint() override
    {
        ++paints;
        Canvas->Pen.Color = clRed;
        Canvas->Brush.Color = clRed;
        Canvas->Rectangle(0, 0, 100, 150);
    }
    void FormMouseDown(TMouseButton button, TShiftState, int x, int y) override
    {
        // Thrown before anything is recorded, so a failed press leaves downs and lastButton as
        // they were. The error test counts on that.
        if (throwOnPress) {
            throw Exception("Boom");
        }
        downs.push_back({x, y});
        lastButton = button;
    }
    void FormMouseMove(TShiftState, int x, int y) override { moves.push_back({x, y}); }
    void FormMouseUp(TMouseButton, TShiftState, int x, int y) override { ups.push_back({x, y}); }

    TImage* Picture(int left, int top, int width, int height, const QString& file, bool transparent)
    {
        return AddImage(left, top, width, height, file.toStdString(), transparent);
    }

    int paints = 0;
    bool throwOnPress = false;
    // Starts as a button the left-press test does not use, so its check for mbLeft cannot pass
    // without a press.
    TMouseButton lastButton = mbMiddle;
    std::vector<TPoint> downs, moves, ups;
};

// 20 x 10: white ground (the colour key), a blue block from (5, 2) to (15, 8).
QString MakePicture(const QTemporaryDir& dir)
{
    // This format carries no alpha, so any transparency must come from the key colour.
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The upper bounds are exclusive: blue fills columns 5 to 14 and rows 2 to 7. For a picture
    // placed at (120, 20), the first blue pixel is therefore (125, 22), which many tests look at.
    for (int y = 2; y < 8; ++y) {
        for (int x = 5; x < 15; ++x) {
            picture.setPixel(x, y, qRgb(0, 0, 255));
        }
    }
    // The name is fixed, so a second call in the same test writes the same picture over the first.
    QString path = dir.filePath("picture.png");
    picture.save(path);
    return path;
}

// What the screen shows of the window, without painting it again.
QImage WindowPicture(QWidget& window)
{
    // Converted to one fixed format so that the result can be compared as a whole image with
    // Surface().
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

class FormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Widget(form)->move(0, 0);
        form.Show();
        // Lets the first paint happen here, so that it does not count in what a test measures.
        Settle();
    }
    // Blue without a repaint, so that what a repaint touches shows red.
    void PaintSurfaceBlue()
    {
        // The pen is set as well, or the outline would keep the red that the paint handler left.
        form.Canvas->Brush.Color = clBlue;
        form.Canvas->Pen.Color = clBlue;
        form.Canvas->Rectangle(0, 0, 200, 150);
    }
    // Another form over this one from (20, 20) of its client area on.
    void ShowOverTheForm(ProbeForm& other)
    {
        // The place is worked out in screen coordinates. As the other form is also 200 by 150, it
        // covers everything from (20, 20) to the bottom right corner and leaves (10, 10) free.
        const QPoint place = Widget(form)->mapToGlobal(QPoint(0, 0)) + QPoint(20, 20);
        other.SetPosition(poDesigned, place.x(), place.y());
        other.Show();
    }

    // Declared before the form because constructing a TForm without an application throws. The
    // error box test expects only the last part of this path as its caption.
    TApplication application{"/usr/games/karunia"};
    ProbeForm form;
    QTemporaryDir dir;
};

} // namespace

TEST_F(FormTest, RepaintWaitsForTheEventLoopAndKeepsToTheInvalidArea)
{
    const int before = form.paints;
    PaintSurfaceBlue();
    form.InvalidateRect(Rect(10, 10, 20, 20));
    // The count has not moved yet: InvalidateRect() only asks for a paint, and Settle() lets it
    // run.
    EXPECT_EQ(form.paints, before);
    Settle();
    EXPECT_EQ(form.paints, before + 1);
    // The handler draws the whole left half, yet only the invalid area changes. Right and bottom
    // are exclusive: (19, 19) turns red and (20, 20) stays blue.
    EXPECT_EQ(form.Canvas->Pixels(10, 10), clRed);
    EXPECT_EQ(form.Canvas->Pixels(19, 19), clRed);
    EXPECT_EQ(form.Canvas->Pixels(20, 20), clBlue);
    EXPECT_EQ(form.Canvas->Pixels(9, 9), clBlue);
}

TEST_F(FormTest, RepaintFillsWithTheFormColourWhereThePaintHandlerDrawsNothing)
{
    form.Canvas->Brush.Color = clBlue;
    form.Canvas->Rectangle(0, 0, 200, 150);
    form.Invalidate();
    Settle();
    // Column 99 is the last one the handler draws and 100 the first it leaves. The blue is gone
    // from both, so the ground is filled before the handler runs.
    EXPECT_EQ(form.Canvas->Pixels(99, 0), clRed);
    EXPECT_EQ(form.Canvas->Pixels(100, 0), clGreen);
}

TEST_F(FormTest, TransparentPictureShowsTheFormThroughItsKeyColourAndIsCutAtItsEdges)
{
    // The control is 12 wide and the picture 20, so columns 120 to 131 show. Column 132 would
    // still be blue if the picture were not cut.
    form.Picture(120, 20, 12, 10, MakePicture(dir), true);
    Settle();
    EXPECT_EQ(form.Canvas->Pixels(120, 20), clGreen); // white key
    EXPECT_EQ(form.Canvas->Pixels(125, 22), clBlue);
    EXPECT_EQ(form.Canvas->Pixels(131, 22), clBlue);
    EXPECT_EQ(form.Canvas->Pixels(132, 22), clGreen); // cut at the control's right edge
}

TEST_F(FormTest, OpaquePictureKeepsItsWhiteAndCentredPictureSitsInTheMiddle)
{
    TImage* plain = form.Picture(120, 20, 30, 20, MakePicture(dir), false);
    // The picture is 10 smaller than the control each way, so centring shifts it by 10 / 2 = 5 to
    // (125, 105). Its blue block then starts 5 further right and 2 further down, at (130, 107).
    TImage* centred = form.Picture(120, 100, 30, 20, MakePicture(dir), false);
    centred->Center = true;
    Settle();
    EXPECT_EQ(form.Canvas->Pixels(120, 20), clWhite);
    EXPECT_EQ(form.Canvas->Pixels(145, 30), clGreen); // beyond the picture, the form shows
    EXPECT_EQ(form.Canvas->Pixels(125, 105), clWhite);
    EXPECT_EQ(form.Canvas->Pixels(130, 107), clBlue); // 5 to the right and 5 down
    EXPECT_EQ(form.Canvas->Pixels(124, 107), clGreen);
    EXPECT_NE(plain, nullptr);
}

TEST_F(FormTest, CanvasCoversPicturesAndARepaintBringsThemBack)
{
    form.Picture(120, 20, 20, 10, MakePicture(dir), true);
    Settle();
    form.Canvas->Brush.Color = clYellow;
    form.Canvas->Pen.Color = clYellow;
    form.Canvas->Rectangle(110, 10, 150, 40);
    EXPECT_EQ(form.Canvas->Pixels(125, 22), clYellow);
    // Canvas drawing lies over the pictures only until the next repaint, which builds the place
    // anew from form colour, handler and pictures.
    form.Invalidate();
    Settle();
    EXPECT_EQ(form.Canvas->Pixels(125, 22), clBlue);
}

TEST_F(FormTest, HidingAPictureRepaintsItsPlace)
{
    TImage* picture = form.Picture(120, 20, 20, 10, MakePicture(dir), true);
    Settle();
    // No Invalidate() follows, so hiding the picture has to ask for the repaint itself.
    picture->SetVisible(false);
    Settle();
    EXPECT_EQ(form.Canvas->Pixels(125, 22), clGreen);
}

TEST_F(FormTest, PressOnAPictureGoesToItAndClicksOnReleaseInside)
{
    TImage* picture = form.Picture(120, 20, 20, 10, MakePicture(dir), true);
    int clicks = 0;
    picture->OnClick = [&] { ++clicks; };

    QTest::mouseClick(Widget(form), Qt::LeftButton, {},
                      QPoint(121, 21)); // a transparent pixel counts
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(form.downs.empty());

    QTest::mousePress(Widget(form), Qt::LeftButton, {}, QPoint(125, 25));
    // A click needs both press and release over the picture, so the count stays at 1.
    QTest::mouseRelease(Widget(form), Qt::LeftButton, {}, QPoint(180, 100)); // released outside
    EXPECT_EQ(clicks, 1);

    QTest::mouseClick(Widget(form), Qt::RightButton, {},
                      QPoint(125, 25)); // not a click, not the form's
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(form.downs.empty());

    picture->SetVisible(false); // a hidden picture receives nothing
    QTest::mouseClick(Widget(form), Qt::LeftButton, {}, QPoint(125, 25));
    EXPECT_EQ(clicks, 1);
    // Exactly one press: the three made while the picture was visible never reached the form.
    ASSERT_EQ(form.downs.size(), 1u);
    EXPECT_EQ(form.downs[0], (TPoint{125, 25}));
}

TEST_F(FormTest, APressAfterAReleaseLostToAModalDialogStartsAfresh)
{
    TImage* picture = form.Picture(120, 20, 20, 10, MakePicture(dir), true);
    int clicks = 0;
    picture->OnClick = [&] { ++clicks; };
    // A press whose release went to the dialog it opened: the form never hears of it.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10),
                      Widget(form)->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // Only the press is sent, so the form still counts the mouse as its own when the next press
    // comes.
    QCoreApplication::sendEvent(Widget(form), &press);
    ASSERT_EQ(form.downs.size(), 1u);

    // If the old capture still held, this press would go to the form. Instead the picture gets it
    // and clicks.
    QTest::mouseClick(Widget(form), Qt::LeftButton, {}, QPoint(125, 25));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.downs.size(), 1u);
    // The lost release is not made up for: FormMouseUp does not run for the first press.
    EXPECT_TRUE(form.ups.empty());
}

TEST_F(FormTest, LeftPressOnTheFormCapturesMovesAndReleaseEvenOutsideIt)
{
    // Lies in the way of the drag, to show that the captured moves pass over it to the form.
    form.Picture(120, 20, 20, 10, MakePicture(dir), true);
    QTest::mousePress(Widget(form), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(form.lastButton, mbLeft);
    QTest::mouseMove(Widget(form),
                     QPoint(125, 25)); // over the picture, but the press is the form's
    QTest::mouseMove(Widget(form), QPoint(-30, -5));
    QTest::mouseRelease(Widget(form), Qt::LeftButton, {}, QPoint(-40, 300));
    // The exact number of moves is left open, and only the last two are compared.
    ASSERT_GE(form.moves.size(), 2u);
    EXPECT_EQ(form.moves[form.moves.size() - 2], (TPoint{125, 25}));
    EXPECT_EQ(form.moves.back(), (TPoint{-30, -5}));
    ASSERT_EQ(form.ups.size(), 1u);
    // Coordinates arrive unclipped, negative or beyond the form's 150 rows.
    EXPECT_EQ(form.ups[0], (TPoint{-40, 300}));
}

TEST_F(FormTest, RightOrMiddlePressDoesNotCaptureTheMouse)
{
    form.Picture(120, 20, 20, 10, MakePicture(dir), true);
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        // Both rounds expect exact lists, so nothing may be left over from the round before.
        form.moves.clear();
        form.ups.clear();
        QTest::mousePress(Widget(form), button, {}, QPoint(10, 10));
        QTest::mouseMove(Widget(form), QPoint(125, 25));
        QTest::mouseMove(Widget(form), QPoint(-30, -5));
        QTest::mouseMove(Widget(form), QPoint(50, 60));
        QTest::mouseRelease(Widget(form), button, {}, QPoint(250, 60));
        // Of the three moves only the last arrives: the first is over the picture and the second
        // outside the form. The release at x = 250 is beyond the width of 200 and is not reported
        // either.
        EXPECT_EQ(form.moves, (std::vector<TPoint>{{50, 60}})) << button;
        EXPECT_TRUE(form.ups.empty()) << button;
        // Without capture, a release inside the form still reaches it.
        QTest::mouseClick(Widget(form), button, {}, QPoint(70, 80));
        EXPECT_EQ(form.ups, (std::vector<TPoint>{{70, 80}})) << button;
    }
    EXPECT_EQ(form.lastButton, mbMiddle);
}

TEST_F(FormTest, AnErrorInAHandlerShowsTheErrorBoxAndTheProgramGoesOn)
{
    // Has to be ready before the click, because the error box opens while mouseClick() is still
    // running and waits there for its answer.
    ModalAnswer answer("OK");
    form.throwOnPress = true;
    QTest::mouseClick(Widget(form), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(answer.seen.size(), 1u);
    EXPECT_EQ(answer.seen[0].caption, "karunia");
    // The box adds the full stop: the exception said "Boom".
    EXPECT_EQ(answer.seen[0].text, "Boom.");
    EXPECT_TRUE(answer.seen[0].hasIcon);
    EXPECT_EQ(answer.seen[0].buttons, std::vector<std::string>{"OK"});
    form.throwOnPress = false;
    QTest::mouseClick(Widget(form), Qt::LeftButton, {}, QPoint(11, 11));
    // Only the second press is recorded, which shows that the form goes on receiving input after
    // the error.
    EXPECT_EQ(form.downs.size(), 1u);
}

TEST_F(FormTest, OnHideRunsAtEveryHidingByCloseOrByTheDesktopThroughTheDispatchPoint)
{
    int hides = 0;
    form.OnHide = [&] {
        ++hides;
        // Throwing makes the route visible: an error box appears only if the handler's exception
        // is caught and reported, and each hiding must bring one.
        throw Exception("Gone");
    };
    ModalAnswer answer("OK");
    form.Close();
    // Checked without Settle(), so the handler has run by the time Close() returns.
    EXPECT_EQ(hides, 1);
    form.Show();
    Settle();
    Widget(form)->hide(); // as a desktop hides a window
    EXPECT_EQ(hides, 2);
    ASSERT_EQ(answer.seen.size(), 2u);
    EXPECT_EQ(answer.seen[1].text, "Gone.");
    form.Show();
    Settle();
    EXPECT_EQ(hides, 2); // showing runs nothing
}

TEST_F(FormTest, ADialogThatClosesRepaintsWhatItCoveredAfterTheHandlerReturns)
{
    PaintSurfaceBlue();
    Settle();
    const int before = form.paints;
    ModalAnswer answer("OK");
    TMessageDialog dialog("box", "hi", TMessageDialog::Icon::None, {mbOK});
    const QPoint origin = Widget(form)->mapToGlobal(QPoint(0, 0));
    // Run() takes screen coordinates and returns once the dialog is answered. The dialog covers
    // the form from (40, 30) on.
    dialog.Run(application.Windows(), origin.x() + 40, origin.y() + 30);
    EXPECT_EQ(form.paints, before); // not inside the handler that showed it
    Settle();
    EXPECT_EQ(form.paints, before + 1);
    // One pixel inside the dialog's corner is painted again, while one pixel outside it keeps its
    // blue. Only the covered part was invalid.
    EXPECT_EQ(form.Canvas->Pixels(41, 31), clRed);
    EXPECT_EQ(form.Canvas->Pixels(39, 29), clBlue);
}

TEST_F(FormTest, ShowRepaintsOnlyWhenItWasHidden)
{
    Settle();
    const int before = form.paints;
    // The form is visible already, so this must not cost a paint.
    form.Show();
    Settle();
    EXPECT_EQ(form.paints, before);
    form.Close();
    form.Show();
    Settle();
    EXPECT_EQ(form.paints, before + 1);
}

TEST(Application, CloseOnTheMainFormEndsTheLoopAfterTheRunningHandler)
{
    // Declared outside the inner block, so that they can still be read after the application is
    // destroyed.
    ProbeForm* mainForm = nullptr;
    ProbeForm* other = nullptr;
    bool ranOn = false;
    {
        TApplication application("karunia");
        // Fills the pointer passed in. The first form made becomes the main form, and it stays
        // hidden until the application runs.
        application.CreateForm(mainForm);
        application.CreateForm(other);
        EXPECT_EQ(application.MainForm(), mainForm);
        EXPECT_FALSE(Widget(mainForm)->isVisible());
        // Queued now, but run only once Run() has started the event loop.
        QTimer::singleShot(0, [&] {
            other->Show();
            application.Dispatch([&] {
                // Inside a dispatched handler the closing is put off: the lines after it still run
                // and find the window visible. The loop ends once the handler has returned.
                mainForm->Close();
                ranOn = Widget(mainForm)->isVisible();
            });
        });
        QTimer watchdog;
        // Ends the loop after five seconds, so that a close that fails to do so cannot hang the
        // test.
        watchdog.singleShot(5000, [] { QCoreApplication::exit(1); });
        application.Run();
        EXPECT_TRUE(application.Terminated());
    }
    EXPECT_TRUE(ranOn);
    EXPECT_EQ(mainForm, nullptr); // the references are cleared with the forms
    EXPECT_EQ(other, nullptr);
}

TEST(Application, AFormNeedsTheApplicationAndTakesItsDesktopFitWhichThenStays)
{
    EXPECT_THROW(TForm(10, 10), std::logic_error);
    TApplication application("karunia");
    application.SetDesktop({0.5, {10, 20}});
    TForm form(100, 60);
    // The fit's factor scales the form: 100 * 0.5 = 50 and 60 * 0.5 = 30.
    EXPECT_EQ(Widget(form)->size(), QSize(50, 30));
    // Asked for once a form exists, another fit is refused and the first one stays in force.
    EXPECT_THROW(application.SetDesktop({1.0, {}}), std::logic_error);
    EXPECT_EQ(application.Desktop(), (TDesktopFit{0.5, {10, 20}}));
}

TEST(Application, ACreationHandlerThatFailsIsReportedAndStartUpGoesOn)
{
    struct FailingForm : TForm
    {
        FailingForm() : TForm(10, 10) {}
        void FormCreate() override { throw EFOpenError("Cannot open file x"); }
    };
    FailingForm* failing = nullptr;
    ProbeForm* next = nullptr;
    TApplication application("karunia");
    ModalAnswer answer("OK");
    // The exception from FormCreate ends in an error box and does not leave CreateForm(), so the
    // next form can be made.
    application.CreateForm(failing);
    application.CreateForm(next);
    ASSERT_EQ(answer.seen.size(), 1u);
    EXPECT_EQ(answer.seen[0].text, "Cannot open file x.");
    EXPECT_NE(next, nullptr);
}

TEST(Timer, TicksOnlyWhileEnabled)
{
    TApplication application("karunia");
    TForm owner(10, 10);
    TTimer timer(owner);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    // Takes effect on a timer that is already enabled; at the initial 1000 ms nothing would tick
    // within the wait below.
    timer.SetInterval(10);
    QTest::qWait(100);
    // About ten ticks fit into 100 ms. The low bound leaves room for a slow machine.
    EXPECT_GT(ticks, 2);
    timer.SetEnabled(false);
    // Read after disabling, then compared six intervals later, so even one late tick would show.
    const int stopped = ticks;
    QTest::qWait(60);
    EXPECT_EQ(ticks, stopped);
}

TEST_F(FormTest, AFormThatMovesAwayRepaintsWhatItUncoversOfTheFormBelow)
{
    PaintSurfaceBlue();
    ProbeForm above;
    ShowOverTheForm(above);
    Settle();
    const int before = form.paints;
    // The other form is 200 wide, so a shift of 300 takes it wholly off this one.
    Widget(above)->move(Widget(above)->pos() + QPoint(300, 0));
    Settle();
    EXPECT_EQ(form.paints, before + 1);
    EXPECT_EQ(form.Canvas->Pixels(25, 25), clRed);  // was under the other form
    EXPECT_EQ(form.Canvas->Pixels(10, 10), clBlue); // was never covered
    above.Close();
    Settle();
    EXPECT_EQ(form.paints, before + 1); // it no longer lay over this form
}

TEST_F(FormTest, AWindowManagerFramingAFormShownOverAnotherUncoversNothing)
{
    PaintSurfaceBlue();
    ProbeForm above;
    ShowOverTheForm(above);
    Settle();
    QWidget* const window = Widget(above);
    window->move(window->pos() + QPoint(0, 1));
    Settle();
    // Counted after the real move of one pixel has settled, so that a repaint it caused does not
    // matter here.
    const int before = form.paints;
    // Framed, the client moves down inside a frame that stands where the form was put: what
    // the form reports as it is reparented and placed.
    QMoveEvent framed(window->pos(), window->pos() - QPoint(1, 20));
    // The event claims that the window came from 1 to the left and 20 higher, although it has
    // stayed where it was. Taken at its word, it would uncover a strip of the form below and add a
    // paint.
    QCoreApplication::sendEvent(window, &framed);
    Settle();
    EXPECT_EQ(form.paints, before);
    EXPECT_EQ(form.Canvas->Pixels(25, 25), clBlue);
}

TEST_F(FormTest, AFormThatClosesRepaintsWhatItCoveredOfTheFormBelow)
{
    PaintSurfaceBlue();
    ProbeForm above;
    ShowOverTheForm(above);
    Settle();
    const int before = form.paints;
    above.Close();
    EXPECT_EQ(form.paints, before); // later, from the event loop
    Settle();
    EXPECT_EQ(form.paints, before + 1);
    EXPECT_EQ(form.Canvas->Pixels(25, 25), clRed);
    EXPECT_EQ(form.Canvas->Pixels(10, 10), clBlue);
}

namespace {

// A form of pictures and letters only, with nothing drawn on its canvas, like the title.
class PicturesOnlyForm : public TForm
{
public:
    // Adds controls and overrides no paint handler, so nothing touches the canvas until a test
    // does.
    explicit PicturesOnlyForm(const QString& picture) : TForm(200, 150)
    {
        SetColor(clGreen);
        AddImage(120, 20, 20, 10, picture.toStdString(), true);
        AddLabel(10, 100, {"Arial", 16, true, clNavy}, "Весёлый клубок");
    }
};

class StraightPaintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Widget(form)->move(0, 0);
        form.Show();
        Settle();
    }

    TApplication application{"/usr/games/karunia"};
    QTemporaryDir dir;
    // Must come last: the form needs the application, and MakePicture() writes its file into dir
    // while the form is being constructed.
    PicturesOnlyForm form{MakePicture(dir)};
};

} // namespace

TEST_F(StraightPaintTest, AFormThatNeverDrawsOnItsCanvasHasNoSurfaceAndMakesOneAsItIsShown)
{
    const QImage shown = WindowPicture(*Widget(form));
    // Asked before Surface() is called below, since that call is what makes a form of this kind
    // get its surface.
    EXPECT_FALSE(form.HasSurface());
    EXPECT_EQ(shown.pixel(125, 22), qRgb(0, 0, 255)); // the picture, keyed onto the form colour
    EXPECT_EQ(shown.pixel(121, 21), qRgb(0, 128, 0));
    EXPECT_EQ(Surface(form), shown); // letters included
}

TEST_F(StraightPaintTest, DrawingOnTheCanvasGoesOnFromWhatTheWindowShows)
{
    const QImage before = WindowPicture(*Widget(form));
    form.Canvas->Brush.Color = clYellow;
    form.Canvas->Pen.Color = clYellow;
    form.Canvas->Rectangle(0, 0, 10, 10);
    ASSERT_TRUE(form.HasSurface());
    EXPECT_EQ(form.Canvas->Pixels(5, 5), clYellow);
    // Leaves out the ten rows with the yellow square. The rest must match what the window showed,
    // so the new surface starts with the pictures and letters in place and not blank.
    EXPECT_EQ(Surface(form).copy(0, 10, 200, 140), before.copy(0, 10, 200, 140));
    Settle();
    EXPECT_EQ(WindowPicture(*Widget(form)), Surface(form));
}

// Forms made before the main form's first paint, prepared in the idle moment after it.
class PreparedFormsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        application.CreateForm(main);
        application.CreateForm(drawing);
        application.CreateForm(plain);
        // Marks this form as one that draws on its canvas. It is the only difference between it
        // and the plain one, and it is set before the main form can paint.
        drawing->DoubleBuffered = true;
        Widget(main)->move(0, 0);
        main->Show();
        // The preparing waits for the main form's first paint, which waits for its exposure.
        QElapsedTimer waited;
        waited.start();
        // Stops as soon as the surface exists. After two seconds it gives up, and the test's own
        // check reports the failure.
        while (!drawing->HasSurface() && waited.elapsed() < 2000) {
            Settle();
        }
    }

    TApplication application{"/usr/games/karunia"};
    ProbeForm* main = nullptr;
    ProbeForm* drawing = nullptr;
    ProbeForm* plain = nullptr;
};

TEST_F(PreparedFormsTest, AHiddenFormIsPreparedWithoutItsPaintHandlerAndShowsItsFirstPaint)
{
    // Only the form that says it draws on its canvas has its picture already; neither paint
    // handler has run, and neither form was shown.
    EXPECT_TRUE(drawing->HasSurface());
    EXPECT_FALSE(plain->HasSurface());
    EXPECT_EQ(drawing->paints, 0);
    EXPECT_EQ(plain->paints, 0);
    EXPECT_FALSE(drawing->Visible());
    for (ProbeForm* form : {drawing, plain}) {
        Widget(form)->move(0, 0);
        form->Show();
        Settle();
        // The plain form may need more than one run for its first showing; the prepared one is
        // held to exactly one after the loop.
        EXPECT_GE(form->paints, 1);
        const QImage shown = WindowPicture(*Widget(form));
        EXPECT_EQ(shown.pixel(50, 50), qRgb(255, 0, 0));
        EXPECT_EQ(shown.pixel(150, 50), qRgb(0, 128, 0));
        EXPECT_EQ(shown, Surface(*form));
    }
    // Its picture ready, the form that said so drew its first showing in one run of its handler.
    EXPECT_EQ(drawing->paints, 1);
}

TEST_F(FormTest, AFormWhosePaintHandlerDrawsShowsItsSurfaceWithItsPicturesFromTheFirstPaint)
{
    ProbeForm drawing;
    drawing.Picture(20, 20, 20, 10, MakePicture(dir), true); // over the red half
    Widget(drawing)->move(0, 0);
    drawing.Show();
    Settle();
    EXPECT_TRUE(drawing.HasSurface());
    const QImage shown = WindowPicture(*Widget(drawing));
    EXPECT_EQ(shown.pixel(50, 50), qRgb(255, 0, 0));
    // The block starts at 20 + 5 and 20 + 2. Blue there means that pictures are drawn after the
    // handler, over its red.
    EXPECT_EQ(shown.pixel(25, 22), qRgb(0, 0, 255));
    EXPECT_EQ(shown, Surface(drawing));
}
