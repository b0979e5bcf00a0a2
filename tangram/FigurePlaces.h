#pragma once
// Where the pieces of each figure lie across, for the silhouettes and the solutions pictures;
// the check never looks at x, so these are the pictures' own choice.

#include "Figures.h"

#include <array>
#include <cstdint>

// Anchor x of pieces 1 to 7 in figure 1 to 12, the leftmost pixel of the figure at 0.
extern const std::array<TPerPiece<std::int32_t>, FigureCount> FigureX;

// The outline of a piece as it lies in a figure: the figure's x, height and angle.
std::span<const TPoint> FigurePieceOutline(int figure, int piece, std::span<TPoint> points);
