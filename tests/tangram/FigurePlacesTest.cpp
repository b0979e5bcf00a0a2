#include "FigurePlaces.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Whether the centre of pixel (x, y) lies strictly inside a convex outline.
bool Inside(std::span<const TPoint> outline, int x, int y)
{
    const double px = x + 0.5, py = y + 0.5;
    int sign = 0;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const TPoint a = outline[i], b = outline[i + 1];
        const double cross = double(b.X - a.X) * (py - a.Y) - double(b.Y - a.Y) * (px - a.X);
        if (cross == 0) {
            return false;
        }
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) {
            return false;
        }
        sign = s;
    }
    return true;
}

// Which piece covers each pixel of the figure's area: 0 for none, -1 for more than one.
struct Cover
{
    static constexpr int Size = 520;
    std::vector<int> Piece = std::vector<int>(Size * Size, 0);
    int& At(int x, int y) { return Piece[static_cast<std::size_t>(y * Size + x)]; }
};

Cover CoverOf(int figure)
{
    Cover cover;
    for (int p = 1; p <= PieceCount; ++p) {
        TOutlineBuffer buffer;
        const auto outline = FigurePieceOutline(figure, p, buffer);
        for (int y = 0; y < Cover::Size; ++y) {
            for (int x = 0; x < Cover::Size; ++x) {
                if (Inside(outline, x, y)) {
                    int& at = cover.At(x, y);
                    at = at == 0 ? p : -1;
                }
            }
        }
    }
    return cover;
}

} // namespace

TEST(FigurePlaces, ThePiecesOfEveryFigureTouchAndDoNotOverlap)
{
    for (int figure = 1; figure <= FigureCount; ++figure) {
        Cover cover = CoverOf(figure);
        std::array<std::array<bool, PieceCount + 1>, PieceCount + 1> near{};
        int overlaps = 0;
        // Inner pixels within four pixels of each other: the outlines, drawn one pixel wide
        // around them, touch on the screen, corners too.
        for (int y = 4; y < Cover::Size - 4; ++y) {
            for (int x = 4; x < Cover::Size - 4; ++x) {
                const int p = cover.At(x, y);
                overlaps += p < 0 ? 1 : 0;
                if (p <= 0) {
                    continue;
                }
                for (int dy = -4; dy <= 4; ++dy) {
                    for (int dx = -4; dx <= 4; ++dx) {
                        const int q = cover.At(x + dx, y + dy);
                        if (q > 0) {
                            near[static_cast<std::size_t>(p)][static_cast<std::size_t>(q)] = true;
                        }
                    }
                }
            }
        }
        EXPECT_EQ(overlaps, 0) << "figure " << figure;
        std::vector<int> reached{1};
        std::array<bool, PieceCount + 1> seen{};
        seen[1] = true;
        for (std::size_t i = 0; i < reached.size(); ++i) {
            for (int q = 1; q <= PieceCount; ++q) {
                if (!seen[static_cast<std::size_t>(q)] &&
                    near[static_cast<std::size_t>(reached[i])][static_cast<std::size_t>(q)]) {
                    seen[static_cast<std::size_t>(q)] = true;
                    reached.push_back(q);
                }
            }
        }
        EXPECT_EQ(reached.size(), std::size_t{PieceCount}) << "figure " << figure;
    }
}
