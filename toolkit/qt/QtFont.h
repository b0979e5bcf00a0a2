#pragma once
// The toolkit's fonts as Qt's.

#include "Graphics.h"

#include <QFont>
#include <QString>

inline QFont ToQtFont(const TFont& font)
{
    QFont qfont(QString::fromStdString(font.Name));
    qfont.setPixelSize(font.Height);
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    return qfont;
}
