/*
 * Plain value types compared member by member. Rect takes four edges, Bounds a corner and a size:
 * Rect(5, 5, 20, 20) is 15 wide, Bounds(5, 5, 20, 20) is 20.
 */
#pragma once
// Points and rectangles in client pixels; a rectangle's right and bottom edges are excluded.

struct TPoint
{
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(TPoint p) const
    {
        // Rectangles that share an edge never both contain a point; an empty one contains none.
        return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int left, int top, int right, int bottom)
{
    return {left, top, right, bottom};
}
inline TRect Bounds(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}
