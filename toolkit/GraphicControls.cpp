/*
 * Loads stored pictures and draws them, or a line of text, inside a control's bounds. An image
 * control holds only a resource name until its picture is first asked for; the load then goes
 * through LoadPicture and StoredPicture, and the result is kept for later paints. A label measures
 * itself again on each change of caption or font, using the same text conversion as its painting,
 * so that its bounds fit what is drawn.
 */
#include "GraphicControls.h"

#include "FileNames.h"
#include "QtColor.h"
#include "QtFont.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QResource>
#include <cstdint>
#include <cstring>

namespace {

// Pixels of the key colour become fully transparent; everything else stays exact.
QImage WithColorKey(const QImage& picture)
{
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    if (keyed.isNull()) {
        return keyed;
    }
    // Alpha is forced to opaque here and in the comparison, so only the colour counts: 0x00FF00FF
    // and 0xFFFF00FF both match.
    const QRgb key = keyed.pixel(0, keyed.height() - 1) | 0xFF000000u;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if ((line[x] | 0xFF000000u) == key) {
                line[x] = 0;
            }
        }
    }
    return keyed;
}

} // namespace

// The program's own pictures come as raw pixels (four letters, width, height, rows), stored
// uncompressed, and are used in place; any other file is read by its format.
QImage StoredPicture(const QString& name)
{
    if (!name.endsWith(".rgb32") && !name.endsWith(".argb32")) {
        return QImage(name);
    }
    const QResource resource(name);
    constexpr qint64 header = 12;
    // The pixels are read straight from the resource's bytes, which works only when they are
    // stored uncompressed.
    if (resource.compressionAlgorithm() != QResource::NoCompression || resource.size() < header) {
        return QImage();
    }
    // What the top byte of each pixel holds: nothing, the colour key, or alpha.
    const auto* data = resource.data();
    QImage::Format format = QImage::Format_Invalid;
    if (std::memcmp(data, "KRGB", 4) == 0) {
        format = QImage::Format_RGB32;
    } else if (std::memcmp(data, "KKEY", 4) == 0) {
        format = QImage::Format_ARGB32;
    } else if (std::memcmp(data, "KARG", 4) == 0) {
        format = QImage::Format_ARGB32_Premultiplied;
    } else {
        return QImage();
    }
    std::uint32_t size[2];
    std::memcpy(size, data + 4, sizeof size);
    const auto width = static_cast<int>(size[0]);
    const auto height = static_cast<int>(size[1]);
    // Widened to 64 bits before multiplying, so a large size cannot wrap round to match. A 10 by 5
    // picture needs 12 + 200 = 212 bytes.
    if (resource.size() != header + qint64(width) * height * 4) {
        return QImage();
    }
    // The image refers to the resource's memory without copying it; writing to the image makes a
    // copy first.
    return QImage(data + header, width, height, width * 4, format);
}

QImage LoadPicture(const QString& resource, bool transparent)
{
    const QImage loaded = StoredPicture(resource);
    // A keyed picture of our own art is drawn in place; any other is keyed in a copy.
    const bool keyedInPlace =
        resource.endsWith(".rgb32") && loaded.format() == QImage::Format_ARGB32;
    if (transparent) {
        return keyedInPlace ? loaded : WithColorKey(loaded);
    }
    return loaded.convertToFormat(QImage::Format_RGB32);
}

void TImage::SetPicture(const QString& resource)
{
    resource_ = resource;
    // Drops the kept picture so that the next Picture() loads the new one, with the value
    // Transparent has then.
    picture_ = QImage();
    Invalidate();
}

const QImage& TImage::Picture()
{
    if (picture_.isNull() && !resource_.isEmpty()) {
        picture_ = LoadPicture(resource_, Transparent);
    }
    return picture_;
}

void TImage::Paint(QPainter& painter)
{
    const QImage& picture = Picture();
    if (picture.isNull()) {
        return;
    }
    const TRect r = BoundsRect();
    QPoint at(r.Left, r.Top);
    if (Center) {
        // A picture larger than the control gets a negative offset and loses both edges: 140 wide
        // in 100 starts at -20.
        at += QPoint((r.Width() - picture.width()) / 2, (r.Height() - picture.height()) / 2);
    }
    painter.save();
    // Intersecting keeps any clip the painter already has.
    painter.setClipRect(QRect(r.Left, r.Top, r.Width(), r.Height()), Qt::IntersectClip);
    painter.drawImage(at, picture);
    painter.restore();
}

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    AutoSize();
}

void TLabel::SetFont(const TFont& font)
{
    font_ = font;
    AutoSize();
}

void TLabel::AutoSize()
{
    const QFontMetrics metrics(ToQtFont(font_));
    SetBounds(Left(), Top(),
              metrics.horizontalAdvance(QString::fromStdString(ReadableName(caption_))),
              metrics.height());
}

void TLabel::Paint(QPainter& painter)
{
    const TRect r = BoundsRect();
    const QRect box(r.Left, r.Top, r.Width(), r.Height());
    if (!Transparent) {
        painter.fillRect(box, ToQColor(Color));
    }
    painter.setFont(ToQtFont(font_));
    painter.setPen(ToQColor(font_.Color));
    const QFontMetrics metrics(painter.font());
    // The text position is its baseline, so the ascent is added to keep the letters below the top
    // edge.
    painter.drawText(QPoint(r.Left, r.Top + metrics.ascent()),
                     QString::fromStdString(ReadableName(caption_)));
}
