/*
 * Turns a shape, anchor and angle into a closed pixel outline, paints it through a surface, and
 * deals new layouts into the state. Each vertex is a direction and a distance from the anchor,
 * rounded only when it is placed. Outlines live in the caller's buffer, so the next one built
 * there overwrites the last.
 */
#include "Pieces.h"

#include "Rtl.h"

#include <cmath>
#include <numbers>

namespace {

struct TVertex
{
    int Direction;
    int Radius;
};

// The offset of one vertex before rounding, with the operations in the order the outlines are
// defined by, in extended precision.
struct TOffset
{
    long double Dx;
    long double Dy;
};

long double Theta(int direction)
{
    return static_cast<long double>(2 * direction) * std::numbers::pi_v<long double> / 360;
}

// The anchor is the middle of the hypotenuse: the vertices at angle, angle + 90 and angle + 180
// lie equally far from it.
TOffset TriangleOffset(TShape shape, int direction)
{
    const long double theta = Theta(direction);
    const long double c = std::cos(theta) * 70;
    const long double s = std::sin(theta) * 70;
    switch (shape) {
    case TShape::SmallTriangle:
        return {c / 2, s / 2};
    case TShape::MediumTriangle:
        return {c / 1.45L, s / 1.45L};
    default:
        return {c, s};
    }
}

TOffset SquareOffset(int direction, int squareSide)
{
    const long double theta = Theta(direction);
    return {std::cos(theta) * squareSide / 1.4L, std::sin(theta) * squareSide / 1.4L};
}

TOffset ParallelogramOffset(TVertex vertex)
{
    const long double theta = Theta(vertex.Direction);
    return {std::cos(theta) * vertex.Radius, std::sin(theta) * vertex.Radius};
}

TPoint Place(int x, int y, TOffset offset)
{
    // Only the offset is rounded, so an outline keeps its form at every anchor. y is subtracted
    // because it grows downward while angles run counter-clockwise.
    return {x + static_cast<int>(Round(offset.Dx)), y - static_cast<int>(Round(offset.Dy))};
}

} // namespace

std::span<const TPoint> PieceOutline(TShape shape, int x, int y, int angle, int squareSide,
                                     std::span<TPoint> points)
{
    const std::size_t size = OutlineSize(shape);
    switch (shape) {
    case TShape::Square:
        for (std::size_t i = 0; i < 4; ++i) {
            points[i] = Place(x, y, SquareOffset(angle + 90 * static_cast<int>(i), squareSide));
        }
        break;
    case TShape::Parallelogram: {
        // Radius 0 makes the anchor itself a corner. At angle 0 the other offsets round to (70,
        // 0), (101, 33) and (33, 33).
        const std::array<TVertex, 4> vertices{
            {{0, 0}, {angle, 70}, {angle + 18, 106}, {angle + 45, 46}}};
        for (std::size_t i = 0; i < 4; ++i) {
            points[i] = Place(x, y, ParallelogramOffset(vertices[i]));
        }
        break;
    }
    default:
        for (std::size_t i = 0; i < 3; ++i) {
            points[i] = Place(x, y, TriangleOffset(shape, angle + 90 * static_cast<int>(i)));
        }
        break;
    }
    points[size - 1] = points[0];
    return points.first(size);
}

void PaintPiece(TPieceSurface& surface, TShape shape, int x, int y, int angle, int squareSide,
                std::span<TPoint> buffer)
{
    surface.Polygon(PieceOutline(shape, x, y, angle, squareSide, buffer));
}

void ScatterPieces(TTangramState& state, const TRandomDraw& random)
{
    for (int i = 1; i <= PieceCount; ++i) {
        state.PieceX[i] = 50 * i + random(100);
        state.PieceY[i] = 50 * i + random(100);
    }
    for (int i = 1; i <= PieceCount; ++i) {
        state.PieceAngle[i] = PieceTable[i].StartAngle;
    }
    // The square's vertices scale with this; at 0 they would all fall on its anchor.
    state.SquareSide = DealtSquareSide;
}
