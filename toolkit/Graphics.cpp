#include "Graphics.h"

#include "Errors.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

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

TBitmap::TBitmap() : Canvas(&canvas_), canvas_([this]() -> QImage& { return image_; }, nullptr) {}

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
    image_ = Decode(file, fileSize);
}
