// Renders one SVG file to a raster picture of a given size: PNG, 24-bit BMP, or raw 32-bit
// pixels (".rgb32": "KRGB", width and height as 32-bit numbers, then the rows), which the
// program takes without decoding.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

static bool WriteRaw(const QImage& image, const char* path)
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

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: render_svg IN.svg OUT.(png|bmp) WIDTH HEIGHT\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_svg: %s is not a valid SVG\n", argv[1]);
        return 1;
    }
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    bool ok = false;
    if (out.endsWith(".rgb32")) {
        ok = WriteRaw(image, argv[2]);
    } else if (out.endsWith(".bmp", Qt::CaseInsensitive)) {
        ok = image.convertToFormat(QImage::Format_RGB888).save(out, "BMP");
    } else {
        ok = image.save(out, "PNG");
    }
    if (!ok) {
        std::fprintf(stderr, "render_svg: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
