// Draws the twelve figures from the pieces' own outlines at the heights and angles of the
// figure table: the silhouettes (each figure in one flat colour on green) and the solutions
// (the pieces in their own colours on white), each figure beside its radio button. The
// pictures are only looked at, never read back, so they are drawn smooth.
#include "FigurePlaces.h"
#include "RawPicture.h"
#include "qt/QtTypes.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

namespace {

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

// From full-size figure coordinates to its place in the pictures.
QTransform IntoPlace(int figure)
{
    const TPoint place = FigurePicturePlaces[static_cast<std::size_t>(figure - 1)];
    const QRectF bounds = FigureBounds(figure);
    return QTransform::fromTranslate(place.X, place.Y)
        .scale(FigurePictureScale, FigurePictureScale)
        .translate(-bounds.left(), -bounds.top());
}

// On the board a piece is drawn with a one-pixel outline around its fill. The silhouettes'
// outline is a pixel wide on each side of the edges at the pictures' size, so that pieces the
// table's heights leave apart close up and pieces that meet at a tip join in a solid neck.
constexpr double PieceOutlineWidth = 1.0;
constexpr double SilhouetteOutlineWidth = 2.0 / FigurePictureScale;

// Drawn sharp at four times the size and scaled down, which smooths the edges and leaves no
// seam where two pieces of one colour meet.
constexpr int Oversampling = 4;

void DrawFigure(QPainter& painter, int figure, bool solution)
{
    painter.setTransform(IntoPlace(figure) * QTransform::fromScale(Oversampling, Oversampling));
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

// On the white of the solutions the radio buttons' green ground stands as a disc around each.
constexpr double DotDiscRadius = 14;

void DrawDotDiscs(QPainter& painter)
{
    painter.setTransform(QTransform::fromScale(Oversampling, Oversampling));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(clGreen));
    for (const TPoint& dot : RadioButtonPlaces) {
        painter.drawEllipse(
            QPointF(dot.X - FigurePicturesAt.X + 8.5, dot.Y - FigurePicturesAt.Y + 8.5),
            DotDiscRadius, DotDiscRadius);
    }
}

QImage Picture(TPictureSize size, TColor ground, bool solutions)
{
    QImage image(size.Width * Oversampling, size.Height * Oversampling, QImage::Format_RGB32);
    image.fill(ToQColor(ground));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (solutions) {
            DrawDotDiscs(painter);
        }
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
