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
// The figures in both pictures, all at one scale: the largest at which every figure finds a
// place of its own beside its radio button, nearer to it than any other figure and at least 8
// pixels clear of its neighbours.
constexpr double FigurePictureScale = 0.26;
// The top left corner of each figure's bounding box in the pictures.
constexpr std::array<TPoint, FigureCount> FigurePicturePlaces{{{20, 292},
                                                               {22, 154},
                                                               {2, 66},
                                                               {22, 2},
                                                               {104, 2},
                                                               {144, 94},
                                                               {134, 216},
                                                               {142, 342},
                                                               {246, 2},
                                                               {234, 78},
                                                               {246, 182},
                                                               {264, 268}}};
// The silhouettes' colours: the described ones, lightened where they would sink into the green.
constexpr std::array<TColor, FigureCount> SilhouetteColours{{
    RGBColor(255, 80, 70),   // red
    RGBColor(0, 255, 255),   // cyan
    RGBColor(255, 255, 0),   // yellow
    RGBColor(0, 255, 0),     // bright green
    RGBColor(170, 255, 170), // light green
    RGBColor(255, 200, 0),   // golden
    RGBColor(110, 190, 255), // azure, lightened
    RGBColor(255, 170, 200), // pink
    RGBColor(205, 205, 110), // dark olive, lightened
    RGBColor(225, 160, 100), // brown, lightened
    RGBColor(135, 160, 255), // blue, lightened
    RGBColor(255, 100, 255), // magenta, lightened
}};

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
