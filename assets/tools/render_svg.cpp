// Renders one SVG file to a raster picture of a given size: PNG, 24-bit BMP, or raw 32-bit
// pixels (".rgb32", or ".argb32" with alpha; see RawPicture.h), which the program takes
// without decoding.
//
// A picture drawn transparently is keyed by its bottom-left pixel (white): its SVG has no
// ground, and a fifth argument names what the picture stands on in its window, either a
// colour by the name of its constant ("clGreen": the value the program paints it with) or a
// background SVG with the size it is shown at and the pixel of it under the picture's top-left
// corner ("back.svg:WIDTH:HEIGHT:X:Y"). Edge pixels are
// blended into that ground, so that no pale fringe of the key colour shows around them; a
// raw keyed picture carries its key in its pixels, so the program draws it in place. A picture
// with alpha (an icon, for any ground) is drawn on nothing.
#include "Colors.h"
#include "RawPicture.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr QRgb KeyColour = 0xFFFFFFFFu;

std::optional<QImage> Render(const QString& svg, int width, int height, QColor ground)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_svg: %s is not a valid SVG\n", qPrintable(svg));
        return std::nullopt;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    return image;
}

// The window beneath the picture, pixel for pixel.
std::optional<QImage> Ground(const QString& description, int width, int height)
{
    if (const std::optional<TColor> named = IdentToColor(description.toStdString())) {
        const TColor rgb = ColorToRGB(*named);
        QImage ground(width, height, QImage::Format_ARGB32_Premultiplied);
        ground.fill(QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
        return ground;
    }
    const QStringList parts = description.split(':');
    bool ok = parts.size() == 5;
    int numbers[4] = {};
    for (int i = 0; ok && i < 4; ++i) {
        numbers[i] = parts[i + 1].toInt(&ok);
    }
    if (!ok) {
        std::fprintf(stderr, "render_svg: ground %s is neither a colour nor back.svg:W:H:X:Y\n",
                     qPrintable(description));
        return std::nullopt;
    }
    const auto back = Render(parts[0], numbers[0], numbers[1], Qt::white);
    if (!back) {
        return std::nullopt;
    }
    // Where the picture reaches past the background, the window shows the background's edge.
    QImage ground(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int bx = std::clamp(numbers[2] + x, 0, back->width() - 1);
            const int by = std::clamp(numbers[3] + y, 0, back->height() - 1);
            ground.setPixel(x, y, back->pixel(bx, by));
        }
    }
    return ground;
}

// Untouched pixels take the key colour; every other one is the picture laid over its ground.
std::optional<QImage> Keyed(const QImage& picture, QImage ground)
{
    if (qAlpha(picture.pixel(0, picture.height() - 1)) != 0) {
        std::fprintf(stderr, "render_svg: the bottom-left pixel must be left free for the key\n");
        return std::nullopt;
    }
    {
        QPainter painter(&ground);
        painter.drawImage(0, 0, picture);
    }
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) == 0) {
                ground.setPixel(x, y, KeyColour);
            }
        }
    }
    return ground;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: render_svg IN.svg OUT.(png|bmp|rgb32|argb32) WIDTH HEIGHT "
                             "[clName | back.svg:WIDTH:HEIGHT:X:Y]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "render_svg: bad size %s x %s\n", argv[3], argv[4]);
        return 2;
    }
    const bool withAlpha = QString::fromLocal8Bit(argv[2]).endsWith(".argb32");
    std::optional<QImage> image;
    if (argc == 5) {
        image = Render(svg, width, height, withAlpha ? Qt::transparent : Qt::white);
    } else {
        const auto picture = Render(svg, width, height, Qt::transparent);
        const auto ground = Ground(QString::fromLocal8Bit(argv[5]), width, height);
        if (picture && ground) {
            image = Keyed(*picture, *ground);
        }
    }
    if (!image) {
        return 1;
    }
    if (!WritePicture(*image, argv[2], argc == 6)) {
        std::fprintf(stderr, "render_svg: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
