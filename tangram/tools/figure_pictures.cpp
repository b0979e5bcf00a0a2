// Draws the twelve figures from the pieces' own outlines at the heights and angles of the
// figure table: the silhouettes (each figure in one flat colour on green) and the solutions
// (the pieces in their own colours on white), each figure beside its radio button. The
// pictures are only looked at, never read back, so they are drawn smooth.
#include "FigurePlaces.h"
#include "RawPicture.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

namespace {

// Where each figure goes in the picture: the largest box beside its radio button that keeps
// clear of every button (the buttons, 17 pixels square, stand at the boxes' corners).
constexpr std::array<TRect, FigureCount> Cells{{
    {19, 306, 118, 414},  // 1: left column, 4th
    {19, 186, 110, 302},  // 2: left column, 3rd
    {19, 90, 126, 182},   // 3: left column, 2nd
    {19, 2, 126, 86},     // 4: left column, 1st
    {130, 19, 213, 118},  // 5: middle column, 1st
    {130, 139, 213, 246}, // 6: middle column, 2nd
    {131, 250, 213, 342}, // 7: middle column, 3rd
    {139, 346, 213, 414}, // 8: middle column, 4th
    {215, 2, 294, 94},    // 9: right column, 1st
    {215, 98, 294, 206},  // 10: right column, 2nd
    {215, 210, 294, 302}, // 11: right column, 3rd
    {215, 306, 294, 414}, // 12: right column, 4th
}};

// The described colours, lightened where they would sink into the green.
constexpr std::array<TColor, FigureCount> SilhouetteColours{{
    RGBColor(255, 80, 70),   // red
    RGBColor(0, 255, 255),   // cyan
    RGBColor(255, 255, 0),   // yellow
    RGBColor(0, 255, 0),     // bright green
    RGBColor(170, 255, 170), // light green
    RGBColor(255, 200, 0),   // golden
    RGBColor(110, 190, 255), // azure, lightened
    RGBColor(255, 170, 200), // pink
    RGBColor(205, 205, 110), // dark olive, lightened
    RGBColor(225, 160, 100), // brown, lightened
    RGBColor(135, 160, 255), // blue, lightened
    RGBColor(255, 100, 255), // magenta, lightened
}};

QColor ToQColor(TColor colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

QPolygonF Polygon(std::span<const TPoint> outline)
{
    QPolygonF polygon;
    for (const TPoint& q : outline) {
        polygon << QPointF(q.X, q.Y);
    }
    return polygon;
}

// A picture under a painter whose pen and brush the figure drawing sets.
class TPainterSurface final : public TPieceSurface
{
public:
    explicit TPainterSurface(QPainter& painter) : painter_(painter) {}
    void Polygon(std::span<const TPoint> outline) override
    {
        painter_.drawPolygon(::Polygon(outline));
    }

private:
    QPainter& painter_;
};

QRectF FigureBounds(int figure)
{
    QRectF bounds;
    for (int p = 1; p <= PieceCount; ++p) {
        TOutlineBuffer buffer;
        bounds = bounds.united(Polygon(FigurePieceOutline(figure, p, buffer)).boundingRect());
    }
    return bounds;
}

// From full-size figure coordinates to its cell: as large as the cell allows, centred in it.
QTransform IntoCell(int figure)
{
    const TRect cell = Cells[static_cast<std::size_t>(figure - 1)];
    const QRectF bounds = FigureBounds(figure);
    const double scale = std::min(cell.Width() / bounds.width(), cell.Height() / bounds.height());
    const double left = cell.Left + (cell.Width() - scale * bounds.width()) / 2;
    const double top = cell.Top + (cell.Height() - scale * bounds.height()) / 2;
    return QTransform::fromTranslate(left, top)
        .scale(scale, scale)
        .translate(-bounds.left(), -bounds.top());
}

// On the board a piece is drawn with a one-pixel outline around its fill. The silhouettes'
// outline is wider, so that pieces the table's heights leave two pixels apart close up.
constexpr double PieceOutlineWidth = 1.0;
constexpr double SilhouetteOutlineWidth = 3.0;

// Drawn sharp at four times the size and scaled down, which smooths the edges and leaves no
// seam where two pieces of one colour meet.
constexpr int Oversampling = 4;

void DrawFigure(QPainter& painter, int figure, bool solution)
{
    painter.setTransform(IntoCell(figure) * QTransform::fromScale(Oversampling, Oversampling));
    TPainterSurface surface(painter);
    for (int p = 1; p <= PieceCount; ++p) {
        const QColor colour = ToQColor(
            solution ? PieceColor(p) : SilhouetteColours[static_cast<std::size_t>(figure - 1)]);
        const double outline = solution ? PieceOutlineWidth : SilhouetteOutlineWidth;
        painter.setPen(QPen(colour, outline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(colour);
        PaintFigurePiece(surface, figure, p);
    }
}

QImage Picture(TPictureSize size, TColor ground, bool solutions)
{
    QImage image(size.Width * Oversampling, size.Height * Oversampling, QImage::Format_RGB32);
    image.fill(ToQColor(ground));
    {
        QPainter painter(&image);
        for (int figure = 1; figure <= FigureCount; ++figure) {
            DrawFigure(painter, figure, solutions);
        }
    }
    return image.scaled(size.Width, size.Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: figure_pictures SILHOUETTES SOLUTIONS (.rgb32 or .png)\n");
        return 2;
    }
    if (!WritePicture(Picture(SilhouettesSize, clGreen, false), argv[1]) ||
        !WritePicture(Picture(SolutionsSize, clWhite, true), argv[2])) {
        std::fprintf(stderr, "figure_pictures: cannot write the pictures\n");
        return 1;
    }
    return 0;
}
