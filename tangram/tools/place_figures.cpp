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
#include <cstdlib>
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

// How far apart two pieces lie: the least number of empty pixels between them along a row,
// looking at the same row and the three rows about it (outlines are drawn one pixel wide, so
// pieces one pixel apart touch on the screen, corners too). Far for pieces that never share a row.
constexpr int Far = 400;

// The length of the shortest tree joining all pieces, counting only the gaps between them.
long Separation(const std::array<std::array<int, PieceCount>, PieceCount>& gap)
{
    std::array<int, PieceCount> best;
    best.fill(Far);
    std::array<bool, PieceCount> joined{};
    joined[0] = true;
    for (int j = 1; j < PieceCount; ++j) {
        best[static_cast<std::size_t>(j)] = gap[0][static_cast<std::size_t>(j)];
    }
    long total = 0;
    for (int step = 1; step < PieceCount; ++step) {
        std::size_t next = 0;
        int nearest = Far + 1;
        for (std::size_t j = 0; j < PieceCount; ++j) {
            if (!joined[j] && best[j] < nearest) {
                nearest = best[j];
                next = j;
            }
        }
        joined[next] = true;
        total += std::max(0, nearest - 1);
        for (std::size_t j = 0; j < PieceCount; ++j) {
            best[j] = std::min(best[j], gap[next][j]);
        }
    }
    return total;
}

// Overlapping pixels weigh heavily, gaps between groups of pieces too; otherwise the length of
// the union's outline.
long Cost(const TFigurePieces& pieces, const TPlaces& x)
{
    long overlap = 0, outline = 0;
    std::array<std::array<int, PieceCount>, PieceCount> gap;
    for (auto& row : gap) {
        row.fill(Far);
    }
    struct TSpan
    {
        int First, Last, Piece;
    };
    auto note = [&](const TSpan& a, const TSpan& b) {
        const int between = std::max(a.First, b.First) - std::min(a.Last, b.Last) - 1;
        int& g = gap[static_cast<std::size_t>(a.Piece)][static_cast<std::size_t>(b.Piece)];
        g = std::min(g, std::max(between, 0));
        gap[static_cast<std::size_t>(b.Piece)][static_cast<std::size_t>(a.Piece)] = g;
    };
    std::vector<TSpan> previous, beforePrevious, thirdBack, current;
    std::vector<std::array<int, 2>> runs, previousRuns;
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
                note(current[i], current[j]);
            }
            for (const auto* rows : {&previous, &beforePrevious, &thirdBack}) {
                for (const TSpan& above : *rows) {
                    if (above.Piece != current[i].Piece) {
                        note(above, current[i]);
                    }
                }
            }
        }
        // Horizontal outline: both ends of every run of the union; vertical: what differs
        // between this row's union and the previous one's.
        runs.clear();
        for (const TSpan& s : current) {
            if (!runs.empty() && s.First <= runs.back()[1] + 1) {
                runs.back()[1] = std::max(runs.back()[1], s.Last);
            } else {
                runs.push_back({s.First, s.Last});
            }
        }
        outline += 2 * static_cast<long>(runs.size());
        long covered = 0, previousCovered = 0, shared = 0;
        for (const auto& r : runs) {
            covered += r[1] - r[0] + 1;
        }
        for (const auto& r : previousRuns) {
            previousCovered += r[1] - r[0] + 1;
            for (const auto& s : runs) {
                shared += std::max(0, std::min(r[1], s[1]) - std::max(r[0], s[0]) + 1);
            }
        }
        outline += covered + previousCovered - 2 * shared;
        std::swap(previousRuns, runs);
        thirdBack = beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    return 200 * overlap + 300 * Separation(gap) + outline;
}

// Pinned pieces keep the x they are given; the search places the others around them.
struct TTask
{
    int Figure = 0;
    std::array<bool, PieceCount> Pinned{};
    TPlaces PinnedX{};
};

TPlaces Search(const TTask& task, int restarts, std::mt19937& random)
{
    const int figure = task.Figure;
    const TFigurePieces pieces = PiecesOf(figure);
    TPlaces best = task.PinnedX;
    long bestCost = Cost(pieces, best);
    for (int restart = 0; restart < restarts; ++restart) {
        TPlaces x = task.PinnedX;
        for (std::size_t p = 0; p < PieceCount; ++p) {
            if (!task.Pinned[p]) {
                x[p] = std::uniform_int_distribution<int>(-120, 120)(random);
            }
        }
        long cost = Cost(pieces, x);
        double temperature = 400;
        for (int step = 0; step < 60000; ++step, temperature *= 0.99985) {
            TPlaces next = x;
            const auto p = std::uniform_int_distribution<std::size_t>(0, PieceCount - 1)(random);
            if (task.Pinned[p]) {
                continue;
            }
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

// place_figures [RESTARTS [FIGURE[:PIECE=X,...]...]]: all figures unless some are named; the
// pieces named after a figure are pinned at the x given.
int main(int argc, char** argv)
{
    const int restarts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 6;
    std::vector<TTask> tasks;
    for (int i = 2; i < argc; ++i) {
        TTask task;
        const char* at = argv[i];
        char* end = nullptr;
        task.Figure = static_cast<int>(std::strtol(at, &end, 10));
        while (*end == ':' || *end == ',') {
            const auto piece = static_cast<std::size_t>(std::strtol(end + 1, &end, 10) - 1);
            if (*end != '=' || piece >= PieceCount) {
                std::fprintf(stderr, "place_figures: bad pin in %s\n", argv[i]);
                return 2;
            }
            task.Pinned[piece] = true;
            task.PinnedX[piece] = static_cast<int>(std::strtol(end + 1, &end, 10));
        }
        tasks.push_back(task);
    }
    if (tasks.empty()) {
        for (int figure = 1; figure <= FigureCount; ++figure) {
            tasks.push_back({figure, {}, {}});
        }
    }
    std::mt19937 random(20240611);
    std::printf("const std::array<TPerPiece<std::int32_t>, FigureCount> FigureX{{\n");
    for (const TTask& task : tasks) {
        const TPlaces x = Search(task, restarts, random);
        std::printf("    {{{%d, %d, %d, %d, %d, %d, %d}}}, // %d\n", x[0], x[1], x[2], x[3], x[4],
                    x[5], x[6], task.Figure);
    }
    std::printf("}};\n");
    return 0;
}
