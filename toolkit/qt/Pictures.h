#pragma once
// The stored pictures: the program's own art, and any other picture file.

#include <QImage>
#include <QString>

// A stored picture as it is drawn: with a colour key, the colour of its bottom-left pixel
// becomes transparent. Pictures of the program's own art are used in place.
QImage LoadPicture(const QString& resource, bool transparent);
// A picture as stored: the program's own art in place, alpha and all; any other file read by
// its format.
QImage StoredPicture(const QString& resource);
