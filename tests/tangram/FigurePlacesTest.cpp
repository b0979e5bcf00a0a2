#include "FigurePlaces.h"

#include <algorithm>
#include <cmath>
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

// How long two pieces lie against each other: the length along which an edge of one runs
// beside an edge of the other, parallel and at most 2.5 pixels away. The table's heights leave
// some pieces that lie on each other 2 pixels apart; the pictures' outlines close that. Touching
// at a corner is no contact.
double ContactLength(std::span<const TPoint> a, std::span<const TPoint> b)
{
    double length = 0;
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        const double ax = a[i].X, ay = a[i].Y;
        const double dx = a[i + 1].X - ax, dy = a[i + 1].Y - ay;
        const double along = std::hypot(dx, dy);
        const double ux = dx / along, uy = dy / along;
        for (std::size_t j = 0; j + 1 < b.size(); ++j) {
            const double ex = b[j + 1].X - b[j].X, ey = b[j + 1].Y - b[j].Y;
            const double across = std::abs(ux * ey - uy * ex) / std::hypot(ex, ey);
            const auto offset = [&](TPoint q) { return ux * (q.Y - ay) - uy * (q.X - ax); };
            if (across > 0.05 || std::abs(offset(b[j])) > 2.5 || std::abs(offset(b[j + 1])) > 2.5) {
                continue;
            }
            const double t1 = ux * (b[j].X - ax) + uy * (b[j].Y - ay);
            const double t2 = ux * (b[j + 1].X - ax) + uy * (b[j + 1].Y - ay);
            length +=
                std::max(0.0, std::min(along, std::max(t1, t2)) - std::max(0.0, std::min(t1, t2)));
        }
    }
    return length;
}

// Whether two pieces touch at least at a corner: a corner of one within 3.5 pixels of the other's
// outline.
bool Touch(std::span<const TPoint> a, std::span<const TPoint> b)
{
    const auto cornerNear = [](std::span<const TPoint> corners, std::span<const TPoint> outline) {
        for (const TPoint& c : corners) {
            for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
                const double dx = outline[i + 1].X - outline[i].X;
                const double dy = outline[i + 1].Y - outline[i].Y;
                const double t = std::clamp(
                    ((c.X - outline[i].X) * dx + (c.Y - outline[i].Y) * dy) / (dx * dx + dy * dy),
                    0.0, 1.0);
                if (std::hypot(outline[i].X + t * dx - c.X, outline[i].Y + t * dy - c.Y) <= 3.5) {
                    return true;
                }
            }
        }
        return false;
    };
    return cornerNear(a, b) || cornerNear(b, a);
}

// The pieces that the table's heights and angles leave no edge to share: they meet at a corner
// (the tip of a triangle on another's side, or two tips).
struct CornerMeeting
{
    int figure, piece, other;
};
constexpr CornerMeeting CornerMeetings[] = {
    {3, 1, 5},  {3, 4, 5},  {5, 1, 6},  {6, 1, 4},  {6, 2, 3},  {6, 6, 7},
    {7, 1, 2},  {7, 3, 5},  {7, 3, 6},  {8, 2, 3},  {9, 1, 2},  {9, 1, 6},
    {10, 3, 4}, {11, 1, 6}, {11, 2, 5}, {11, 5, 6}, {11, 6, 7}, {12, 2, 6},
};

bool MeetAtACorner(int figure, int piece, int other)
{
    return std::any_of(std::begin(CornerMeetings), std::end(CornerMeetings), [&](const auto& m) {
        return m.figure == figure &&
               ((m.piece == piece && m.other == other) || (m.piece == other && m.other == piece));
    });
}

} // namespace

TEST(FigurePlaces, EveryFigureIsOneShapeOfPiecesMeetingAlongEdgesWithoutOverlapping)
{
    // A piece's shortest edge is 46 pixels: half of one is a real meeting, not a corner.
    constexpr double ShortestContact = 20;
    for (int figure = 1; figure <= FigureCount; ++figure) {
        std::array<TOutlineBuffer, PieceCount> buffers;
        std::array<std::span<const TPoint>, PieceCount> outlines;
        for (int p = 1; p <= PieceCount; ++p) {
            const auto i = static_cast<std::size_t>(p - 1);
            outlines[i] = FigurePieceOutline(figure, p, buffers[i]);
        }
        std::vector<std::size_t> reached{0};
        std::array<bool, PieceCount> seen{};
        seen[0] = true;
        for (std::size_t k = 0; k < reached.size(); ++k) {
            for (std::size_t q = 0; q < PieceCount; ++q) {
                const auto p = reached[k];
                const bool meet =
                    ContactLength(outlines[p], outlines[q]) >= ShortestContact ||
                    (MeetAtACorner(figure, static_cast<int>(p + 1), static_cast<int>(q + 1)) &&
                     Touch(outlines[p], outlines[q]));
                if (!seen[q] && meet) {
                    seen[q] = true;
                    reached.push_back(q);
                }
            }
        }
        EXPECT_EQ(reached.size(), std::size_t{PieceCount}) << "figure " << figure;

        const Cover cover = CoverOf(figure);
        EXPECT_EQ(std::count(cover.Piece.begin(), cover.Piece.end(), -1), 0) << "figure " << figure;
    }
}
