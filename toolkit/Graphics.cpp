#include "Graphics.h"

#include "Errors.h"
#include "qt/CanvasTarget.h"
#include "qt/QtFont.h"
#include "qt/QtTypes.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// Larger pictures are refused before anything is allocated for them.
constexpr std::int64_t kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 25;

constexpr std::int64_t kFileHeaderSize = 14;
constexpr std::int64_t kLargestInfoHeader = 124;
// Three channel masks may follow a 40-byte header.
constexpr std::int64_t kMasksSize = 12;

enum Compression : std::uint32_t
{
    BiRgb = 0,
    BiRle8 = 1,
    BiRle4 = 2,
    BiBitfields = 3
};

std::uint32_t U16(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8;
}

std::uint32_t U32(const char* p)
{
    return U16(p) | U16(p + 2) << 16;
}

std::int32_t S32(const char* p)
{
    return static_cast<std::int32_t>(U32(p));
}

void PutU32(char* p, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<char>(value >> (8 * i) & 0xFF);
    }
}

[[noreturn]] void Invalid()
{
    throw EInvalidGraphic("Bitmap image is not valid");
}

// Where the parts of a picture lie in its file.
struct TPictureParts
{
    std::int64_t headBytes;   // the headers, the channel masks and the palette, from the start
    std::int64_t pixelOffset; // where the pixel rows start
    std::int64_t pixelBytes;
};

// Nothing when the header describes no picture that can be shown.
std::optional<TPictureParts> PartsOf(const char* head, std::int64_t headSize, std::int64_t fileSize)
{
    if (headSize < kFileHeaderSize + 12 || head[0] != 'B' || head[1] != 'M') {
        return std::nullopt;
    }
    const std::int64_t dataOffset = U32(head + 10);
    const char* info = head + kFileHeaderSize;
    const std::int64_t infoSize = U32(info);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = BiRgb;
    std::int64_t imageSize = 0;
    std::int64_t coloursUsed = 0;
    if (infoSize == 12) {
        width = U16(info + 4);
        height = U16(info + 6);
        planes = U16(info + 8);
        bits = U16(info + 10);
    } else if (infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 108 ||
               infoSize == 124) {
        if (headSize < kFileHeaderSize + infoSize) {
            return std::nullopt;
        }
        width = S32(info + 4);
        height = S32(info + 8);
        planes = U16(info + 12);
        bits = U16(info + 14);
        compression = U32(info + 16);
        imageSize = U32(info + 20);
        coloursUsed = U32(info + 32);
    } else {
        return std::nullopt;
    }
    if (height < 0) {
        height = -height; // rows stored top first
    }
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        width * height > kMaxPixels || planes != 1) {
        return std::nullopt;
    }
    if (dataOffset < kFileHeaderSize + infoSize || dataOffset > fileSize) {
        return std::nullopt;
    }
    std::int64_t dataSize = 0;
    const bool uncompressed = (compression == BiRgb && (bits == 1 || bits == 4 || bits == 8 ||
                                                        bits == 16 || bits == 24 || bits == 32)) ||
                              (compression == BiBitfields && (bits == 16 || bits == 32));
    if (uncompressed) {
        dataSize = (width * bits + 31) / 32 * 4 * height;
    } else if ((compression == BiRle8 && bits == 8) || (compression == BiRle4 && bits == 4)) {
        // A run-length stream has no size of its own but the one the header gives.
        if (imageSize <= 0) {
            return std::nullopt;
        }
        dataSize = imageSize;
    } else {
        return std::nullopt;
    }
    if (dataOffset + dataSize > fileSize) {
        return std::nullopt; // the pixels are shorter than the header says
    }
    const std::int64_t paletteSize = bits > 8 ? 0 : coloursUsed != 0 ? coloursUsed : 1 << bits;
    if (paletteSize > 256) {
        return std::nullopt;
    }
    // The decoder reads the masks and the palette from where the headers end, whatever offset
    // the pixels have; what lies between them and the pixels is never read.
    const std::int64_t headBytes =
        std::min(dataOffset, kFileHeaderSize + infoSize + kMasksSize + paletteSize * 4);
    return TPictureParts{headBytes, dataOffset, dataSize};
}

QImage Decode(std::ifstream& file, std::int64_t fileSize)
{
    char head[kFileHeaderSize + kLargestInfoHeader] = {};
    const std::int64_t headSize = std::min<std::int64_t>(fileSize, sizeof head);
    if (!file.read(head, headSize)) {
        Invalid();
    }
    const std::optional<TPictureParts> parts = PartsOf(head, headSize, fileSize);
    if (!parts) {
        Invalid();
    }
    // The picture without any gap before its pixels: the headers, then the rows at once.
    QByteArray content(static_cast<qsizetype>(parts->headBytes + parts->pixelBytes),
                       Qt::Uninitialized);
    char* const pixels = content.data() + parts->headBytes;
    file.seekg(0);
    if (!file.read(content.data(), parts->headBytes) || !file.seekg(parts->pixelOffset) ||
        !file.read(pixels, parts->pixelBytes)) {
        Invalid();
    }
    PutU32(content.data() + 10, static_cast<std::uint32_t>(parts->headBytes));
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    // The format is BMP because the file is one; neither its name nor its content decides.
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        Invalid();
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QFont ToQtFont(const TFont& font)
{
    QFont qfont(QString::fromStdString(font.Name));
    qfont.setPixelSize(font.Height);
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    return qfont;
}

class TBitmap::TPicture : public TCanvasTarget
{
public:
    QImage& Picture() override { return image; }
    QImage image;
};

TBitmap::TBitmap() : Canvas(&canvas_), picture_(std::make_unique<TPicture>()), canvas_(*picture_) {}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const
{
    return picture_->image.width();
}

int TBitmap::Height() const
{
    return picture_->image.height();
}

void TBitmap::LoadFromFile(const std::string& fileName)
{
    const std::filesystem::path path(fileName);
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(path, error);
    std::ifstream file;
    if (regular) {
        file.open(path, std::ios::binary);
    }
    if (!regular || !file.is_open()) {
        throw EFOpenError("Cannot open file " + fileName);
    }
    const auto fileSize = static_cast<std::int64_t>(std::filesystem::file_size(path, error));
    if (error) {
        throw EFOpenError("Cannot open file " + fileName);
    }
    picture_->image = Decode(file, fileSize);
}

namespace {

// Box from two corners in either order; empty when it has no inside.
QRect Box(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

// QPainter's outline of a QRect covers one pixel more each way than the rectangle rule.
QRect OutlineBox(const QRect& box)
{
    return box.adjusted(0, 0, -1, -1);
}

// Direction from (cx, cy) to (x, y) in degrees, counter-clockwise as seen on the screen.
double RayAngle(double cx, double cy, double x, double y)
{
    return std::atan2(-(y - cy), x - cx) * 180.0 / std::numbers::pi;
}

// How far to turn counter-clockwise from one direction to reach another: 0 up to 360.
double CounterClockwiseSpan(double from, double to)
{
    const double span = std::fmod(to - from, 360.0);
    return span < 0 ? span + 360.0 : span;
}

// Into the target, clipped to the repaint in progress; the target hears what changed.
template <class Draw> void Paint(TCanvasTarget& target, const QRect& extent, Draw&& draw)
{
    QImage& image = target.Picture();
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (target.Clip) {
            painter.setClipRegion(*target.Clip);
        }
        draw(painter);
    }
    target.Changed(extent.intersected(image.rect()));
}

// The pen's outline; the gaps of a dotted pen take the brush colour.
void Outline(const TPen& pen, const TBrush& brush, QPainter& painter,
             const std::function<void(QPainter&)>& stroke)
{
    painter.setBrush(Qt::NoBrush);
    if (pen.Style == psDot) {
        // Opaque background: the gaps between the dots take the brush colour.
        painter.setPen(QPen(ToQColor(brush.Color), 0));
        stroke(painter);
        QPen dots(ToQColor(pen.Color), 0);
        dots.setDashPattern({3.0, 3.0});
        painter.setPen(dots);
    } else {
        painter.setPen(QPen(ToQColor(pen.Color), 0));
    }
    stroke(painter);
}

} // namespace

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const QRect box = Box(x1, y1, x2, y2);
    if (box.isEmpty()) {
        return;
    }
    Paint(target_, box, [&](QPainter& painter) {
        painter.fillRect(box, ToQColor(Brush.Color));
        Outline(Pen, Brush, painter, [&](QPainter& p) { p.drawRect(OutlineBox(box)); });
    });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const QRect box = Box(x1, y1, x2, y2);
    if (box.isEmpty()) {
        return;
    }
    Paint(target_, box, [&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(Brush.Color));
        painter.drawEllipse(OutlineBox(box));
        Outline(Pen, Brush, painter, [&](QPainter& p) { p.drawEllipse(OutlineBox(box)); });
    });
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const QRect box = Box(x1, y1, x2, y2);
    if (box.isEmpty()) {
        return;
    }
    // The pixels of the ellipse's own outline whose direction from the centre lies between the
    // two rays, so an arc never strays from the ellipse drawn in the same box.
    QImage outline(box.size(), QImage::Format_ARGB32);
    outline.fill(Qt::transparent);
    {
        QPainter painter(&outline);
        painter.setPen(QPen(ToQColor(Pen.Color), 0));
        painter.drawEllipse(OutlineBox(QRect(QPoint(0, 0), box.size())));
    }
    const double cx = (box.left() + box.right() + 1) / 2.0;
    const double cy = (box.top() + box.bottom() + 1) / 2.0;
    const double start = RayAngle(cx, cy, x3, y3);
    double span = CounterClockwiseSpan(start, RayAngle(cx, cy, x4, y4));
    if (span == 0) {
        span = 360.0; // the same ray twice: the whole ellipse
    }
    for (int y = 0; y < outline.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(outline.scanLine(y));
        for (int x = 0; x < outline.width(); ++x) {
            const double angle = RayAngle(cx, cy, box.left() + x + 0.5, box.top() + y + 0.5);
            if (CounterClockwiseSpan(start, angle) > span) {
                line[x] = 0;
            }
        }
    }
    Paint(target_, box, [&](QPainter& painter) { painter.drawImage(box.topLeft(), outline); });
}

void TCanvas::Polygon(std::span<const TPoint> points)
{
    if (points.empty()) {
        return;
    }
    // A dragged piece redraws seven small polygons on every mouse move: those take no heap.
    constexpr std::size_t StackPoints = 16;
    std::array<QPoint, StackPoints> onStack;
    std::vector<QPoint> onHeap;
    QPoint* corners = onStack.data();
    if (points.size() > StackPoints) {
        onHeap.resize(points.size());
        corners = onHeap.data();
    }
    QPoint topLeft(points[0].X, points[0].Y);
    QPoint bottomRight = topLeft;
    for (std::size_t i = 0; i < points.size(); ++i) {
        corners[i] = QPoint(points[i].X, points[i].Y);
        topLeft = QPoint(std::min(topLeft.x(), points[i].X), std::min(topLeft.y(), points[i].Y));
        bottomRight =
            QPoint(std::max(bottomRight.x(), points[i].X), std::max(bottomRight.y(), points[i].Y));
    }
    const int count = static_cast<int>(points.size());
    Paint(target_, QRect(topLeft, bottomRight), [&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(Brush.Color));
        painter.drawPolygon(corners, count, Qt::OddEvenFill);
        Outline(Pen, Brush, painter,
                [&](QPainter& p) { p.drawPolygon(corners, count, Qt::OddEvenFill); });
    });
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect)
{
    const QRect to = ToQRect(dest);
    const QRect from = ToQRect(sourceRect);
    const QImage& picture = source.target_.Picture();
    Paint(target_, to, [&](QPainter& painter) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(to, picture, from);
    });
}

TColor TCanvas::Pixels(int x, int y) const
{
    const QImage& image = target_.Picture();
    if (!image.valid(x, y)) {
        return -1;
    }
    const QRgb pixel = image.pixel(x, y);
    return RGBColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}
