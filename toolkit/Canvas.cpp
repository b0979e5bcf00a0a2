#include "Canvas.h"

#include "QtColor.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Box from two corners in either order; empty when it has no inside.
QRect Box(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

// QPainter's outline of a QRect covers one pixel more each way than the rectangle rule.
QRect OutlineBox(const QRect& box)
{
    return box.adjusted(0, 0, -1, -1);
}

// Direction from (cx, cy) to (x, y) in degrees, counter-clockwise as seen on the screen.
double RayAngle(double cx, double cy, double x, double y)
{
    return std::atan2(-(y - cy), x - cx) * 180.0 / std::numbers::pi;
}

// How far to turn counter-clockwise from one direction to reach another: 0 up to 360.
double CounterClockwiseSpan(double from, double to)
{
    const double span = std::fmod(to - from, 360.0);
    return span < 0 ? span + 360.0 : span;
}

} // namespace

TCanvas::TCanvas(Target target, Changed changed)
    : target_(std::move(target)), changed_(std::move(changed))
{
}

template <class Draw> void TCanvas::Paint(const QRect& extent, Draw&& draw)
{
    QImage& image = target_();
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (clip_) {
            painter.setClipRegion(*clip_);
        }
        draw(painter);
    }
    if (changed_) {
        changed_(extent.intersected(image.rect()));
    }
}

void TCanvas::Outline(QPainter& painter, const std::function<void(QPainter&)>& stroke) const
{
    painter.setBrush(Qt::NoBrush);
    if (Pen.Style == psDot) {
        // Opaque background: the gaps between the dots take the brush colour.
        painter.setPen(QPen(ToQColor(Brush.Color), 0));
        stroke(painter);
        QPen dots(ToQColor(Pen.Color), 0);
        dots.setDashPattern({3.0, 3.0});
        painter.setPen(dots);
    } else {
        painter.setPen(QPen(ToQColor(Pen.Color), 0));
    }
    stroke(painter);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const QRect box = Box(x1, y1, x2, y2);
    if (box.isEmpty()) {
        return;
    }
    Paint(box, [&](QPainter& painter) {
        painter.fillRect(box, ToQColor(Brush.Color));
        Outline(painter, [&](QPainter& p) { p.drawRect(OutlineBox(box)); });
    });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const QRect box = Box(x1, y1, x2, y2);
    if (box.isEmpty()) {
        return;
    }
    Paint(box, [&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(Brush.Color));
        painter.drawEllipse(OutlineBox(box));
        Outline(painter, [&](QPainter& p) { p.drawEllipse(OutlineBox(box)); });
    });
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const QRect box = Box(x1, y1, x2, y2);
    if (box.isEmpty()) {
        return;
    }
    // The pixels of the ellipse's own outline whose direction from the centre lies between the
    // two rays, so an arc never strays from the ellipse drawn in the same box.
    QImage outline(box.size(), QImage::Format_ARGB32);
    outline.fill(Qt::transparent);
    {
        QPainter painter(&outline);
        painter.setPen(QPen(ToQColor(Pen.Color), 0));
        painter.drawEllipse(OutlineBox(QRect(QPoint(0, 0), box.size())));
    }
    const double cx = (box.left() + box.right() + 1) / 2.0;
    const double cy = (box.top() + box.bottom() + 1) / 2.0;
    const double start = RayAngle(cx, cy, x3, y3);
    double span = CounterClockwiseSpan(start, RayAngle(cx, cy, x4, y4));
    if (span == 0) {
        span = 360.0; // the same ray twice: the whole ellipse
    }
    for (int y = 0; y < outline.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(outline.scanLine(y));
        for (int x = 0; x < outline.width(); ++x) {
            const double angle = RayAngle(cx, cy, box.left() + x + 0.5, box.top() + y + 0.5);
            if (CounterClockwiseSpan(start, angle) > span) {
                line[x] = 0;
            }
        }
    }
    Paint(box, [&](QPainter& painter) { painter.drawImage(box.topLeft(), outline); });
}

void TCanvas::Polygon(std::span<const TPoint> points)
{
    if (points.empty()) {
        return;
    }
    // A dragged piece redraws seven small polygons on every mouse move: those take no heap.
    constexpr std::size_t StackPoints = 16;
    std::array<QPoint, StackPoints> onStack;
    std::vector<QPoint> onHeap;
    QPoint* corners = onStack.data();
    if (points.size() > StackPoints) {
        onHeap.resize(points.size());
        corners = onHeap.data();
    }
    QPoint topLeft(points[0].X, points[0].Y);
    QPoint bottomRight = topLeft;
    for (std::size_t i = 0; i < points.size(); ++i) {
        corners[i] = QPoint(points[i].X, points[i].Y);
        topLeft = QPoint(std::min(topLeft.x(), points[i].X), std::min(topLeft.y(), points[i].Y));
        bottomRight =
            QPoint(std::max(bottomRight.x(), points[i].X), std::max(bottomRight.y(), points[i].Y));
    }
    const int count = static_cast<int>(points.size());
    Paint(QRect(topLeft, bottomRight), [&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(Brush.Color));
        painter.drawPolygon(corners, count, Qt::OddEvenFill);
        Outline(painter, [&](QPainter& p) { p.drawPolygon(corners, count, Qt::OddEvenFill); });
    });
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect)
{
    const QRect to(dest.Left, dest.Top, dest.Width(), dest.Height());
    const QRect from(sourceRect.Left, sourceRect.Top, sourceRect.Width(), sourceRect.Height());
    const QImage& picture = source.Image();
    Paint(to, [&](QPainter& painter) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(to, picture, from);
    });
}

TColor TCanvas::Pixels(int x, int y) const
{
    const QImage& image = target_();
    if (!image.valid(x, y)) {
        return -1;
    }
    const QRgb pixel = image.pixel(x, y);
    return RGBColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}
