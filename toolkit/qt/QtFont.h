#pragma once
// The toolkit's fonts as Qt's.

#include <QFont>

struct TFont;

QFont ToQtFont(const TFont& font);
