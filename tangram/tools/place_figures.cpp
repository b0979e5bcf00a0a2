// Finds, for each figure, x places of the seven pieces at the figure's heights and angles so
// that they touch and do not overlap, packed as tightly as they go (the shortest outline of
// their union). Run once; its output is the table of FigureX in FigurePlaces.cpp.
#include "FigurePlaces.h"
#include "Figures.h"
#include "Pieces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Covered pixel centres of one convex piece, row by row, relative to its anchor x.
struct TRows
{
    int Top = 0;
    std::vector<std::array<int, 2>> Spans; // first and last covered x, first > last when empty
};

TRows Rasterise(std::span<const TPoint> outline)
{
    int top = outline[0].Y, bottom = outline[0].Y;
    for (const TPoint& p : outline) {
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
    }
    TRows rows{top, {}};
    for (int y = top; y < bottom; ++y) {
        const double cy = y + 0.5;
        double lo = 1e9, hi = -1e9;
        for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
            const TPoint a = outline[i], b = outline[i + 1];
            if ((a.Y <= cy && cy < b.Y) || (b.Y <= cy && cy < a.Y)) {
                const double x = a.X + (cy - a.Y) * (b.X - a.X) / double(b.Y - a.Y);
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        }
        rows.Spans.push_back(
            {static_cast<int>(std::ceil(lo - 0.5)), static_cast<int>(std::floor(hi - 0.5))});
    }
    return rows;
}

struct TFigurePieces
{
    std::array<TRows, PieceCount> Rows;
    int Top = 0;
    int Bottom = 0;
};

TFigurePieces PiecesOf(int figure)
{
    TFigurePieces pieces;
    pieces.Top = 1 << 20;
    pieces.Bottom = -(1 << 20);
    for (int p = 1; p <= PieceCount; ++p) {
        TOutlineBuffer buffer;
        const auto outline = PieceOutline(PieceTable[p].Shape, 0, TargetY(Figure(figure), p),
                                          TargetAngle(Figure(figure), p), 49, buffer);
        TRows& rows = pieces.Rows[static_cast<std::size_t>(p - 1)];
        rows = Rasterise(outline);
        pieces.Top = std::min(pieces.Top, rows.Top);
        pieces.Bottom = std::max(pieces.Bottom, rows.Top + static_cast<int>(rows.Spans.size()));
    }
    return pieces;
}

using TPlaces = std::array<int, PieceCount>;

// Overlapping pixels weigh heavily, separate groups of pieces more; otherwise the length of the
// union's outline.
long Cost(const TFigurePieces& pieces, const TPlaces& x)
{
    long overlap = 0, outline = 0;
    std::array<int, PieceCount> group;
    for (int i = 0; i < PieceCount; ++i) {
        group[static_cast<std::size_t>(i)] = i;
    }
    auto find = [&](int i) {
        while (group[static_cast<std::size_t>(i)] != i) {
            i = group[static_cast<std::size_t>(i)];
        }
        return i;
    };
    auto join = [&](int a, int b) { group[static_cast<std::size_t>(find(a))] = find(b); };
    struct TSpan
    {
        int First, Last, Piece;
    };
    // Outlines are drawn one pixel wide, so pieces a pixel apart touch on the screen.
    std::vector<TSpan> previous, beforePrevious, current;
    for (int y = pieces.Top; y <= pieces.Bottom; ++y) {
        current.clear();
        for (int p = 0; p < PieceCount; ++p) {
            const TRows& rows = pieces.Rows[static_cast<std::size_t>(p)];
            const int row = y - rows.Top;
            if (row < 0 || row >= static_cast<int>(rows.Spans.size())) {
                continue;
            }
            const auto span = rows.Spans[static_cast<std::size_t>(row)];
            if (span[0] <= span[1]) {
                const int dx = x[static_cast<std::size_t>(p)];
                current.push_back({span[0] + dx, span[1] + dx, p});
            }
        }
        std::sort(current.begin(), current.end(),
                  [](const TSpan& a, const TSpan& b) { return a.First < b.First; });
        for (std::size_t i = 0; i < current.size(); ++i) {
            for (std::size_t j = i + 1; j < current.size(); ++j) {
                const int common = std::min(current[i].Last, current[j].Last) -
                                   std::max(current[i].First, current[j].First) + 1;
                overlap += std::max(common, 0);
                if (common >= -2) {
                    join(current[i].Piece, current[j].Piece);
                }
            }
            for (const auto* rows : {&previous, &beforePrevious}) {
                for (const TSpan& above : *rows) {
                    if (std::min(above.Last, current[i].Last) + 1 >=
                        std::max(above.First, current[i].First)) {
                        join(above.Piece, current[i].Piece);
                    }
                }
            }
        }
        // Horizontal outline: both ends of every run of the union; vertical: what differs
        // between this row's union and the previous one's.
        std::vector<std::array<int, 2>> runs;
        for (const TSpan& s : current) {
            if (!runs.empty() && s.First <= runs.back()[1] + 1) {
                runs.back()[1] = std::max(runs.back()[1], s.Last);
            } else {
                runs.push_back({s.First, s.Last});
            }
        }
        outline += 2 * static_cast<long>(runs.size());
        long covered = 0;
        for (const auto& r : runs) {
            covered += r[1] - r[0] + 1;
        }
        long previousCovered = 0, shared = 0;
        static std::vector<std::array<int, 2>> previousRuns;
        if (y == pieces.Top) {
            previousRuns.clear();
        }
        for (const auto& r : previousRuns) {
            previousCovered += r[1] - r[0] + 1;
            for (const auto& s : runs) {
                shared += std::max(0, std::min(r[1], s[1]) - std::max(r[0], s[0]) + 1);
            }
        }
        outline += covered + previousCovered - 2 * shared;
        previousRuns = runs;
        beforePrevious = previous;
        previous = current;
    }
    int groups = 0;
    for (int i = 0; i < PieceCount; ++i) {
        groups += find(i) == i ? 1 : 0;
    }
    return 200 * overlap + 5000 * (groups - 1) + outline;
}

TPlaces Search(int figure, std::mt19937& random)
{
    const TFigurePieces pieces = PiecesOf(figure);
    TPlaces best{};
    long bestCost = Cost(pieces, best);
    for (int restart = 0; restart < 6; ++restart) {
        TPlaces x;
        for (int& value : x) {
            value = std::uniform_int_distribution<int>(-120, 120)(random);
        }
        long cost = Cost(pieces, x);
        double temperature = 400;
        for (int step = 0; step < 60000; ++step, temperature *= 0.99985) {
            TPlaces next = x;
            const auto p = std::uniform_int_distribution<std::size_t>(0, PieceCount - 1)(random);
            const int reach = std::max(1, static_cast<int>(temperature / 10));
            next[p] += std::uniform_int_distribution<int>(-reach, reach)(random);
            const long nextCost = Cost(pieces, next);
            if (nextCost <= cost || std::uniform_real_distribution<double>(0, 1)(random) <
                                        std::exp(double(cost - nextCost) / temperature)) {
                x = next;
                cost = nextCost;
            }
            if (cost < bestCost) {
                best = x;
                bestCost = cost;
            }
        }
    }
    // Anchored so that the leftmost piece starts at x = 0.
    int left = 1 << 20;
    for (int p = 0; p < PieceCount; ++p) {
        const TRows& rows = pieces.Rows[static_cast<std::size_t>(p)];
        for (const auto& span : rows.Spans) {
            if (span[0] <= span[1]) {
                left = std::min(left, span[0] + best[static_cast<std::size_t>(p)]);
            }
        }
    }
    for (int& value : best) {
        value -= left;
    }
    std::fprintf(stderr, "figure %d: cost %ld\n", figure, bestCost);
    return best;
}

} // namespace

int main()
{
    std::mt19937 random(20240611);
    std::printf("const std::array<TPerPiece<std::int32_t>, FigureCount> FigureX{{\n");
    for (int figure = 1; figure <= FigureCount; ++figure) {
        const TPlaces x = Search(figure, random);
        std::printf("    {{{%d, %d, %d, %d, %d, %d, %d}}},\n", x[0], x[1], x[2], x[3], x[4], x[5],
                    x[6]);
    }
    std::printf("}};\n");
    return 0;
}
