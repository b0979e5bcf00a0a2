#include "qt/Pictures.h"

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
    if (resource.size() != header + qint64(width) * height * 4) {
        return QImage();
    }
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
