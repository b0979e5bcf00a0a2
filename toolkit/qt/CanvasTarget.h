#pragma once
// What a canvas draws on: a picture, made on first use, whose owner hears what was drawn.

#include <QImage>
#include <QRect>
#include <QRegion>
#include <optional>

class TCanvasTarget
{
public:
    virtual ~TCanvasTarget() = default;
    virtual QImage& Picture() = 0;
    virtual void Changed(const QRect& /*drawn*/) {}

    // While set, drawing reaches only this region (a repaint in progress).
    std::optional<QRegion> Clip;
};
