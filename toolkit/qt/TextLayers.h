#pragma once
// Labels' texts as pixels, remembered from the last run: the main window's first paint draws
// them without a font, so that fontconfig and Qt's font database start only after it. What the
// fonts draw is checked against them once the program is idle; what differs is drawn again with
// the fonts and remembered anew.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <map>
#include <string>

struct TFont;

// One label as it was drawn: its box (its measured size) and the pixels of the part of the
// window its letters cover, as they stood once the label was drawn over what lies under it.
struct TTextLayer
{
    QSize box;
    QRect area;    // in the client's device pixels
    QImage pixels; // opaque, at the pixel ratio it was drawn at

    bool operator==(const TTextLayer& other) const
    {
        return box == other.box && area == other.area && pixels == other.pixels &&
               pixels.devicePixelRatio() == other.pixels.devicePixelRatio();
    }
};

// What a label's pixels depend on that the program chooses.
std::string TextLayerKey(const TFont& font, const std::string& text, QPoint place,
                         double pixelRatio);

// How a label draws its text with the fonts, its top-left corner at `topLeft`.
void DrawLabelText(QPainter& painter, QPoint topLeft, const TFont& font, const QString& text);

class TTextLayers
{
public:
    // The layers of a file written by Write; none from a missing, unreadable or damaged file.
    static TTextLayers Read(const QString& path);
    // Replaces the file as a whole, or leaves it as it was; false when it could not.
    bool Write(const QString& path) const;

    const TTextLayer* Find(const std::string& key) const;
    void Put(const std::string& key, const TTextLayer& layer);
    bool Empty() const { return layers_.empty(); }
    bool operator==(const TTextLayers& other) const { return layers_ == other.layers_; }

    // Parsing a file's bytes, for Read and for tests.
    static TTextLayers FromBytes(const QByteArray& bytes);
    QByteArray ToBytes() const;

private:
    std::map<std::string, TTextLayer> layers_;
};

// Where the user's cache keeps them; empty when the user has no cache folder, or a relative one.
QString TextLayersPath();
