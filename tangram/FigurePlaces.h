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
// That piece on a surface, in the surface's current colour.
void PaintFigurePiece(TPieceSurface& surface, int figure, int piece);

// The figure panel of the tangram window: the silhouettes and the solutions pictures stand at
// one client point, each figure drawn beside its radio button.
constexpr TPoint FigurePicturesAt{672, 72};
struct TPictureSize
{
    int Width;
    int Height;
};
constexpr TPictureSize SilhouettesSize{317, 416};
constexpr TPictureSize SolutionsSize{317, 422};
// Figure 1 to 12's radio button, 17 pixels square, its top left corner in client pixels.
constexpr std::array<TPoint, FigureCount> RadioButtonPlaces{{{672, 376},
                                                             {672, 256},
                                                             {672, 160},
                                                             {672, 72},
                                                             {800, 72},
                                                             {800, 192},
                                                             {784, 320},
                                                             {792, 440},
                                                             {968, 72},
                                                             {968, 168},
                                                             {968, 280},
                                                             {968, 376}}};
