#pragma once
// Pens, brushes, fonts, the canvas and the bitmap.
//
// A canvas draws onto a picture with exact colours and no antialiasing. A rectangle (x1, y1,
// x2, y2) covers x1..x2-1 and y1..y2-1; ellipses and arcs keep to the same box. The brush
// fills, the pen (one pixel wide) outlines, and the gaps of a dotted pen show the brush colour.

#include "Colors.h"
#include "Types.h"

#include <memory>
#include <span>
#include <string>

enum TPenStyle
{
    psSolid,
    psDot
};

struct TPen
{
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
};

struct TBrush
{
    TColor Color = clWhite;
};

struct TFont
{
    std::string Name = "MS Sans Serif";
    int Height = 11; // character height in pixels, without internal leading
    bool Bold = false;
    TColor Color = clBlack;
    bool Italic = false;
};

// The picture a canvas draws on, inside the toolkit.
class TCanvasTarget;

class TCanvas
{
public:
    explicit TCanvas(TCanvasTarget& target) : target_(target) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    // The counter-clockwise part of the ellipse in the box (solid pen), from the ray through (x3,
    // y3) to the ray through (x4, y4), both from the box's centre.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Polygon(std::span<const TPoint> points);
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);
    // The colour of one pixel; -1 outside the picture.
    TColor Pixels(int x, int y) const;

    TPen Pen;
    TBrush Brush;

private:
    friend struct TQt;
    TCanvasTarget& target_;
};

// A bitmap read from a BMP file, whose canvas can be the source of a copy onto a form.
class TBitmap
{
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    // Reads the file (a bare name is relative to the current folder) as a BMP, whatever its
    // name or content says. EFOpenError when it cannot be opened, EInvalidGraphic when it is
    // no valid BMP; either way the bitmap keeps the picture it had.
    void LoadFromFile(const std::string& fileName);

    int Width() const;
    int Height() const;

    TCanvas* const Canvas;

private:
    class TPicture;
    std::unique_ptr<TPicture> picture_;
    TCanvas canvas_;
};
