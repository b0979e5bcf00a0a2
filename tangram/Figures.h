#pragma once
// The twelve figures to build and the check of the pieces against one of them.

#include "Pieces.h"

#include <array>
#include <cstdint>

constexpr int FigureCount = 12;

// Per figure: the target anchor y of pieces 1 to 7, then their target angles (accumulated
// degrees, as the turns leave them). A figure fixes heights and angles, never x.
using TFigureRow = std::array<std::int32_t, 14>;
extern const std::array<TFigureRow, FigureCount> FigureTable;

// Row of figure 1 to 12.
const TFigureRow& Figure(int figure);
constexpr std::int32_t TargetY(const TFigureRow& row, int piece)
{
    return row[static_cast<std::size_t>(piece - 1)];
}
constexpr std::int32_t TargetAngle(const TFigureRow& row, int piece)
{
    return row[static_cast<std::size_t>(piece + 6)];
}

// Points the pieces earn against a figure, 0 to 14: per piece one for its height (strictly
// within 5 pixels) and one for its angle; pieces 1 to 6 may earn either instead against the
// next piece's target, so the two large and the two small triangles can swap places.
int FigureScore(const TTangramState& state, const TFigureRow& row);

// 10 points or more.
constexpr bool FigureBuilt(int score)
{
    return score > 9;
}
