/*
 * Builds a QFont from a TFont, with Height taken as pixels rather than points.
 */
#pragma once
// The toolkit's fonts as Qt's.

#include "GraphicControls.h"

#include <QFont>

inline QFont ToQtFont(const TFont& font)
{
    QFont qfont(QString::fromStdString(font.Name));
    qfont.setPixelSize(font.Height);
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    return qfont;
}
