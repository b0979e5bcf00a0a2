#pragma once
// Raw 32-bit pixels as the program stores its pictures: "KRGB", width and height as 32-bit
// numbers, then the rows. Shared by the tools that make pictures at build time.

#include <QImage>
#include <QString>
#include <cstdint>
#include <cstdio>

inline bool WriteRaw(const QImage& image, const char* path)
{
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        return false;
    }
    const std::uint32_t size[2] = {static_cast<std::uint32_t>(image.width()),
                                   static_cast<std::uint32_t>(image.height())};
    bool ok = std::fwrite("KRGB", 1, 4, file) == 4 && std::fwrite(size, sizeof size, 1, file) == 1;
    for (int y = 0; ok && y < image.height(); ++y) {
        ok = std::fwrite(image.constScanLine(y), 4, static_cast<std::size_t>(image.width()),
                         file) == static_cast<std::size_t>(image.width());
    }
    return std::fclose(file) == 0 && ok;
}

// By the path's extension: raw pixels for ".rgb32", a 24-bit BMP for ".bmp", else PNG.
inline bool WritePicture(const QImage& image, const char* path)
{
    const QString out = QString::fromLocal8Bit(path);
    if (out.endsWith(".rgb32")) {
        return WriteRaw(image.convertToFormat(QImage::Format_RGB32), path);
    }
    if (out.endsWith(".bmp", Qt::CaseInsensitive)) {
        return image.convertToFormat(QImage::Format_RGB888).save(out, "BMP");
    }
    return image.save(out, "PNG");
}
