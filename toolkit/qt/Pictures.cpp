#include "qt/Pictures.h"

#include "RawPictureFormat.h"

#include <QResource>

namespace {

// Pixels of the key colour become fully transparent; everything else stays exact.
QImage WithColorKey(const QImage& picture)
{
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    if (keyed.isNull()) {
        return keyed;
    }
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
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        return QImage();
    }
    const auto* data = reinterpret_cast<const char*>(resource.data());
    const auto header = ReadRawHeader(data, static_cast<std::size_t>(resource.size()));
    if (!header) {
        return QImage();
    }
    // What the top byte of each pixel holds: nothing, the colour key, or alpha.
    const QImage::Format format = header->Alpha == RawAlpha::Opaque ? QImage::Format_RGB32
                                  : header->Alpha == RawAlpha::ColourKey
                                      ? QImage::Format_ARGB32
                                      : QImage::Format_ARGB32_Premultiplied;
    const auto width = static_cast<int>(header->Width);
    const auto height = static_cast<int>(header->Height);
    return QImage(reinterpret_cast<const uchar*>(data) + RawHeaderSize, width, height, width * 4,
                  format);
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
