// Writes the remembered letters' seed: a file of two small layers, at two pixel ratios.
// Usage: make_text_layers_seed <file>

#include "qt/TextLayers.h"

#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_text_layers_seed <file>\n");
        return 2;
    }
    TTextLayers layers;
    for (const double ratio : {1.0, 2.0}) {
        TTextLayer layer;
        layer.box = QSize(5, 2);
        layer.area = QRect(4, 6, static_cast<int>(3 * ratio), static_cast<int>(2 * ratio));
        layer.pixels = QImage(layer.area.size(), QImage::Format_RGB32);
        layer.pixels.fill(qRgb(10, 20, 30));
        layer.pixels.setDevicePixelRatio(ratio);
        layers.Put("Arial\n21 bold 128 at 200,16 x" + std::to_string(ratio) + "\nигры", layer);
    }
    return layers.Write(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
