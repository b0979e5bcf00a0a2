#pragma once
// Writing pictures in the program's raw format (see RawPictureFormat.h), as BMP or as PNG.
// Shared by the tools that make pictures at build time.

#include "RawPictureFormat.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <cstdio>

inline QImage RawRows(const QImage& image, RawAlpha alpha)
{
    if (alpha == RawAlpha::Premultiplied) {
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QImage rows = image.convertToFormat(QImage::Format_RGB32);
    if (alpha == RawAlpha::ColourKey && !rows.isNull()) {
        const QRgb key = rows.pixel(0, rows.height() - 1) & RGB_MASK;
        for (int y = 0; y < rows.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(rows.scanLine(y));
            for (int x = 0; x < rows.width(); ++x) {
                if ((line[x] & RGB_MASK) == key) {
                    line[x] = key;
                }
            }
        }
    }
    return rows;
}

inline bool WriteRaw(const QImage& image, const char* path, RawAlpha alpha)
{
    const QImage rows = RawRows(image, alpha);
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        return false;
    }
    const auto header = RawHeaderBytes({alpha, static_cast<std::uint32_t>(rows.width()),
                                        static_cast<std::uint32_t>(rows.height())});
    bool ok = std::fwrite(header.data(), 1, header.size(), file) == header.size();
    for (int y = 0; ok && y < rows.height(); ++y) {
        ok = std::fwrite(rows.constScanLine(y), 4, static_cast<std::size_t>(rows.width()), file) ==
             static_cast<std::size_t>(rows.width());
    }
    return std::fclose(file) == 0 && ok;
}

// By the path's extension: raw pixels for ".rgb32" (keyed when the picture is drawn
// transparently), raw pixels with alpha for ".argb32", a 24-bit BMP for ".bmp", else PNG.
inline bool WritePicture(const QImage& image, const char* path, bool keyed = false)
{
    const QString out = QString::fromLocal8Bit(path);
    if (out.endsWith(".rgb32")) {
        return WriteRaw(image, path, keyed ? RawAlpha::ColourKey : RawAlpha::Opaque);
    }
    if (out.endsWith(".argb32")) {
        return WriteRaw(image, path, RawAlpha::Premultiplied);
    }
    if (out.endsWith(".bmp", Qt::CaseInsensitive)) {
        return image.convertToFormat(QImage::Format_RGB888).save(out, "BMP");
    }
    return image.save(out, "PNG");
}
