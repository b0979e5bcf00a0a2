#include "FigurePlaces.h"

// Placed by hand so that each figure looks like what it shows: every piece lies against another
// along an edge, or, where the table's heights leave two pieces no edges to share, at a corner;
// no two overlap.
const std::array<TPerPiece<std::int32_t>, FigureCount> FigureX{{
    {{{215, 117, 34, 140, 229, 289, 0}}},   // 1: a pistol
    {{{49, 98, 58, 131, 145, 168, 63}}},    // 2: a jug
    {{{70, 195, 121, 121, 146, 121, 97}}},  // 3: a running figure
    {{{105, 109, 193, 35, 179, 230, 228}}}, // 4: a duck
    {{{209, 188, 136, 163, 117, 244, 0}}},  // 5: a running man
    {{{191, 119, 74, 214, 48, 48, 167}}},   // 6: a goose
    {{{70, 73, 70, 35, 70, 70, 36}}},       // 7: a column
    {{{70, 70, 45, 44, 44, 52, 119}}},      // 8: a striding figure
    {{{109, 118, 223, 187, 48, 144, 257}}}, // 9: a figure in a boat
    {{{90, 139, 39, 35, 190, 173, 202}}},   // 10: a goat
    {{{77, 99, 141, 57, 51, 110, 135}}},    // 11: a figure in a skirt
    {{{30, 76, 25, 99, 99, 74, 109}}},      // 12: a walking figure
}};

std::span<const TPoint> FigurePieceOutline(int figure, int piece, std::span<TPoint> points)
{
    const TFigureRow& row = Figure(figure);
    return PieceOutline(PieceTable[piece].Shape,
                        FigureX[static_cast<std::size_t>(figure - 1)][piece], TargetY(row, piece),
                        TargetAngle(row, piece), DealtSquareSide, points);
}

void PaintFigurePiece(TPieceSurface& surface, int figure, int piece)
{
    const TFigureRow& row = Figure(figure);
    TOutlineBuffer buffer;
    PaintPiece(surface, PieceTable[piece].Shape,
               FigureX[static_cast<std::size_t>(figure - 1)][piece], TargetY(row, piece),
               TargetAngle(row, piece), DealtSquareSide, buffer);
}
