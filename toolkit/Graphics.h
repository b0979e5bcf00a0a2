#pragma once
// A bitmap read from a BMP file, whose canvas can be the source of a copy onto a form.

#include "Canvas.h"

#include <QImage>
#include <string>

class TBitmap
{
public:
    TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    // Reads the file (a bare name is relative to the current folder) as a BMP, whatever its
    // name or content says. EFOpenError when it cannot be opened, EInvalidGraphic when it is
    // no valid BMP; either way the bitmap keeps the picture it had.
    void LoadFromFile(const std::string& fileName);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

    TCanvas* const Canvas;

private:
    QImage image_;
    TCanvas canvas_;
};
