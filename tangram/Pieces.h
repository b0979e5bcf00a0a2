#pragma once
// The seven tangram pieces: what they are, the state the game keeps between window events,
// the outline of a piece at its anchor and angle, and the dealing of a new layout. Pure C++:
// only the plain point and colour values of the base library are used.

#include "Colors.h"
#include "Rtl.h"
#include "Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

constexpr int PieceCount = 7;

// A value per piece, numbered 1 to 7 as the game counts them.
template <class T> struct TPerPiece
{
    std::array<T, PieceCount> Items{};
    constexpr T& operator[](int n) { return Items[static_cast<std::size_t>(n - 1)]; }
    constexpr const T& operator[](int n) const { return Items[static_cast<std::size_t>(n - 1)]; }
    friend bool operator==(const TPerPiece&, const TPerPiece&) = default;
};

enum class TShape
{
    LargeTriangle,
    SmallTriangle,
    MediumTriangle,
    Square,
    Parallelogram
};

struct TPiece
{
    TShape Shape;
    TColor Color;
    std::int32_t StartAngle;
};

inline constexpr TPerPiece<TPiece> PieceTable{{{
    {TShape::LargeTriangle, clRed, 180},
    {TShape::LargeTriangle, clGreen, 270},
    {TShape::SmallTriangle, clAqua, 0},
    {TShape::SmallTriangle, clYellow, 90},
    {TShape::MediumTriangle, clMaroon, 225},
    {TShape::Square, clBlue, 0},
    {TShape::Parallelogram, clNavy, 0},
}}};

constexpr TColor PieceColor(int n)
{
    return PieceTable[n].Color;
}

// What the tangram keeps between events; anchors in client pixels, angles in degrees counted
// counter-clockwise and never reduced modulo 360.
struct TTangramState
{
    TPerPiece<std::int32_t> PieceX;
    TPerPiece<std::int32_t> PieceY;
    TPerPiece<std::int32_t> PieceAngle;
    TPerPiece<bool> DragFlag;
    bool MovesEnabled = true;
    bool ScatterOnPaint = true;
    std::int32_t SelectedFigure = 0;
    std::int32_t SquareSide = 0;
};

// The square's side as every new layout sets it: the square root of 70 squared twice (the large
// triangle's hypotenuse squared), halved and truncated.
constexpr std::int32_t DealtSquareSide = 49;
static_assert(4 * DealtSquareSide * DealtSquareSide <= 9800 &&
              9800 < 4 * (DealtSquareSide + 1) * (DealtSquareSide + 1));

// 4 points for a triangle, 5 for the square and the parallelogram, the last a copy of the first.
constexpr std::size_t OutlineSize(TShape shape)
{
    return shape == TShape::Square || shape == TShape::Parallelogram ? 5 : 4;
}
using TOutlineBuffer = std::array<TPoint, 5>;

// The closed outline of a shape anchored at (x, y) and turned by angle degrees, written into
// points (at least OutlineSize(shape) long); returns the part written. The square's size comes
// from squareSide.
std::span<const TPoint> PieceOutline(TShape shape, int x, int y, int angle, int squareSide,
                                     std::span<TPoint> points);

// What a piece is painted on: the window's canvas, or a picture of the figures.
class TPieceSurface
{
public:
    virtual ~TPieceSurface() = default;
    // Fills a closed outline and draws its edges, both in the surface's current colour.
    virtual void Polygon(std::span<const TPoint> outline) = 0;
};

// A shape anchored at (x, y) and turned by angle degrees, in the surface's current colour. The
// outline is built in buffer, so painting allocates nothing.
void PaintPiece(TPieceSurface& surface, TShape shape, int x, int y, int angle, int squareSide,
                std::span<TPoint> buffer);

// A new layout along the diagonal: piece i anchored in (50i..50i+99, 50i..50i+99), start
// angles, the square's side. Leaves the flags and the chosen figure alone.
// The window reseeds the generator from the time of day first.
void ScatterPieces(TTangramState& state, const TRandomDraw& random);
