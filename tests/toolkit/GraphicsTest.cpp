/*
 * Checks that TBitmap reads BMP files exactly, refuses bad ones without losing its picture, and
 * can serve as the source of a copy. Helpers build the files in memory and give each pixel a
 * colour worked out from its position, so that a flipped or shifted picture, or one with swapped
 * channels, cannot pass. The fixture writes them to a scratch folder, loads them by name and
 * compares every pixel with the same formula.
 */
#include "Graphics.h"

#include "Errors.h"
#include "QtAccess.h"
#include "ScratchFolder.h"

#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// BMP numbers are stored low byte first. The bytes are overwritten in place, so the string must
// already reach to at + 1.
void Put16(std::string& bytes, std::size_t at, std::uint32_t value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// A negative number passed as unsigned keeps its bit pattern: 0xFFFFFFF9, which is -7, is stored
// as F9 FF FF FF.
void Put32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    Put16(bytes, at, value & 0xFFFF);
    Put16(bytes, at + 2, value >> 16);
}

// Colour of pixel (x, y) in the test pictures: each pixel its own.
TColor Shade(int x, int y)
{
    // Each channel has to stay within 0 to 255, which limits x to 25 and y to 12. Pixel (1, 2)
    // gives 15, 47, 197.
    return RGBColor(10 * x + 5, 20 * y + 7, 200 - x - y);
}

// A BMP file of width x height: 24 or 32 bits per pixel, or 8 with a palette of the shades
// (then at most 16 pixels); rows stored bottom first unless topDown.
std::string Bmp(int width, int height, int bits = 24, bool topDown = false)
{
    const int paletteSize = bits == 8 ? 256 * 4 : 0;
    // Rows are padded to a multiple of four bytes. With width 7 at 24 bits, (168 + 31) / 32 * 4 =
    // 24, of which 21 hold pixels.
    const int rowBytes = (width * bits + 31) / 32 * 4;
    // The file header of 14 bytes and the info header of 40 come before the palette.
    const int offset = 54 + paletteSize;
    std::string bytes(static_cast<std::size_t>(offset + rowBytes * height), '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    Put32(bytes, 10, static_cast<std::uint32_t>(offset));
    Put32(bytes, 14, 40);
    Put32(bytes, 18, static_cast<std::uint32_t>(width));
    // A negative height is how a BMP says that its top row comes first.
    Put32(bytes, 22, static_cast<std::uint32_t>(topDown ? -height : height));
    Put16(bytes, 26, 1);
    Put16(bytes, 28, static_cast<std::uint32_t>(bits));
    for (int y = 0; y < height; ++y) {
        // In a picture of height 5 stored bottom first, row 0 goes to place 4.
        const int stored = topDown ? y : height - 1 - y;
        for (int x = 0; x < width; ++x) {
            const TColor c = Shade(x, y);
            // TColor keeps red in its lowest byte, while the file wants blue first, both in pixels
            // and in palette entries.
            const auto r = static_cast<char>(c & 0xFF);
            const auto g = static_cast<char>((c >> 8) & 0xFF);
            const auto b = static_cast<char>((c >> 16) & 0xFF);
            const std::size_t at =
                static_cast<std::size_t>(offset + stored * rowBytes + x * bits / 8);
            if (bits == 8) {
                // Each pixel gets a palette entry of its own, so a mix-up of indices shows as a
                // wrong colour.
                const int index = y * width + x;
                bytes[at] = static_cast<char>(index);
                const auto entry = static_cast<std::size_t>(54 + 4 * index);
                bytes[entry] = b;
                bytes[entry + 1] = g;
                bytes[entry + 2] = r;
            } else {
                bytes[at] = b;
                bytes[at + 1] = g;
                bytes[at + 2] = r;
            }
        }
    }
    return bytes;
}

// The 2 x 1 palette picture, run-length coded: one pixel of each colour, then the end.
std::string Rle8(std::uint32_t claimedSize = 6)
{
    std::string bytes = Bmp(2, 1, 8);
    // Drops the one uncoded row: two index bytes padded to four.
    bytes.resize(bytes.size() - 4);
    // The length is given because the data contains zero bytes, at which a plain literal would
    // end.
    bytes += std::string("\x01\x00\x01\x01\x00\x01", 6);
    Put32(bytes, 30, 1);
    // The true size is 6. Another value makes the header disagree with the data, which the failure
    // cases use.
    Put32(bytes, 34, claimedSize);
    return bytes;
}

std::string Png()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data.toStdString();
}

// The size is checked first, so that no pixel is asked for outside the bitmap. A failed ASSERT
// leaves only this function, not the calling test.
void ExpectShades(const TBitmap& bitmap, int width, int height)
{
    ASSERT_EQ(bitmap.Width(), width);
    ASSERT_EQ(bitmap.Height(), height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            ASSERT_EQ(bitmap.Canvas->Pixels(x, y), Shade(x, y)) << x << ", " << y;
        }
    }
}

// Files are written to and read from a fresh current folder, by bare names.
class BitmapTest : public ::testing::Test
{
protected:
    static void Write(const std::string& name, const std::string& bytes)
    {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before it is loaded.
        std::ofstream(std::filesystem::path(name), std::ios::binary) << bytes;
    }

    TScratchFolder folder;
    TBitmap bitmap;
};

} // namespace

TEST_F(BitmapTest, StartsEmpty)
{
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
}

TEST_F(BitmapTest, ReadsBmpPixelsExactlyWhateverTheNameSays)
{
    const struct
    {
        const char* name;
        std::string bytes;
        int width, height;
    } cases[] = {
        {"утка.bmp", Bmp(7, 5), 7, 5},     {"top.bmp", Bmp(6, 3, 24, true), 6, 3},
        {"wide.bmp", Bmp(5, 4, 32), 5, 4}, {"palette.bmp", Bmp(4, 4, 8), 4, 4},
        {"picture.png", Bmp(3, 2), 3, 2},  {"noextension", Bmp(2, 9), 2, 9},
    };
    // One bitmap takes all the files in turn, so each load must also replace the size and pixels
    // of the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.bytes);
        bitmap.LoadFromFile(c.name);
        ExpectShades(bitmap, c.width, c.height);
    }
}

TEST_F(BitmapTest, FailuresRaiseTheirErrorsAndKeepThePictureItHad)
{
    Write("good.bmp", Bmp(7, 5));
    bitmap.LoadFromFile("good.bmp");
    // It exists but cannot be read as a file, which has to count as a failure to open.
    std::filesystem::create_directory("folder.bmp");

    // Take a good file and spoil one thing in it.
    const auto spoilt = [](const std::function<void(std::string&)>& spoil) {
        // Starts from a fresh good file each time, so a case differs from a valid picture only in
        // what it spoils.
        std::string bytes = Bmp(7, 5);
        spoil(bytes);
        return bytes;
    };
    const struct
    {
        const char* name;
        std::string bytes; // empty: not written
        bool cannotOpen;
    } cases[] = {
        {"missing.bmp", "", true},
        {"folder.bmp", "", true},
        {"text.bmp", "This is not a picture at all, only some words.\n", false},
        {"png.bmp", Png(), false},
        {"empty.bmp", std::string(), false},
        {"header.bmp", Bmp(7, 5).substr(0, 30), false},
        {"short.bmp", Bmp(7, 5).substr(0, Bmp(7, 5).size() - 1), false},
        {"zerowidth.bmp", spoilt([](std::string& b) { Put32(b, 18, 0); }), false},
        {"negativewidth.bmp", spoilt([](std::string& b) { Put32(b, 18, 0xFFFFFFF9u); }), false},
        {"zeroheight.bmp", spoilt([](std::string& b) { Put32(b, 22, 0); }), false},
        {"huge.bmp", spoilt([](std::string& b) {
             // At 24 bits this means 90000 bytes a row and 2.7 billion in all, more than a signed
             // 32-bit number holds, while the file has pixels for 7 by 5.
             Put32(b, 18, 30000);
             Put32(b, 22, 30000);
         }),
         false},
        {"planes.bmp", spoilt([](std::string& b) { Put16(b, 26, 2); }), false},
        {"bits.bmp", spoilt([](std::string& b) { Put16(b, 28, 7); }), false},
        {"jpeg.bmp", spoilt([](std::string& b) { Put32(b, 30, 4); }), false},
        {"offset.bmp", spoilt([](std::string& b) { Put32(b, 10, 5000); }), false},
        {"infosize.bmp", spoilt([](std::string& b) { Put32(b, 14, 41); }), false},
        {"runsunsized.bmp", Rle8(0), false},
        {"runsshort.bmp", Rle8(7), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A file without content must exist to be judged a bad picture and not a missing file, so
        // this one is written although its bytes are empty.
        if (!c.bytes.empty() || std::string(c.name) == "empty.bmp") {
            Write(c.name, c.bytes);
        }
        if (c.cannotOpen) {
            try {
                bitmap.LoadFromFile(c.name);
                ADD_FAILURE() << "loaded";
            } catch (const EFOpenError& error) {
                EXPECT_EQ(error.Message, std::string("Cannot open file ") + c.name);
            }
        } else {
            try {
                bitmap.LoadFromFile(c.name);
                ADD_FAILURE() << "loaded";
            } catch (const EInvalidGraphic& error) {
                EXPECT_EQ(error.Message, "Bitmap image is not valid");
            }
        }
        // Still the picture loaded at the start. Run after each case, this shows that a failed
        // load changes neither size nor pixels.
        ExpectShades(bitmap, 7, 5);
    }
}

TEST_F(BitmapTest, CanvasIsTheSourceOfACopy)
{
    Write("good.bmp", Bmp(7, 5));
    bitmap.LoadFromFile("good.bmp");
    QImage target(10, 10, QImage::Format_RGB32);
    target.fill(Qt::black);
    TPictureTarget onTarget(target);
    TCanvas canvas(onTarget);
    // Bounds() takes left, top, width and height. The source runs from (4, 3) to (6, 4), the last
    // column and row of the bitmap, and lands at (1, 2).
    canvas.CopyRect(Bounds(1, 2, 3, 2), *bitmap.Canvas, Bounds(4, 3, 3, 2));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(canvas.Pixels(1 + x, 2 + y), Shade(4 + x, 3 + y));
        }
    }
    // The pixels just left and right of the copied area stay black, so nothing spills over.
    EXPECT_EQ(canvas.Pixels(0, 2), clBlack);
    EXPECT_EQ(canvas.Pixels(4, 2), clBlack);
}
