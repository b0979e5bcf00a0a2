/*
 * Holds the targets of the twelve figures and scores a layout against one of them. FigureScore
 * walks the pieces and tests height through CloseTo and angle by equality, each apart from the
 * other.
 */
#include "Figures.h"

const std::array<TFigureRow, FigureCount> FigureTable{{
    {332, 369, 380, 290, 318, 308, 416, 405, 585, 45, 225, 225, 45, 0},
    {334, 312, 386, 385, 241, 350, 418, 225, 270, 180, 360, 450, 0, 0},
    {126, 369, 345, 242, 168, 294, 417, 180, 495, 45, 225, 540, 45, 45},
    {346, 348, 327, 309, 396, 292, 396, 360, 540, 90, 180, 360, 0, 90},
    {316, 366, 352, 341, 418, 231, 417, 360, 315, 90, 135, 360, 45, 0},
    {300, 370, 395, 395, 201, 226, 299, 180, 360, 135, 135, 360, 45, 135},
    {282, 420, 234, 115, 282, 174, 149, 180, 360, 0, 180, 360, 45, 0},
    {330, 280, 183, 394, 181, 349, 383, 315, 360, 135, 225, 315, 0, 45},
    {289, 420, 420, 384, 372, 254, 419, 180, 360, 0, 180, 540, 0, 90},
    {372, 395, 390, 324, 304, 322, 270, 405, 360, 90, 90, 315, 0, 135},
    {157, 386, 387, 386, 296, 244, 305, 180, 360, 180, 180, 225, 45, 45},
    {315, 218, 392, 392, 365, 115, 324, 270, 450, 225, 315, 360, 0, 90},
}};

namespace {

bool CloseTo(std::int32_t y, std::int32_t target)
{
    // Both bounds are exclusive: a target of 332 takes 328 to 336.
    return target - 5 < y && y < target + 5;
}

} // namespace

const TFigureRow& Figure(int figure)
{
    // Figure 0 wraps to a huge index and figure 13 is past the end; at() throws std::out_of_range
    // for both.
    return FigureTable.at(static_cast<std::size_t>(figure - 1));
}

int FigureScore(const TTangramState& state, const TFigureRow& row)
{
    int score = 0;
    for (int p = 1; p <= PieceCount; ++p) {
        // Piece 7 has no next piece to stand in for.
        const bool hasNext = p < PieceCount;
        if (CloseTo(state.PieceY[p], TargetY(row, p)) ||
            (hasNext && CloseTo(state.PieceY[p], TargetY(row, p + 1)))) {
            ++score;
        }
        // Whole turns count, so 405 does not match 45. In figure 1, piece 1 at height 369 and
        // angle 585 earns both points through piece 2's targets.
        if (state.PieceAngle[p] == TargetAngle(row, p) ||
            (hasNext && state.PieceAngle[p] == TargetAngle(row, p + 1))) {
            ++score;
        }
    }
    return score;
}
