// Draws the twelve figures from the pieces' own outlines at the heights and angles of the
// figure table: the silhouettes (each figure in one flat colour on green) and the solutions
// (the pieces in their own colours on white), each figure beside its radio button.
#include "Canvas.h"
#include "FigurePlaces.h"
#include "RawPicture.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Where each figure goes in the picture: the box it is fitted into, beside its radio button.
constexpr std::array<TRect, FigureCount> Cells{{
    {20, 306, 106, 414},  // 1: left column, 4th
    {20, 186, 106, 300},  // 2: left column, 3rd
    {20, 90, 106, 180},   // 3: left column, 2nd
    {20, 2, 106, 84},     // 4: left column, 1st
    {148, 2, 212, 116},   // 5: middle column, 1st
    {148, 122, 212, 244}, // 6: middle column, 2nd
    {132, 250, 212, 340}, // 7: middle column, 3rd
    {140, 344, 212, 414}, // 8: middle column, 4th
    {214, 2, 294, 92},    // 9: right column, 1st
    {214, 98, 294, 204},  // 10: right column, 2nd
    {214, 210, 294, 300}, // 11: right column, 3rd
    {214, 306, 294, 414}, // 12: right column, 4th
}};

constexpr std::array<TColor, FigureCount> SilhouetteColours{{
    RGBColor(255, 0, 0),     // red
    RGBColor(0, 255, 255),   // cyan
    RGBColor(255, 255, 0),   // yellow
    RGBColor(0, 255, 0),     // bright green
    RGBColor(144, 238, 144), // light green
    RGBColor(255, 200, 0),   // golden
    RGBColor(0, 127, 255),   // azure
    RGBColor(255, 160, 190), // pink
    RGBColor(85, 107, 47),   // dark olive
    RGBColor(150, 75, 20),   // brown
    RGBColor(0, 0, 255),     // blue
    RGBColor(255, 0, 255),   // magenta
}};

struct TBox
{
    int Left = 1 << 20, Top = 1 << 20, Right = -(1 << 20), Bottom = -(1 << 20);
};

TBox FigureBox(int figure)
{
    TBox box;
    for (int p = 1; p <= PieceCount; ++p) {
        TOutlineBuffer buffer;
        for (const TPoint& q : FigurePieceOutline(figure, p, buffer)) {
            box = {std::min(box.Left, q.X), std::min(box.Top, q.Y), std::max(box.Right, q.X),
                   std::max(box.Bottom, q.Y)};
        }
    }
    return box;
}

// Each figure scaled to fit its cell, centred in it.
void DrawFigures(TCanvas& canvas, bool solutions)
{
    for (int figure = 1; figure <= FigureCount; ++figure) {
        const TRect cell = Cells[static_cast<std::size_t>(figure - 1)];
        const TBox box = FigureBox(figure);
        const double scale = std::min({double(cell.Width()) / (box.Right - box.Left),
                                       double(cell.Height()) / (box.Bottom - box.Top), 0.5});
        const double left = cell.Left + (cell.Width() - scale * (box.Right - box.Left)) / 2;
        const double top = cell.Top + (cell.Height() - scale * (box.Bottom - box.Top)) / 2;
        for (int p = 1; p <= PieceCount; ++p) {
            TOutlineBuffer buffer;
            std::vector<TPoint> points;
            for (const TPoint& q : FigurePieceOutline(figure, p, buffer)) {
                points.push_back({static_cast<int>(std::lround(left + scale * (q.X - box.Left))),
                                  static_cast<int>(std::lround(top + scale * (q.Y - box.Top)))});
            }
            const TColor colour =
                solutions ? PieceColor(p) : SilhouetteColours[static_cast<std::size_t>(figure - 1)];
            canvas.Brush.Color = colour;
            canvas.Pen.Color = colour;
            canvas.Polygon(points);
        }
    }
}

QImage Picture(int width, int height, TColor ground, bool solutions)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(GetRValue(ground), GetGValue(ground), GetBValue(ground)));
    TCanvas canvas([&image]() -> QImage& { return image; }, nullptr);
    DrawFigures(canvas, solutions);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: figure_pictures SILHOUETTES SOLUTIONS (.rgb32 or .png)\n");
        return 2;
    }
    if (!WritePicture(Picture(317, 416, clGreen, false), argv[1]) ||
        !WritePicture(Picture(317, 422, clWhite, true), argv[2])) {
        std::fprintf(stderr, "figure_pictures: cannot write the pictures\n");
        return 1;
    }
    return 0;
}
