/*
 * Keeps drawn label texts in a cache file and gives them back by key. Reading is all or nothing:
 * Read bounds the file's size, FromBytes checks the head, and ReadLayer checks each record through
 * a TReader, where one bad value makes the whole result empty. ToBytes writes the same fields in
 * the same order, so the two sides must be changed together. Write puts those bytes on disk, and
 * TextLayerKey builds keys for the map that Find and Put work on.
 */
#include "qt/TextLayers.h"

#include "Graphics.h"
#include "qt/QtFont.h"
#include "qt/QtTypes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

constexpr char kMagic[4] = {'K', 'T', 'X', 'L'};
// A change to the record layout needs a new number here, since FromBytes takes a file of any other
// version as holding no layers.
constexpr std::uint32_t kVersion = 1;
// Far past any label of ours: a larger number is a damaged file, not a text.
constexpr std::uint32_t kMostLayers = 256;
constexpr std::uint32_t kLongestKey = 64 * 1024;
constexpr std::int32_t kLargestSide = 16384;
constexpr double kLargestRatio = 16;
// The title's letters take about 170 KB at a pixel ratio of 1 and four times that at 2; a larger
// file is not ours, and reading it whole would hold up the start.
constexpr qint64 kLargestFile = 16 * 1024 * 1024;

// Reads the file's numbers in order; any read past the end fails all later ones.
class TReader
{
public:
    explicit TReader(const QByteArray& bytes)
        : data_(bytes.constData()), size_(static_cast<std::size_t>(bytes.size()))
    {
    }

    // Copies raw bytes, so T must be a plain number type of the width that Append wrote, in the
    // machine's own byte order.
    template <class T> std::optional<T> Next()
    {
        T value{};
        if (!Take(&value, sizeof value)) {
            return std::nullopt;
        }
        return value;
    }
    bool Take(void* into, std::size_t size)
    {
        // Comparing with what is left, instead of adding to at_, cannot overflow however large the
        // size is; a refused take moves nothing and leaves the target as it was.
        if (size > Left()) {
            return false;
        }
        std::memcpy(into, data_ + at_, size);
        at_ += size;
        return true;
    }
    std::size_t Left() const { return size_ - at_; }

private:
    const char* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The type of the argument fixes how many bytes go into the file, which is why callers cast sizes
// to 32 bits first.
template <class T> void Append(QByteArray& bytes, const T& value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Used for positions as well as sizes, so an area starting at -1 is refused; zero passes here.
bool SideInRange(std::int32_t side)
{
    return side >= 0 && side <= kLargestSide;
}

// A record is six 32-bit numbers (box width and height, then area x, y, width and height), the
// pixel ratio as a double, the picture's width and height, and its rows: 24 + 8 + 8 = 40 bytes
// before the pixels.
std::optional<TTextLayer> ReadLayer(TReader& reader)
{
    std::int32_t numbers[6] = {};
    if (!reader.Take(numbers, sizeof numbers)) {
        return std::nullopt;
    }
    const auto ratio = reader.Next<double>();
    const auto width = reader.Next<std::int32_t>();
    const auto height = reader.Next<std::int32_t>();
    // NaN would pass both comparisons with the ratio, hence the separate test for a finite number.
    if (!ratio || !width || !height || !std::isfinite(*ratio) || *ratio <= 0 ||
        *ratio > kLargestRatio) {
        return std::nullopt;
    }
    for (const std::int32_t side : {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4],
                                    numbers[5], *width, *height}) {
        if (!SideInRange(side)) {
            return std::nullopt;
        }
    }
    // What a label covers is never empty; no layer has an empty picture.
    if (*width != numbers[4] || *height != numbers[5] || *width == 0 || *height == 0) {
        return std::nullopt;
    }
    const std::size_t size =
        static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height) * 4;
    // Checked before the image is allocated, so a short file that claims 16384 by 16384 pixels
    // does not claim 1 GiB of memory. It also means the row reads below cannot run out.
    if (size > reader.Left()) {
        return std::nullopt;
    }
    TTextLayer layer;
    layer.box = QSize(numbers[0], numbers[1]);
    layer.area = QRect(numbers[2], numbers[3], numbers[4], numbers[5]);
    layer.pixels = QImage(*width, *height, QImage::Format_RGB32);
    if (layer.pixels.isNull()) {
        return std::nullopt;
    }
    for (int y = 0; y < *height; ++y) {
        reader.Take(layer.pixels.scanLine(y), static_cast<std::size_t>(*width) * 4);
    }
    layer.pixels.setDevicePixelRatio(*ratio);
    return layer;
}

} // namespace

// A bold font "Sans" of height -12 and colour 255 at 10,20 and ratio 1 gives "Sans", then "-12
// bold 255 at 10,20 x1.000000", then the text, each on its own line.
std::string TextLayerKey(const TFont& font, const std::string& text, QPoint place,
                         double pixelRatio)
{
    // Every field, then the text last, so that no two choices give one key.
    return font.Name + '\n' + std::to_string(font.Height) + (font.Bold ? " bold" : "") +
           (font.Italic ? " italic" : "") + ' ' + std::to_string(font.Color) + " at " +
           std::to_string(place.x()) + ',' + std::to_string(place.y()) + " x" +
           std::to_string(pixelRatio) + '\n' + text;
}

// drawText takes the baseline, not the top, so the ascent is added: a top of 20 and an ascent of
// 12 draw at 32.
void DrawLabelText(QPainter& painter, QPoint topLeft, const TFont& font, const QString& text)
{
    painter.setFont(ToQtFont(font));
    painter.setPen(ToQColor(font.Color));
    const QFontMetrics metrics(painter.font());
    painter.drawText(QPoint(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

TTextLayers TTextLayers::Read(const QString& path)
{
    if (path.isEmpty()) {
        return {};
    }
    // Only a plain file: opening a pipe would wait for a writer, a device read without end.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // One byte more than the limit is asked for, so that a file that is too large shows itself
    // without being read whole.
    const QByteArray bytes = file.read(kLargestFile + 1);
    return bytes.size() > kLargestFile ? TTextLayers() : FromBytes(bytes);
}

TTextLayers TTextLayers::FromBytes(const QByteArray& bytes)
{
    TReader reader(bytes);
    char magic[4] = {};
    const bool ours = reader.Take(magic, sizeof magic) &&
                      std::memcmp(magic, kMagic, sizeof magic) == 0 &&
                      reader.Next<std::uint32_t>() == kVersion;
    const auto count = reader.Next<std::uint32_t>();
    if (!ours || !count || *count > kMostLayers) {
        return {};
    }
    TTextLayers read;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto keySize = reader.Next<std::uint32_t>();
        // The length is checked before the string is allocated, which also lets the result of the
        // next Take go unchecked.
        if (!keySize || *keySize > kLongestKey || *keySize > reader.Left()) {
            return {};
        }
        std::string key(*keySize, '\0');
        reader.Take(key.data(), key.size());
        auto layer = ReadLayer(reader);
        if (!layer) {
            return {};
        }
        // Should a key occur twice, the later layer replaces the earlier.
        read.layers_[key] = std::move(*layer);
    }
    // A file with more after its last layer was not written by us whole.
    return reader.Left() == 0 ? read : TTextLayers{};
}

QByteArray TTextLayers::ToBytes() const
{
    QByteArray bytes(kMagic, sizeof kMagic);
    Append(bytes, kVersion);
    Append(bytes, static_cast<std::uint32_t>(layers_.size()));
    for (const auto& [key, layer] : layers_) {
        Append(bytes, static_cast<std::uint32_t>(key.size()));
        bytes.append(key.data(), static_cast<qsizetype>(key.size()));
        // Rows are written as four bytes a pixel, which holds only in a 32-bit format; the
        // conversion keeps the pixel ratio.
        const QImage pixels = layer.pixels.convertToFormat(QImage::Format_RGB32);
        const std::int32_t numbers[6] = {layer.box.width(),  layer.box.height(),
                                         layer.area.x(),     layer.area.y(),
                                         layer.area.width(), layer.area.height()};
        bytes.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
        Append(bytes, pixels.devicePixelRatio());
        Append(bytes, static_cast<std::int32_t>(pixels.width()));
        Append(bytes, static_cast<std::int32_t>(pixels.height()));
        for (int y = 0; y < pixels.height(); ++y) {
            bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)),
                         static_cast<qsizetype>(pixels.width()) * 4);
        }
    }
    return bytes;
}

bool TTextLayers::Write(const QString& path) const
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QSaveFile file(path);
    // QSaveFile writes beside the target and replaces it only in commit; when opening or writing
    // fails, commit is skipped and the old file stays.
    return file.open(QIODevice::WriteOnly) && file.write(ToBytes()) >= 0 && file.commit();
}

// The pointer leads into the map: it outlives a Put of other keys, while a Put of the same key
// changes the layer behind it.
const TTextLayer* TTextLayers::Find(const std::string& key) const
{
    const auto found = layers_.find(key);
    return found != layers_.end() ? &found->second : nullptr;
}

void TTextLayers::Put(const std::string& key, const TTextLayer& layer)
{
    layers_[key] = layer;
}

QString TextLayersPath()
{
    // A relative folder would land in whatever folder the games play in.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // An empty path is a valid answer for callers: Read then gives no layers and Write returns
    // false.
    return QDir::isAbsolutePath(cache) ? cache + QStringLiteral("/karunia/text-layers") : QString();
}
