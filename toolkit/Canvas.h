#pragma once
// Drawing onto a picture with exact colours and no antialiasing. A rectangle (x1, y1, x2, y2)
// covers x1..x2-1 and y1..y2-1; ellipses and arcs keep to the same box. The brush fills,
// the pen (one pixel wide) outlines, and the gaps of a dotted pen show the brush colour.

#include "Colors.h"
#include "Types.h"

#include <QImage>
#include <QRegion>
#include <functional>
#include <optional>
#include <span>

class QPainter;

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

class TCanvas
{
public:
    using Target = std::function<QImage&()>;
    using Changed = std::function<void(const QRect&)>;

    // target gives the picture to draw on (made on first use); changed hears what was drawn.
    TCanvas(Target target, Changed changed);

    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    // The counter-clockwise part of the ellipse in the box (solid pen), from the ray through (x3,
    // y3) to the ray through (x4, y4), both from the box's centre.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Polygon(std::span<const TPoint> points);
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);
    // The colour of one pixel; -1 outside the picture.
    TColor Pixels(int x, int y) const;

    // While set, drawing reaches only this region (a repaint in progress).
    void SetClip(std::optional<QRegion> clip) { clip_ = std::move(clip); }
    const std::optional<QRegion>& Clip() const { return clip_; }

    TPen Pen;
    TBrush Brush;

    const QImage& Image() const { return target_(); }

private:
    template <class Draw> void Paint(const QRect& extent, Draw&& draw);
    void Outline(QPainter& painter, const std::function<void(QPainter&)>& stroke) const;

    Target target_;
    Changed changed_;
    std::optional<QRegion> clip_;
};
