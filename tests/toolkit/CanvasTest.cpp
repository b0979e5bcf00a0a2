/*
 * Draws on the canvas of a 120 x 100 form painted green and reads the pixels back. Two helpers
 * scan the whole area: one finds the rectangle that holds everything not green, the other collects
 * the distinct colours. With them the tests check the exact edges of shapes, the absence of
 * blended colours, and that drawing a shape again in green removes it completely.
 */
#include "Forms.h"
#include "QtAccess.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Smallest rectangle holding every pixel that is not the background, right and bottom excluded.
TRect Extent(const TCanvas& canvas, int width, int height, TColor background)
{
    // Starts inside out, so that the first pixel found sets all four sides: one at (10, 20) gives
    // 10, 20, 11, 21. If nothing was drawn, the result stays at width, height, -1, -1 and equals
    // no real rectangle.
    TRect r{width, height, -1, -1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (canvas.Pixels(x, y) != background) {
                r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1),
                     std::max(r.Bottom, y + 1)};
            }
        }
    }
    return r;
}

// A single stray or blended pixel is enough to add an entry, so comparing the set with the
// expected colours checks the entire area at once.
std::set<TColor> Colours(const TCanvas& canvas, int width, int height)
{
    std::set<TColor> seen;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seen.insert(canvas.Pixels(x, y));
        }
    }
    return seen;
}

class CanvasTest : public ::testing::Test
{
protected:
    void SetUp() override { form.SetColor(clGreen); }
    // The order of these members matters: the form needs the application, and the reference is
    // bound to the form's canvas, so each must be declared after the one it uses.
    TApplication application{"karunia"};
    TForm form{120, 100};
    TCanvas& canvas = *form.Canvas;
};

} // namespace

TEST_F(CanvasTest, StartsAsTheFormColourWithTheDefaultPenAndBrush)
{
    EXPECT_EQ(canvas.Pixels(0, 0), clGreen);
    EXPECT_EQ(canvas.Pen.Color, clBlack);
    EXPECT_EQ(canvas.Pen.Style, psSolid);
    EXPECT_EQ(canvas.Brush.Color, clWhite);
}

TEST_F(CanvasTest, RectangleCoversTheLeftAndTopEdgesButNotTheRightAndBottom)
{
    canvas.Pen.Color = clRed;
    canvas.Brush.Color = clBlue;
    canvas.Rectangle(10, 20, 40, 25);
    // Right and bottom are excluded, so the outline's last column is 39 and its last row 24.
    EXPECT_EQ(Extent(canvas, 120, 100, clGreen), Rect(10, 20, 40, 25));
    EXPECT_EQ(canvas.Pixels(10, 20), clRed);
    EXPECT_EQ(canvas.Pixels(39, 24), clRed);
    EXPECT_EQ(canvas.Pixels(11, 21), clBlue);
    EXPECT_EQ(canvas.Pixels(38, 23), clBlue);
    EXPECT_EQ(canvas.Pixels(40, 24), clGreen);
    EXPECT_EQ(canvas.Pixels(39, 25), clGreen);
}

TEST_F(CanvasTest, EllipseKeepsToItsBoxAndTouchesEachEdge)
{
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clYellow;
    canvas.Ellipse(10, 10, 40, 40);
    EXPECT_EQ(Extent(canvas, 120, 100, clGreen), Rect(10, 10, 40, 40));
    EXPECT_EQ(canvas.Pixels(25, 25), clYellow);
    EXPECT_EQ(canvas.Pixels(10, 10), clGreen); // a corner of the box lies outside the circle
    canvas.Ellipse(50, 50, 52, 53);            // an eye of the face: 2 x 3
    // The extent now spans both shapes. The small one fills columns 50 and 51 and rows 50 to 52,
    // which moves the right and bottom to 52 and 53.
    EXPECT_EQ(Extent(canvas, 120, 100, clGreen), Rect(10, 10, 52, 53));
}

TEST_F(CanvasTest, DrawsOnlyExactColoursWithoutBlending)
{
    canvas.Pen.Color = clNavy;
    canvas.Brush.Color = clMaroon;
    // Slanting and curved edges are where smoothing would mix pen, brush and background into
    // further colours. The first point is repeated at the end to close the outline.
    const TPoint triangle[] = {{5, 5}, {90, 20}, {30, 80}, {5, 5}};
    canvas.Polygon(triangle);
    canvas.Ellipse(60, 40, 110, 95);
    canvas.Arc(0, 0, 50, 50, 0, 40, 50, 40);
    EXPECT_EQ(Colours(canvas, 120, 100), (std::set<TColor>{clGreen, clNavy, clMaroon}));
}

TEST_F(CanvasTest, RedrawingAShapeInTheFormColourErasesExactlyIt)
{
    struct Shape
    {
        const char* name;
        void (*draw)(TCanvas&);
    };
    const Shape shapes[] = {
        {"ellipse", [](TCanvas& c) { c.Ellipse(7, 9, 37, 39); }},
        {"rectangle", [](TCanvas& c) { c.Rectangle(50, 420 - 400, 100, 25); }},
        {"polygon",
         [](TCanvas& c) {
             const TPoint p[] = {{60, 60}, {109, 11}, {109, 95}, {60, 60}};
             c.Polygon(p);
         }},
        {"dotted ring",
         [](TCanvas& c) {
             c.Pen.Style = psDot;
             c.Ellipse(2, 2, 98, 98);
             c.Pen.Style = psSolid;
         }},
    };
    for (const auto& shape : shapes) {
        canvas.Pen.Color = clBlack;
        canvas.Brush.Color = clYellow;
        shape.draw(canvas);
        // Without this check a shape that drew nothing would pass the erasing test below.
        ASSERT_NE(Colours(canvas, 120, 100).size(), 1u) << shape.name;
        canvas.Pen.Color = clGreen;
        canvas.Brush.Color = clGreen;
        // The same call must cover the same pixels again; one that it missed would stay black or
        // yellow and show up in the set.
        shape.draw(canvas);
        EXPECT_EQ(Colours(canvas, 120, 100), std::set<TColor>{clGreen}) << shape.name;
    }
}

TEST_F(CanvasTest, DottedPenAlternatesPenAndBrushColoursAlongTheOutline)
{
    canvas.Pen.Style = psDot;
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(0, 0, 120, 10);
    int black = 0;
    int white = 0;
    for (int x = 0; x < 120; ++x) {
        (canvas.Pixels(x, 0) == clBlack ? black : white) += 1;
        ASSERT_TRUE(canvas.Pixels(x, 0) == clBlack || canvas.Pixels(x, 0) == clWhite);
    }
    // Asks for more than a third of the 120 pixels in each colour, without fixing the length of
    // the dots. A solid line would have no white at all.
    EXPECT_GT(black, 40);
    EXPECT_GT(white, 40);
}

TEST_F(CanvasTest, ArcRunsCounterClockwiseFromTheFirstRayToTheSecond)
{
    // The smile: from the lower left to the lower right, through the bottom.
    canvas.Pen.Color = clBlack;
    // The box has its centre at (15, 15). The last two points only give the directions of rays
    // from there and needn't lie on the circle.
    canvas.Arc(4, 4, 26, 26, 0, 20, 30, 20);
    const TRect smile = Extent(canvas, 120, 100, clGreen);
    // The rays meet the circle at about 15 + 11 x 5 / 15.8 = 18.5, so this bound leaves a little
    // room for rounding.
    EXPECT_GE(smile.Top, 15 + 2);
    EXPECT_EQ(smile.Bottom, 26);
    EXPECT_EQ(canvas.Pixels(15, 25), clBlack);
    // The other way round it is the upper part.
    canvas.Pen.Color = clRed;
    canvas.Arc(4, 4, 26, 26, 30, 20, 0, 20);
    EXPECT_EQ(canvas.Pixels(15, 4), clRed);
    // The lower arc is still black, so the second arc didn't run through the bottom as well.
    EXPECT_EQ(canvas.Pixels(15, 25), clBlack);
}

TEST_F(CanvasTest, CopyRectCopiesPixelsFromAnotherCanvas)
{
    TForm source(40, 40);
    source.SetColor(clBlue);
    source.Canvas->Brush.Color = clYellow;
    source.Canvas->Pen.Color = clYellow;
    source.Canvas->Rectangle(10, 10, 20, 20);
    // Shifts everything by 45 in both directions: the yellow square at 10 to 19 lands on 55 to 64,
    // with the source's blue around it. The copy ends at 69, so (70, 70) keeps the form's green.
    canvas.CopyRect(Bounds(50, 50, 20, 20), *source.Canvas, Bounds(5, 5, 20, 20));
    EXPECT_EQ(canvas.Pixels(54, 54), clBlue);
    EXPECT_EQ(canvas.Pixels(55, 55), clYellow);
    EXPECT_EQ(canvas.Pixels(64, 64), clYellow);
    EXPECT_EQ(canvas.Pixels(65, 65), clBlue);
    EXPECT_EQ(canvas.Pixels(70, 70), clGreen);
}

TEST_F(CanvasTest, PixelsOutsideThePictureAreInvalid)
{
    // The last valid pixel is (119, 99); one step beyond an edge gives -1, not the colour of the
    // nearest pixel.
    EXPECT_EQ(canvas.Pixels(-1, 0), -1);
    EXPECT_EQ(canvas.Pixels(120, 0), -1);
    EXPECT_EQ(canvas.Pixels(0, 100), -1);
}
