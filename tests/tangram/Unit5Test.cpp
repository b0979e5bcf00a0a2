#include "Unit5.h"

#include "Buttons.h"
#include "ColorMetrics.h"
#include "FigurePlaces.h"
#include "Forms.h"
#include "ModalAnswer.h"
#include "ProgramState.h"
#include "QtAccess.h"
#include "Rtl.h"
#include "Settle.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A point inside piece n as it lies now: the mean of its corners.
TPoint Inside(int n)
{
    TOutlineBuffer buffer;
    const auto outline = PieceOutline(PieceTable[n].Shape, Tangram.PieceX[n], Tangram.PieceY[n],
                                      Tangram.PieceAngle[n], Tangram.SquareSide, buffer);
    // The closing corner repeats the first; every outline has at least three others.
    const std::size_t corners = std::max<std::size_t>(outline.size() - 1, 1);
    int x = 0, y = 0;
    for (std::size_t i = 0; i < corners; ++i) {
        x += outline[i].X;
        y += outline[i].Y;
    }
    return {x / static_cast<int>(corners), y / static_cast<int>(corners)};
}

const TColor Ground = ColorToRGB(clBackground);

// Stands for the title window, so that closing the tangram only hides it.
struct MainForm : TForm
{
    MainForm() : TForm(100, 100) {}
};
MainForm* Form1 = nullptr;

class TangramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProgramState();
        application.Initialize();
        application.CreateForm(Form1);
        application.CreateForm(Form5);
        Form5->Show();
        Settle();
    }
    void TearDown() override { ResetProgramState(); }

    // Pieces apart from each other, none on the strip, the layout kept by repaints.
    void LaySeparately()
    {
        constexpr TPerPiece<TPoint> at{
            {{{100, 150}, {300, 150}, {100, 300}, {200, 300}, {300, 300}, {420, 300}, {420, 120}}}};
        for (int n = 1; n <= PieceCount; ++n) {
            Tangram.PieceX[n] = at[n].X;
            Tangram.PieceY[n] = at[n].Y;
            Tangram.PieceAngle[n] = PieceTable[n].StartAngle;
        }
        Tangram.ScatterOnPaint = false;
        Form5->Invalidate();
        Settle();
    }
    // White over part of the window, to see what the board draws there again.
    void PaintWhite(int left, int top, int right, int bottom)
    {
        Form5->Canvas->Brush.Color = clWhite;
        Form5->Canvas->Pen.Color = clWhite;
        Form5->Canvas->Rectangle(left, top, right, bottom);
    }
    TColor Pixel(TPoint p) const { return Form5->Canvas->Pixels(p.X, p.Y); }
    TColor Pixel(int x, int y) const { return Form5->Canvas->Pixels(x, y); }
    void Press(Qt::MouseButton button, TPoint p)
    {
        QTest::mousePress(Widget(Form5), button, {}, QPoint(p.X, p.Y));
    }
    void Release(Qt::MouseButton button, TPoint p)
    {
        QTest::mouseRelease(Widget(Form5), button, {}, QPoint(p.X, p.Y));
    }
    // Sent as an event: QTest::mouseMove only puts the cursor there, which sends nothing when
    // the cursor is there already (as an earlier test may have left it).
    void Move(TPoint p)
    {
        const QPointF at(p.X, p.Y);
        QMouseEvent move(QEvent::MouseMove, at, Widget(Form5)->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, {});
        QApplication::sendEvent(Widget(Form5), &move);
    }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void Click(const TBitBtn* button) { Click(Widget(button)); }
    void Click(const TRadioButton* button) { Click(Widget(button)); }

    TApplication application{"/usr/games/karunia"};
};

} // namespace

TEST_F(TangramTest, OpensWithTheSevenPiecesAlongTheDiagonalAboveThePurpleLine)
{
    for (int n = 1; n <= PieceCount; ++n) {
        EXPECT_GE(Tangram.PieceX[n], 50 * n);
        EXPECT_LE(Tangram.PieceX[n], 50 * n + 99);
        EXPECT_EQ(Tangram.PieceAngle[n], PieceTable[n].StartAngle);
    }
    EXPECT_EQ(Pixel(Inside(5)), clMaroon); // drawn last, so never covered
    EXPECT_EQ(Pixel(50, 420), clPurple);
    EXPECT_EQ(Pixel(519, 424), clPurple);
    EXPECT_EQ(Pixel(600, 300), Ground);
    EXPECT_EQ(Form5->Edit1->Text(), "В Ы Б Е Р И Т Е   Ф И Г У Р У");
    EXPECT_EQ(Form5->Edit2->Text(), "П О С Т Р О Й Т Е   А Н А Л О Г И Ч Н У Ю  НА  Л И Н И И");
    EXPECT_TRUE(Widget(Form5->Edit1)->isReadOnly());
    EXPECT_FALSE(Widget(Form5->Edit2)->hasFrame());
    EXPECT_EQ(Widget(Form5->Edit2)->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Widget(Form5->Edit1)->geometry(), QRect(664, 16, 329, 41));
    EXPECT_FALSE(Form5->Image2->Visible());
    EXPECT_FALSE(Tangram.ScatterOnPaint); // the first showing dealt this round's layout

    // The line ends where it should; on the diagonal the parallelogram may reach past it.
    LaySeparately();
    for (const TPoint beside : {TPoint{520, 424}, TPoint{519, 425}, TPoint{49, 420}}) {
        EXPECT_EQ(Pixel(beside), Ground) << beside.X << "," << beside.Y;
    }
}

TEST_F(TangramTest, RightPressTurnsThePieceByAnEighthAndMovesItsAnchorToThePressPoint)
{
    LaySeparately();
    const TPoint before = Inside(3);
    const TPoint press{before.X + 3, before.Y + 2};
    Press(Qt::RightButton, press);
    Release(Qt::RightButton, press);
    EXPECT_EQ(Tangram.PieceAngle[3], 45);
    EXPECT_EQ(Tangram.PieceX[3], press.X);
    EXPECT_EQ(Tangram.PieceY[3], press.Y);
    EXPECT_EQ(Pixel(Inside(3)), clAqua);
    EXPECT_EQ(Pixel(131, 298), Ground); // a corner of its former place, uncovered now
    EXPECT_EQ(Tangram.PieceX[4], 200);
    EXPECT_EQ(Pixel(Inside(4)), clYellow);

    Press(Qt::MiddleButton, Inside(6));
    Release(Qt::MiddleButton, Inside(6));
    EXPECT_EQ(Tangram.PieceAngle[6], 45);
}

TEST_F(TangramTest, RightPressOnTheBackgroundOnlyRedrawsTheStrip)
{
    LaySeparately();
    PaintWhite(40, 410, 530, 430);
    const TTangramState before = Tangram;
    Press(Qt::RightButton, {600, 300});
    Release(Qt::RightButton, {600, 300});
    EXPECT_EQ(Pixel(60, 422), clPurple);
    EXPECT_EQ(Pixel(45, 422), clWhite);
    EXPECT_EQ(Tangram.PieceAngle, before.PieceAngle);
    EXPECT_EQ(Tangram.PieceX, before.PieceX);
}

TEST_F(TangramTest, LeftDragMovesTheAnchorToTheMouseAndLeavesTheDropThere)
{
    LaySeparately();
    Press(Qt::LeftButton, Inside(6));
    EXPECT_TRUE(Tangram.DragFlag[6]);
    Move({250, 380});
    EXPECT_EQ(Tangram.PieceX[6], 250);
    EXPECT_EQ(Tangram.PieceY[6], 380);
    EXPECT_EQ(Pixel(250, 380), clBlue);
    EXPECT_EQ(Pixel(420, 300), Ground);
    Move({-20, -30}); // the left press holds the mouse outside the window
    Release(Qt::LeftButton, {-25, -35});
    EXPECT_EQ(Tangram.PieceX[6], -25);
    EXPECT_EQ(Tangram.PieceY[6], -35);
    EXPECT_EQ(Tangram.DragFlag, TPerPiece<bool>{});
    EXPECT_EQ(Pixel(250, 380), Ground);
    EXPECT_EQ(Pixel(Inside(5)), clMaroon);
}

TEST_F(TangramTest, PressAndReleaseWithoutAMoveDrawThePieceOnceWhereItsAnchorGoes)
{
    LaySeparately();
    const TPoint old = Inside(7);
    Press(Qt::LeftButton, old);
    Release(Qt::LeftButton, {540, 250}); // clear of the silhouettes, which a repaint puts on top
    EXPECT_EQ(Tangram.PieceX[7], 540);
    EXPECT_EQ(Tangram.PieceY[7], 250);
    EXPECT_EQ(Pixel(Inside(7)), clNavy); // drawn at its new anchor
    EXPECT_EQ(Pixel(old), Ground);       // and gone from where it was
    EXPECT_EQ(Tangram.DragFlag, TPerPiece<bool>{});

    // The screen holds the state: a full repaint of the same layout changes no pixel.
    const QImage shown = Surface(Form5).copy();
    Form5->Invalidate();
    Settle();
    EXPECT_EQ(Surface(Form5), shown);

    // A release where the last move left the piece draws nothing more.
    Press(Qt::LeftButton, Inside(6));
    Move({250, 380});
    PaintWhite(240, 370, 260, 390);
    Release(Qt::LeftButton, {250, 380});
    EXPECT_EQ(Pixel(250, 380), clWhite);
}

TEST_F(TangramTest, MouseButtonsBeyondLeftRightAndMiddleDoNothing)
{
    LaySeparately();
    PaintWhite(40, 410, 530, 430);
    const TTangramState before = Tangram;
    const TPoint on = Inside(3);
    for (const Qt::MouseButton button : {Qt::BackButton, Qt::ForwardButton, Qt::ExtraButton3}) {
        Press(button, on);
        Move({250, 250});
        Release(button, {250, 250});
        QTest::mouseDClick(Widget(Form5), button, {}, QPoint(on.X, on.Y));
    }
    EXPECT_EQ(Tangram.PieceX, before.PieceX);
    EXPECT_EQ(Tangram.PieceAngle, before.PieceAngle);
    EXPECT_EQ(Tangram.DragFlag, before.DragFlag);
    EXPECT_EQ(Pixel(on), clAqua);

    // Nor on a picture: the new-game picture deals only for a left click.
    Press(Qt::BackButton, {700, 560});
    Release(Qt::BackButton, {700, 560});
    EXPECT_EQ(Tangram.PieceX, before.PieceX);

    // Held down meanwhile, such a button leaves a left drag as it was.
    Press(Qt::BackButton, {600, 300});
    QTest::mousePress(Widget(Form5), Qt::LeftButton, Qt::NoModifier, QPoint(on.X, on.Y));
    EXPECT_TRUE(Tangram.DragFlag[3]);
    Release(Qt::BackButton, {600, 300});
    EXPECT_TRUE(Tangram.DragFlag[3]);
    Release(Qt::LeftButton, {230, 250});
    EXPECT_EQ(Tangram.PieceX[3], 230);
}

namespace {

// The others redrawn around a turned or a dragged piece, in the order the board draws them.
using Order = std::array<int, PieceCount - 1>;
constexpr TPerPiece<Order> TurnOrder{{{{6, 4, 5, 2, 3, 7},
                                       {6, 4, 5, 1, 3, 7},
                                       {6, 1, 5, 2, 4, 7},
                                       {6, 1, 5, 2, 3, 7},
                                       {6, 1, 4, 2, 3, 7},
                                       {1, 4, 5, 2, 3, 7},
                                       {6, 4, 5, 2, 3, 1}}}};
constexpr TPerPiece<Order> DragOrder{{{{6, 4, 5, 2, 3, 7},
                                       {6, 5, 1, 4, 3, 7},
                                       {6, 5, 1, 2, 4, 7},
                                       {6, 5, 1, 2, 3, 7},
                                       {6, 4, 1, 2, 3, 7},
                                       {1, 4, 5, 2, 3, 7},
                                       {6, 4, 1, 2, 3, 5}}}};

} // namespace

TEST_F(TangramTest, TheOthersAreRedrawnAroundATurnedOrDraggedPieceInTheirOwnOrder)
{
    const TPoint stack{580, 250}; // clear of every piece laid apart
    for (const bool turn : {true, false}) {
        for (int n = 1; n <= PieceCount; ++n) {
            const Order& order = (turn ? TurnOrder : DragOrder)[n];
            for (std::size_t i = 0; i + 1 < order.size(); ++i) {
                LaySeparately();
                // Two pieces next in the order, both covering the same pixel.
                for (const int k : {order[i], order[i + 1]}) {
                    const TPoint centre = Inside(k);
                    Tangram.PieceX[k] += stack.X - centre.X;
                    Tangram.PieceY[k] += stack.Y - centre.Y;
                }
                Form5->Invalidate();
                Settle();
                const TPoint at = Inside(n);
                ASSERT_EQ(Pixel(at), PieceColor(n)) << n;
                if (turn) {
                    Press(Qt::RightButton, at);
                    Release(Qt::RightButton, at);
                } else {
                    Press(Qt::LeftButton, at);
                    Move({at.X + 1, at.Y});
                    Release(Qt::LeftButton, {at.X + 1, at.Y});
                }
                EXPECT_EQ(Pixel(stack), PieceColor(order[i + 1]))
                    << (turn ? "turning " : "dragging ") << n << ": " << order[i] << " before "
                    << order[i + 1];
            }
        }
    }
}

TEST_F(TangramTest, ADragLeavesAHoleInAPieceItLayOverAndATurnDoesNot)
{
    LaySeparately();
    // The square over the middle of the parallelogram, which is drawn before it.
    const TPoint under = Inside(7);
    Tangram.PieceX[6] = under.X;
    Tangram.PieceY[6] = under.Y;
    Form5->Invalidate();
    Settle();
    ASSERT_EQ(Pixel(under), clBlue);
    // Turned on a point of its own to the right, so that it no longer lies over the middle.
    QTest::mouseClick(Widget(Form5), Qt::RightButton, {}, QPoint(under.X + 30, under.Y));
    ASSERT_EQ(Tangram.PieceAngle[6], 45);
    EXPECT_EQ(Pixel(under), clNavy); // erased first, then the others redrawn

    Tangram.PieceAngle[6] = 0;
    Tangram.PieceX[6] = under.X;
    Tangram.PieceY[6] = under.Y;
    Form5->Invalidate();
    Settle();
    Press(Qt::LeftButton, under);
    Move({500, 300});
    Release(Qt::LeftButton, {500, 300});
    EXPECT_EQ(Pixel(under), Ground); // the others redrawn first, then the square erased
    EXPECT_EQ(Pixel(500, 300), clBlue);
}

TEST_F(TangramTest, APressPicksThePieceDrawnLastAtThatPixel)
{
    LaySeparately();
    for (const int n : {1, 5}) {
        Tangram.PieceX[n] = 300;
        Tangram.PieceY[n] = 330;
    }
    Form5->Invalidate();
    Settle();
    const TPoint both{300, 345}; // under the medium triangle and the large one
    ASSERT_EQ(Pixel(both), clMaroon);
    Press(Qt::RightButton, both);
    Release(Qt::RightButton, both);
    EXPECT_EQ(Tangram.PieceAngle[5], 270);
    EXPECT_EQ(Tangram.PieceAngle[1], 180);
}

TEST_F(TangramTest, TheHintShowsTheSolutionsAndFreezesThePiecesUntilBack)
{
    LaySeparately();
    Tangram.ScatterOnPaint = true;
    Click(Form5->BitBtn2);
    EXPECT_TRUE(Form5->Image2->Visible());
    EXPECT_FALSE(Tangram.MovesEnabled);
    EXPECT_FALSE(Tangram.ScatterOnPaint);
    Settle();
    EXPECT_EQ(Pixel(672, 72 + 421), clWhite); // the solutions reach lower than the silhouettes

    PaintWhite(40, 410, 530, 430);
    const TTangramState frozen = Tangram;
    QTest::mouseClick(Widget(Form5), Qt::RightButton, {}, QPoint(Inside(4).X, Inside(4).Y));
    Press(Qt::LeftButton, Inside(3));
    Move({200, 200});
    Release(Qt::LeftButton, {200, 200});
    EXPECT_EQ(Tangram.PieceAngle, frozen.PieceAngle);
    EXPECT_EQ(Tangram.PieceX, frozen.PieceX);
    EXPECT_EQ(Tangram.DragFlag, frozen.DragFlag);
    EXPECT_EQ(Pixel(60, 422), clWhite); // not even the strip

    Click(Form5->RadioButtons[6]); // choosing still works
    EXPECT_EQ(Tangram.SelectedFigure, 7);

    Click(Form5->BitBtn3);
    EXPECT_FALSE(Form5->Image2->Visible());
    EXPECT_TRUE(Tangram.MovesEnabled);
    EXPECT_FALSE(Tangram.ScatterOnPaint);
    Click(Form5->BitBtn3); // again, without a hint before it
    EXPECT_TRUE(Tangram.MovesEnabled);
}

TEST_F(TangramTest, NewGamePictureDealsAndDrawsANewLayoutEvenWhileFrozen)
{
    LaySeparately();
    Tangram.PieceAngle[2] = 405;
    Tangram.MovesEnabled = false;
    const TPoint old = Inside(7);
    QTest::mouseClick(Widget(Form5), Qt::LeftButton, {}, QPoint(700, 560));
    EXPECT_EQ(Tangram.PieceAngle[2], 270);
    EXPECT_FALSE(Tangram.MovesEnabled);
    EXPECT_FALSE(Tangram.ScatterOnPaint);
    EXPECT_EQ(Pixel(Inside(5)), clMaroon);
    if (Pixel(old) != clNavy) { // unless the new layout lies there too
        EXPECT_EQ(Pixel(old), Ground);
    }
}

TEST_F(TangramTest, TwoDealsWithinOneMillisecondAreTheSame)
{
    static std::int64_t now = 1'700'000'000'123'000'000;
    ClockNanoseconds = [] { return now; };
    ScatterPieces();
    const TTangramState first = Tangram;
    Random(100); // whatever was drawn in between
    ScatterPieces();
    const TTangramState second = Tangram;
    now += 1'000'000;
    ScatterPieces();
    EXPECT_EQ(first.PieceX, second.PieceX);
    EXPECT_EQ(first.PieceY, second.PieceY);
    EXPECT_NE(first.PieceX, Tangram.PieceX);
}

TEST_F(TangramTest, RadioButtonsChooseTheFigureAsOneGreenGroupOfSmallMarks)
{
    for (int f = 1; f <= FigureCount; ++f) {
        EXPECT_EQ(Widget(Form5->RadioButtons[static_cast<std::size_t>(f - 1)])->size(),
                  QSize(17, 17));
    }
    EXPECT_EQ(Widget(Form5->RadioButtons[7])->pos(), QPoint(792, 440));
    EXPECT_EQ(Widget(Form5->RadioButtons[3])->palette().color(QPalette::Window), QColor(0, 128, 0));
    LaySeparately();
    const TTangramState before = Tangram;
    Click(Form5->RadioButtons[4]);
    Click(Form5->RadioButtons[11]);
    EXPECT_EQ(Tangram.SelectedFigure, 12);
    EXPECT_FALSE(Form5->RadioButtons[4]->Checked());
    EXPECT_EQ(Tangram.PieceX, before.PieceX);
}

// The pixels of one colour in a picture, and what can be told of their shape.
struct Region
{
    std::vector<QPoint> Points;
    QRect Bounds;
};

Region PixelsOf(const QImage& picture, QRgb colour)
{
    Region region;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if ((picture.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK)) {
                region.Points.emplace_back(x, y);
                region.Bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return region;
}

// The pixels reached from the first point through 4-neighbours for which inside holds.
template <class Inside> int Reached(const QImage& picture, std::vector<QPoint> seeds, Inside inside)
{
    std::vector<bool> seen(static_cast<std::size_t>(picture.width() * picture.height()));
    int count = 0;
    while (!seeds.empty()) {
        const QPoint p = seeds.back();
        seeds.pop_back();
        const auto i = static_cast<std::size_t>(p.y() * picture.width() + p.x());
        if (!picture.valid(p) || seen[i] || !inside(p)) {
            continue;
        }
        seen[i] = true;
        ++count;
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            seeds.push_back(p + step);
        }
    }
    return count;
}

QRgb Rgb(TColor colour)
{
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// A radio button's place in the pictures, which stand where the first button does.
QRect DotIn(int figure)
{
    const TPoint at = RadioButtonPlaces[static_cast<std::size_t>(figure - 1)];
    return QRect(at.X - FigurePicturesAt.X, at.Y - FigurePicturesAt.Y, 17, 17);
}

double Distance(QPointF from, const Region& region)
{
    double nearest = 1e9;
    for (const QPoint& p : region.Points) {
        nearest = std::min(nearest, std::hypot(p.x() + 0.5 - from.x(), p.y() + 0.5 - from.y()));
    }
    return nearest;
}

TEST_F(TangramTest, EverySilhouetteStandsBesideItsOwnDotAtOneScaleAsOneSolidShape)
{
    const QImage& picture = Picture(Form5->Image1);
    ASSERT_EQ(picture.size(), QSize(SilhouettesSize.Width, SilhouettesSize.Height));
    std::vector<Region> figures;
    figures.reserve(SilhouetteColours.size());
    for (const TColor colour : SilhouetteColours) {
        figures.push_back(PixelsOf(picture, Rgb(colour)));
    }
    const auto isFigure = [&](QPoint p) {
        const QRgb pixel = picture.pixel(p) & RGB_MASK;
        return std::any_of(SilhouetteColours.begin(), SilhouetteColours.end(),
                           [&](TColor c) { return (Rgb(c) & RGB_MASK) == pixel; });
    };
    int smallest = picture.width() * picture.height(), largest = 0;
    for (int f = 1; f <= FigureCount; ++f) {
        const Region& figure = figures[static_cast<std::size_t>(f - 1)];
        ASSERT_FALSE(figure.Points.empty()) << "figure " << f;
        // One shape: no piece hangs on by a tip, no seam cuts it apart.
        const QRgb colour = Rgb(SilhouetteColours[static_cast<std::size_t>(f - 1)]) & RGB_MASK;
        EXPECT_EQ(Reached(picture, {figure.Points.front()},
                          [&](QPoint p) { return (picture.pixel(p) & RGB_MASK) == colour; }),
                  static_cast<int>(figure.Points.size()))
            << "figure " << f;
        const int area = figure.Bounds.width() * figure.Bounds.height();
        smallest = std::min(smallest, area);
        largest = std::max(largest, area);

        // The dot's nearest figure is its own, by a margin the eye sees.
        const QPointF dot = QRectF(DotIn(f)).center();
        const double own = Distance(dot, figure);
        for (int g = 1; g <= FigureCount; ++g) {
            if (g != f) {
                EXPECT_GE(Distance(dot, figures[static_cast<std::size_t>(g - 1)]), own + 10)
                    << "dot " << f << " lies near figure " << g;
            }
        }
    }
    EXPECT_LE(largest, 2 * smallest);
    // Every pixel that is not a figure's own colour is open ground, reached from the border.
    std::vector<QPoint> border;
    for (int x = 0; x < picture.width(); ++x) {
        border.insert(border.end(), {QPoint(x, 0), QPoint(x, picture.height() - 1)});
    }
    for (int y = 0; y < picture.height(); ++y) {
        border.insert(border.end(), {QPoint(0, y), QPoint(picture.width() - 1, y)});
    }
    int solid = 0;
    for (const Region& figure : figures) {
        solid += static_cast<int>(figure.Points.size());
    }
    EXPECT_EQ(Reached(picture, border, [&](QPoint p) { return !isFigure(p); }),
              picture.width() * picture.height() - solid);
}

// The radio buttons' squares are the window's green: on the white of the solutions the art
// draws that green around each, so no square shows.
TEST_F(TangramTest, TheSolutionsCarryTheDotsGreenSoNoSquareShowsAroundThem)
{
    const QImage& picture = Picture(Form5->Image2);
    ASSERT_EQ(picture.size(), QSize(SolutionsSize.Width, SolutionsSize.Height));
    for (int f = 1; f <= FigureCount; ++f) {
        const QRect dot = DotIn(f);
        const QRect ring = dot.adjusted(-1, -1, 1, 1);
        for (int y = ring.top(); y <= ring.bottom(); ++y) {
            for (int x = ring.left(); x <= ring.right(); ++x) {
                const bool onRing = !dot.contains(x, y);
                const bool corner =
                    (x == dot.left() || x == dot.right()) && (y == dot.top() || y == dot.bottom());
                if ((onRing || corner) && picture.valid(x, y)) {
                    EXPECT_EQ(picture.pixel(x, y) & RGB_MASK, Rgb(clGreen) & RGB_MASK)
                        << "dot " << f << " at " << x << ", " << y;
                }
            }
        }
    }
}

TColor ColourOf(QRgb pixel)
{
    return RGBColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// No face of a button shows around its bar, the window shows at its rounded corners, and its
// cream rim parts it from the window.
TEST_F(TangramTest, TheButtonsBarsFillTheirButtonsAndStandOutFromTheWindow)
{
    const QImage shown = Widget(Form5)->grab().toImage();
    for (TBitBtn* button : {Form5->BitBtn1, Form5->BitBtn2, Form5->BitBtn3}) {
        const QRect r = Widget(button)->geometry();
        const QImage bar = shown.copy(r);
        EXPECT_EQ(ColourOf(bar.pixel(0, 0)), Ground);
        EXPECT_EQ(ColourOf(bar.pixel(0, bar.height() - 1)), Ground);
        int face = 0;
        for (int y = 0; y < bar.height(); ++y) {
            for (int x = 0; x < bar.width(); ++x) {
                face += ColourOf(bar.pixel(x, y)) == ColorToRGB(clBtnFace) ? 1 : 0;
            }
        }
        EXPECT_EQ(face, 0) << r.x() << ", " << r.y();
        const int w = bar.width(), h = bar.height();
        for (const QPoint rim :
             {QPoint(w / 2, 1), QPoint(w / 2, h - 2), QPoint(1, h / 2), QPoint(w - 2, h / 2)}) {
            EXPECT_GE(ContrastRatio(ColourOf(bar.pixel(rim)), Ground), 3.0)
                << r.x() << ", " << r.y() << " at " << rim.x() << ", " << rim.y();
        }
    }
}

// The chosen figure's mark is plain to see: far more ink than an empty mark, in its 17 pixels.
TEST_F(TangramTest, TheChosenRadioButtonCarriesABoldMark)
{
    const auto ink = [](TRadioButton* button) {
        const QImage mark = Widget(button)->grab().toImage();
        int dark = 0;
        for (int y = 0; y < mark.height(); ++y) {
            for (int x = 0; x < mark.width(); ++x) {
                dark += qGray(mark.pixel(x, y)) < 60 ? 1 : 0;
            }
        }
        return dark;
    };
    Click(Form5->RadioButtons[0]);
    const int chosen = ink(Form5->RadioButtons[0]);
    const int empty = ink(Form5->RadioButtons[1]);
    EXPECT_GE(chosen, 3 * empty);
}

TEST_F(TangramTest, CheckBeforeAnyFigureAsksForOneAndKeepsThePiecesWhereTheyLie)
{
    const TTangramState dealt = Tangram;
    const QImage shown = Surface(Form5).copy();
    {
        ModalAnswer answer("OK");
        Click(Form5->BitBtn1);
        ASSERT_EQ(answer.seen.size(), 1u);
        EXPECT_EQ(answer.seen[0].text, "В Ы Б Е Р И Т Е     С Н А Ч А Л А     Ф И Г У Р У.");
    }
    Settle();
    EXPECT_EQ(Tangram.PieceX, dealt.PieceX);
    EXPECT_EQ(Tangram.PieceY, dealt.PieceY);
    EXPECT_FALSE(Tangram.ScatterOnPaint);
    EXPECT_EQ(Surface(Form5), shown);
}

TEST_F(TangramTest, AFailedCheckIsSilent)
{
    LaySeparately();
    ModalAnswer answer("OK");
    Click(Form5->RadioButtons[0]); // a figure the pieces do not form
    Click(Form5->BitBtn1);
    EXPECT_EQ(answer.seen.size(), 0u);
    EXPECT_FALSE(Tangram.ScatterOnPaint);
}

TEST_F(TangramTest, ABuiltFigureIsCheeredAndTheUncoveredWindowShowsANewLayoutWhole)
{
    LaySeparately();
    Click(Form5->RadioButtons[8]);
    const TFigureRow& row = Figure(9);
    for (int n = 1; n <= PieceCount; ++n) {
        Tangram.PieceY[n] = TargetY(row, n) - 3;
        Tangram.PieceAngle[n] = TargetAngle(row, n);
    }
    Tangram.PieceAngle[7] += 45; // 13 points
    Form5->Invalidate();
    Settle();
    const TTangramState built = Tangram;
    {
        ModalAnswer answer("OK");
        Click(Form5->BitBtn1);
        ASSERT_EQ(answer.seen.size(), 1u);
        EXPECT_EQ(answer.seen[0].text, "У Р А!!!   У    В А С   П О Л У Ч И Л О С Ь !!!");
    }
    EXPECT_TRUE(Tangram.ScatterOnPaint);
    EXPECT_EQ(Tangram.PieceY, built.PieceY); // dealt by the repaint, not by the check
    Settle();
    EXPECT_NE(Tangram.PieceAngle, built.PieceAngle);
    EXPECT_EQ(Tangram.SelectedFigure, 9);
    EXPECT_TRUE(Form5->RadioButtons[8]->Checked());
    EXPECT_FALSE(Tangram.ScatterOnPaint);

    // The whole window shows the state: a full repaint of the same layout changes no pixel.
    const QImage shown = Surface(Form5).copy();
    Form5->Invalidate();
    Settle();
    EXPECT_EQ(Surface(Form5), shown);
}

TEST_F(TangramTest, ARepaintDealsOneLayoutPerRoundAndShowsItEverywhere)
{
    LaySeparately();
    const TTangramState before = Tangram;
    Tangram.ScatterOnPaint = true;
    Form5->InvalidateRect(Rect(600, 100, 640, 140));
    Settle();
    EXPECT_NE(Tangram.PieceX, before.PieceX);
    EXPECT_FALSE(Tangram.ScatterOnPaint);
    const QImage shown = Surface(Form5).copy();
    const TTangramState dealt = Tangram;
    // Windows passing over the board later, in part or whole, leave the round's pieces be.
    Form5->InvalidateRect(Rect(0, 100, 300, 400));
    Settle();
    Form5->Invalidate();
    Settle();
    EXPECT_EQ(Tangram.PieceX, dealt.PieceX);
    EXPECT_EQ(Tangram.PieceAngle, dealt.PieceAngle);
    EXPECT_EQ(Surface(Form5), shown);
}

TEST_F(TangramTest, OnlyTheExitPictureAsksForANewLayout)
{
    LaySeparately();
    Tangram.PieceAngle[1] = 405; // only a new layout brings it back to 180
    Widget(Form5)->close();
    EXPECT_FALSE(Tangram.ScatterOnPaint);
    Form5->Show();
    Settle();
    EXPECT_EQ(Tangram.PieceAngle[1], 405);
    EXPECT_EQ(Tangram.PieceX[2], 300);
    QTest::mouseClick(Widget(Form5), Qt::LeftButton, {}, QPoint(800, 660));
    EXPECT_FALSE(Widget(Form5)->isVisible());
    EXPECT_TRUE(Tangram.ScatterOnPaint);
    Form5->Show();
    Settle();
    EXPECT_EQ(Tangram.PieceAngle[1], 180);
    EXPECT_LE(Tangram.PieceX[2], 199);
}

TEST_F(TangramTest, ADragFrozenByTheHintResumesWhenThePiecesAreFreedAgain)
{
    LaySeparately();
    Press(Qt::LeftButton, Inside(3));
    Click(Form5->BitBtn2); // from the keyboard, say, with the left button still held
    Release(Qt::LeftButton, {250, 250});
    EXPECT_TRUE(Tangram.DragFlag[3]); // the release was ignored
    EXPECT_EQ(Tangram.PieceX[3], 100);

    Click(Form5->BitBtn3);
    Move({230, 380});
    EXPECT_EQ(Tangram.PieceX[3], 230);
    EXPECT_EQ(Tangram.PieceY[3], 380);
    EXPECT_EQ(Pixel(230, 375), clAqua);
    Release(Qt::LeftButton, {240, 380});
    EXPECT_EQ(Tangram.DragFlag, TPerPiece<bool>{});
    EXPECT_EQ(Tangram.PieceX[3], 240);
}

namespace {

// The game on a screen too small for the design: the window shrinks by one factor, and every
// press, read back into the design's pixels, finds the piece the window shows there.
class ScaledTangramTest : public TangramTest
{
protected:
    static constexpr double kScale = 0.7;
    void SetUp() override
    {
        application.SetDesktop({kScale, {}});
        TangramTest::SetUp();
    }
    static QPoint OnScreen(TPoint p) { return ScaledPoint({p.X, p.Y}, kScale); }
    static TPoint InDesign(QPoint onScreen)
    {
        const QPoint p = UnscaledPoint(onScreen, kScale);
        return {p.x(), p.y()};
    }
};

} // namespace

TEST_F(ScaledTangramTest, PressesTurnAndDragThePieceShownUnderTheMouse)
{
    LaySeparately();
    const QPoint turn = OnScreen(Inside(3));
    QTest::mousePress(Widget(Form5), Qt::RightButton, {}, turn);
    QTest::mouseRelease(Widget(Form5), Qt::RightButton, {}, turn);
    EXPECT_EQ(Tangram.PieceAngle[3], 45);
    EXPECT_EQ(Tangram.PieceX[3], InDesign(turn).X);
    EXPECT_EQ(Tangram.PieceY[3], InDesign(turn).Y);

    const QPoint from = OnScreen(Inside(6));
    const QPoint to = OnScreen({250, 380});
    QTest::mousePress(Widget(Form5), Qt::LeftButton, {}, from);
    EXPECT_TRUE(Tangram.DragFlag[6]);
    QTest::mouseMove(Widget(Form5), to);
    QTest::mouseRelease(Widget(Form5), Qt::LeftButton, {}, to);
    EXPECT_EQ(Tangram.PieceX[6], InDesign(to).X);
    EXPECT_EQ(Tangram.PieceY[6], InDesign(to).Y);
    EXPECT_EQ(Pixel(InDesign(to)), clBlue);
    EXPECT_EQ(Tangram.DragFlag, TPerPiece<bool>{});

    // A press on the background between pieces picks none.
    QTest::mousePress(Widget(Form5), Qt::LeftButton, {}, OnScreen({600, 300}));
    EXPECT_EQ(Tangram.DragFlag, TPerPiece<bool>{});
}
