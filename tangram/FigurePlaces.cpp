#include "FigurePlaces.h"

// Found by tools/place_figures: the pieces touch and do not overlap.
const std::array<TPerPiece<std::int32_t>, FigureCount> FigureX{{
    {{{85, 49, 123, 191, 132, 241, 98}}},
    {{{149, 100, 216, 67, 100, 233, 0}}},
    {{{186, 49, 122, 236, 262, 120, 97}}},
    {{{103, 103, 261, 208, 174, 155, 33}}},
    {{{70, 161, 77, 135, 164, 105, 47}}},
    {{{214, 285, 299, 349, 48, 63, 160}}},
    {{{70, 73, 120, 94, 92, 120, 96}}},
    {{{185, 70, 101, 224, 42, 304, 234}}},
    {{{130, 140, 35, 70, 211, 88, 292}}},
    {{{189, 70, 207, 105, 219, 36, 235}}},
    {{{114, 132, 35, 104, 182, 147, 172}}},
    {{{70, 70, 164, 114, 139, 67, 150}}},
}};

std::span<const TPoint> FigurePieceOutline(int figure, int piece, std::span<TPoint> points)
{
    const TFigureRow& row = Figure(figure);
    constexpr int squareSide = 49; // as every new layout sets it
    return PieceOutline(PieceTable[piece].Shape,
                        FigureX[static_cast<std::size_t>(figure - 1)][piece], TargetY(row, piece),
                        TargetAngle(row, piece), squareSide, points);
}
