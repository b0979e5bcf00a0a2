#include "FigurePlaces.h"

// Found by tools/place_figures (figure 5 with "5:1=70,6=104,3=20" pinned, so that the head
// lies at the upper right): the pieces touch and do not overlap.
const std::array<TPerPiece<std::int32_t>, FigureCount> FigureX{{
    {{{120, 152, 35, 194, 135, 46, 0}}},    // 1
    {{{189, 140, 35, 99, 188, 63, 39}}},    // 2
    {{{170, 49, 122, 66, 94, 109, 97}}},    // 3
    {{{149, 152, 237, 80, 81, 201, 33}}},   // 4
    {{{122, 121, 72, 25, 124, 156, 171}}},  // 5
    {{{141, 70, 110, 160, 125, 123, 220}}}, // 6
    {{{73, 70, 87, 62, 80, 88, 64}}},       // 7
    {{{82, 122, 95, 25, 94, 65, 131}}},     // 8
    {{{109, 119, 259, 224, 48, 45, 189}}},  // 9
    {{{92, 209, 43, 35, 194, 176, 219}}},   // 10
    {{{70, 97, 59, 128, 49, 113, 39}}},     // 11
    {{{50, 94, 25, 106, 119, 91, 130}}},    // 12
}};

std::span<const TPoint> FigurePieceOutline(int figure, int piece, std::span<TPoint> points)
{
    const TFigureRow& row = Figure(figure);
    constexpr int squareSide = 49; // as every new layout sets it
    return PieceOutline(PieceTable[piece].Shape,
                        FigureX[static_cast<std::size_t>(figure - 1)][piece], TargetY(row, piece),
                        TargetAngle(row, piece), squareSide, points);
}
