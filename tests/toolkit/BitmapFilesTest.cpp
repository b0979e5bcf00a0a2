/*
 * Loads BMP files into one TBitmap and compares it pixel by pixel with the picture that was
 * written out. The fixture starts each test with a good 7 x 5 picture in the bitmap. A test then
 * writes a file into the scratch folder and loads it by its bare name. A load that succeeds must
 * show the new picture, and one that fails must throw the right exception and leave the old
 * picture as it was. The far-offset and repeated-load tests also measure what the loading costs in
 * bytes read and in heap.
 */
#include "BadFiles.h"
#include "Errors.h"
#include "Graphics.h"
#include "QtAccess.h"
#include "ScratchFolder.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <malloc.h>
#include <string>
#include <sys/resource.h>

namespace {

using BadFiles::Put16;
using BadFiles::Put32;
using BadFiles::TBmpCoding;
using BadFiles::TBytes;
using BadFiles::TPixels;

// Takes 0xRRGGBB apart, red from the top byte: 0x123456 becomes RGBColor(0x12, 0x34, 0x56). The
// shift binds tighter than the mask, so no brackets are needed.
TColor ColourOf(std::uint32_t rgb)
{
    return RGBColor(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                    static_cast<int>(rgb & 0xFF));
}

// Compares the size first, so that the loops run only over coordinates both pictures have. A fatal
// assertion leaves just this function: the first wrong pixel ends the comparison, and the caller
// goes on with its next case.
void ExpectPixels(const TBitmap& bitmap, const TPixels& picture)
{
    ASSERT_EQ(bitmap.Width(), picture.Width);
    ASSERT_EQ(bitmap.Height(), picture.Height);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            ASSERT_EQ(bitmap.Canvas->Pixels(x, y), ColourOf(picture.At(x, y))) << x << ", " << y;
        }
    }
}

// A good picture, then the same with one thing spoilt.
TBytes Spoilt(const std::function<void(TBytes&)>& spoil)
{
    // Built afresh on each call, so one case's damage can't reach another.
    TBytes bytes = BadFiles::Bmp(BadFiles::Shades(7, 5));
    spoil(bytes);
    return bytes;
}

// Takes the bytes by value, so the caller's file stays intact. Only the two header fields change;
// the pixel data still has the length of the old size.
TBytes Sized(TBytes bytes, int width, int height)
{
    Put32(bytes, BadFiles::kBmpWidth, static_cast<std::uint32_t>(width));
    Put32(bytes, BadFiles::kBmpHeight, static_cast<std::uint32_t>(height));
    return bytes;
}

// Files are written to and read from a fresh current folder, by bare names; the bitmap holds
// a good picture before each case.
class BitmapFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BadFiles::WriteFile("good.bmp", BadFiles::Bmp(good));
        bitmap.LoadFromFile("good.bmp");
    }

    // Every kind of broken content must give the same exception and message. An exception of
    // another type isn't caught here and fails the test through the framework.
    void ExpectInvalid(const std::string& name)
    {
        try {
            bitmap.LoadFromFile(name);
            // Not fatal, so the pixel comparison below still runs and shows what the bitmap holds
            // after the unexpected load.
            ADD_FAILURE() << "loaded";
        } catch (const EInvalidGraphic& error) {
            EXPECT_EQ(error.Message, "Bitmap image is not valid");
        }
        ExpectPixels(bitmap, good);
    }
    // The message repeats the name just as it was passed, as in "Cannot open file missing.bmp".
    void ExpectCannotOpen(const std::string& name)
    {
        try {
            bitmap.LoadFromFile(name);
            ADD_FAILURE() << "loaded";
        } catch (const EFOpenError& error) {
            EXPECT_EQ(error.Message, "Cannot open file " + name);
        }
        ExpectPixels(bitmap, good);
    }

    // Declared first, so it's set up before SetUp writes a file and is destroyed after the bitmap.
    TScratchFolder folder;
    const TPixels good = BadFiles::Shades(7, 5);
    TBitmap bitmap;
};

} // namespace

TEST_F(BitmapFilesTest, EveryDepthAndCodingLoadsWithExactPixels)
{
    using BadFiles::FewColours;
    using BadFiles::Shades;
    using BadFiles::Shades16;
    // Odd widths, so that every row ends in padding.
    const struct
    {
        const char* name;
        // BMP rows are filled up to a multiple of four bytes. Thirteen pixels of 1 bit take 2
        // bytes and 2 of padding, and seven of 24 bits take 21 and 3. Rows of 32 bits come out
        // even at any width.
        TPixels picture;
        // In order: bits per pixel, coding, whether rows run top down, and the number of bytes
        // between the headers and the pixels. Values left out keep the struct's defaults.
        BadFiles::TBmpOptions options;
    } cases[] = {
        {"1 bit", FewColours(13, 5, 2), {1, TBmpCoding::Rgb, false}},
        {"1 bit top down", FewColours(9, 4, 2), {1, TBmpCoding::Rgb, true}},
        {"4 bits", FewColours(11, 5, 16), {4, TBmpCoding::Rgb, false}},
        {"4 bits top down", FewColours(5, 3, 7), {4, TBmpCoding::Rgb, true}},
        {"8 bits", Shades(9, 7), {8, TBmpCoding::Rgb, false}},
        {"8 bits top down", Shades(5, 6), {8, TBmpCoding::Rgb, true}},
        {"16 bits 5-5-5", Shades16(7, 5, false), {16, TBmpCoding::Rgb, false}},
        {"16 bits 5-5-5 top down", Shades16(3, 4, false), {16, TBmpCoding::Rgb, true}},
        {"16 bits 5-6-5 masks", Shades16(7, 5, true), {16, TBmpCoding::Bitfields, false}},
        {"24 bits", Shades(7, 5), {24, TBmpCoding::Rgb, false}},
        {"24 bits top down", Shades(6, 3), {24, TBmpCoding::Rgb, true}},
        {"32 bits", Shades(5, 4), {32, TBmpCoding::Rgb, false}},
        {"32 bits top down", Shades(3, 5), {32, TBmpCoding::Rgb, true}},
        {"32 bits masks", Shades(5, 4), {32, TBmpCoding::Bitfields, false}},
        {"run-length 8 bits", FewColours(21, 6, 9), {8, TBmpCoding::Rle, false}},
        {"run-length 8 bits, no runs", Shades(9, 3), {8, TBmpCoding::Rle, false}},
        {"run-length 4 bits", FewColours(19, 5, 6), {4, TBmpCoding::Rle, false}},
        {"run-length 4 bits, no runs", FewColours(15, 4, 15), {4, TBmpCoding::Rle, false}},
        // Bytes between the palette (or masks) and the pixels, where the pixel offset points
        // past them, are taken neither for colours nor for pixels.
        {"1 bit after a byte", FewColours(13, 5, 2), {1, TBmpCoding::Rgb, false, 1}},
        {"8 bits after a short gap", Shades(9, 7), {8, TBmpCoding::Rgb, false, 37}},
        {"8 bits after a long gap", Shades(9, 7), {8, TBmpCoding::Rgb, false, 5000}},
        {"4 bits top down after a gap", FewColours(5, 3, 7), {4, TBmpCoding::Rgb, true, 300}},
        {"16 bits masks after a gap",
         Shades16(7, 5, true),
         {16, TBmpCoding::Bitfields, false, 2000}},
        {"24 bits after a gap", Shades(7, 5), {24, TBmpCoding::Rgb, false, 3000}},
        {"32 bits masks after a gap", Shades(5, 4), {32, TBmpCoding::Bitfields, false, 1500}},
        {"run-length 8 bits after a gap", FewColours(21, 6, 9), {8, TBmpCoding::Rle, false, 2500}},
        {"run-length 4 bits after a gap", FewColours(19, 5, 6), {4, TBmpCoding::Rle, false, 1200}},
    };
    // The same file name and bitmap serve every case, so each load also has to replace the size
    // and pixels left by the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BadFiles::WriteFile("picture.bmp", BadFiles::Bmp(c.picture, c.options));
        bitmap.LoadFromFile("picture.bmp");
        ExpectPixels(bitmap, c.picture);
    }
}

// Some programs leave bytes after the pixels; a picture shorter than the largest header
// is still read whole, and nothing after it is taken for part of it.
TEST_F(BitmapFilesTest, BytesAfterThePixelsAreIgnored)
{
    const struct
    {
        const char* name;
        TPixels picture;
        BadFiles::TBmpOptions options;
        // Number of bytes appended to the file. The 1 x 1 picture takes 54 bytes of headers and
        // one padded row of 4, 58 in all. Three more make 61, still less than the 14 + 124 bytes
        // of the longest standard headers, while 500 more go well past them.
        std::size_t after;
    } cases[] = {
        {"1 x 1, then a few bytes", BadFiles::Shades(1, 1), {}, 3},
        {"1 x 1, then many bytes", BadFiles::Shades(1, 1), {}, 500},
        {"2 x 2 of 1 bit, then bytes", BadFiles::FewColours(2, 2, 2), {1}, 100},
        {"7 x 5 of 16 bits, then bytes", BadFiles::Shades16(7, 5, false), {16}, 80},
        {"7 x 5, then bytes", BadFiles::Shades(7, 5), {}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BadFiles::WriteFile("picture.bmp", BadFiles::Bmp(c.picture, c.options) +
                                               BadFiles::RandomBytes(c.after, 9));
        bitmap.LoadFromFile("picture.bmp");
        ExpectPixels(bitmap, c.picture);
    }
}

// Bytes the process has read from files so far.
std::int64_t BytesRead()
{
    // The kernel lists its counters here as pairs of name and value, and rchar counts the bytes
    // returned by read calls, whether or not they came from the disk cache. The result is -1 if
    // the file can't be read or has no such entry.
    std::ifstream io("/proc/self/io");
    std::string key;
    std::int64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
    return -1;
}

// Linux gives this figure in kilobytes. It is a high-water mark that never falls, so two readings
// differ only if the process reached a new peak between them.
long PeakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A crafted header puts the pixels of a small picture 4 GB into a sparse file: the load reads
// the picture, not the gap. Its time and memory are printed for the record.
TEST_F(BitmapFilesTest, PixelsFarIntoTheFileCostOnlyThePicture)
{
    const TPixels picture = BadFiles::Shades(100, 100);
    // 4294967040, which is 256 bytes below 4 GB and so still fits the header's 32-bit offset
    // field.
    const std::uint64_t offset = 0xFFFFFF00u;
    BadFiles::WriteBmpWithPixelsAt("far.bmp", picture, offset);
    // Shows that the file really reaches past the offset; otherwise a low read count would prove
    // nothing.
    ASSERT_GT(std::filesystem::file_size("far.bmp"), offset);
    // Only the load lies between the two readings of each figure. The pixel comparison comes after
    // them so that it counts neither as reading nor as time.
    const std::int64_t readBefore = BytesRead();
    const long peakBefore = PeakResidentKb();
    const auto start = std::chrono::steady_clock::now();
    bitmap.LoadFromFile("far.bmp");
    const auto took = std::chrono::steady_clock::now() - start;
    const std::int64_t read = BytesRead() - readBefore;
    ExpectPixels(bitmap, picture);
    std::printf("[ figures  ] %.1f ms, %lld bytes read, peak resident %ld -> %ld KB\n",
                std::chrono::duration<double, std::milli>(took).count(),
                static_cast<long long>(read), peakBefore, PeakResidentKb());
    // Must come before the limit is judged: with no counter both readings would be -1, their
    // difference 0, and the limit would seem to be kept.
    ASSERT_GE(readBefore, 0);
    // The limit is 1048576 bytes, ample for buffering and for reading the counter itself, while
    // reading through the gap would take over four billion.
    EXPECT_LT(read, 1 << 20); // the picture's rows are 30000 bytes
}

// Covers files cut short, headers with impossible values and contents that aren't a BMP. Among the
// sizes, 0xFFFFFFF9 reads as a width of -7, and 0x80000000 is the one negative height whose
// positive counterpart doesn't fit a 32-bit int, so it can't simply be negated as other top-down
// heights can.
TEST_F(BitmapFilesTest, BrokenFilesAreNotValidAndKeepThePicture)
{
    // 54 bytes of headers and five rows of 24 make 174 bytes. Half of that is 87, which ends in
    // the second row.
    const TBytes whole = BadFiles::Bmp(good);
    const TBytes palette = BadFiles::Bmp(BadFiles::Shades(4, 4), {8, TBmpCoding::Rgb, false});
    const TBytes runs = BadFiles::Bmp(BadFiles::FewColours(21, 6, 9), {8, TBmpCoding::Rle, false});
    // The three masks of 4 bytes each start at byte 54, so a cut at 60 falls in the middle of the
    // second.
    const TBytes masks = BadFiles::Bmp(BadFiles::Shades16(7, 5, true), {16, TBmpCoding::Bitfields});
    const struct
    {
        const char* name;
        TBytes bytes;
    } cases[] = {
        {"empty", ""},
        {"signature only", whole.substr(0, 2)},
        {"file header only", whole.substr(0, 14)},
        {"cut in the picture header", whole.substr(0, 40)},
        {"picture header one byte short", whole.substr(0, 53)},
        {"headers without pixels", whole.substr(0, 54)},
        {"cut in the pixels", whole.substr(0, whole.size() / 2)},
        {"cut in the palette", palette.substr(0, 54 + 100)},
        {"cut in the runs", runs.substr(0, runs.size() - 3)},
        {"cut in the masks", masks.substr(0, 60)},
        {"zero width", Spoilt([](TBytes& b) { Put32(b, BadFiles::kBmpWidth, 0); })},
        {"zero height", Spoilt([](TBytes& b) { Put32(b, BadFiles::kBmpHeight, 0); })},
        {"negative width", Spoilt([](TBytes& b) { Put32(b, BadFiles::kBmpWidth, 0xFFFFFFF9u); })},
        {"most negative height",
         Spoilt([](TBytes& b) { Put32(b, BadFiles::kBmpHeight, 0x80000000u); })},
        {"30000 x 30000", Spoilt([](TBytes& b) {
             // A row would take 90000 bytes and the picture 2700000000, more than a signed 32-bit
             // int can hold, so a size worked out in int would overflow. The file has 120 bytes of
             // pixels.
             Put32(b, BadFiles::kBmpWidth, 30000);
             Put32(b, BadFiles::kBmpHeight, 30000);
         })},
        {"30000 x 30000 top down", Spoilt([](TBytes& b) {
             Put32(b, BadFiles::kBmpWidth, 30000);
             // Stored as 4294937296, the two's complement form of -30000; a negative height means
             // rows from the top down.
             Put32(b, BadFiles::kBmpHeight, static_cast<std::uint32_t>(-30000));
         })},
        {"16384 x 16384", Spoilt([](TBytes& b) {
             // Here the size, 49152 x 16384 = 805306368 bytes, does fit an int, so the case rests
             // on the file being far too short for it.
             Put32(b, BadFiles::kBmpWidth, 16384);
             Put32(b, BadFiles::kBmpHeight, 16384);
         })},
        {"runs claiming the pixels of 30000 x 30000",
         [&runs] {
             TBytes b = runs;
             // Run-length data may rightly be much shorter than the pixels it stands for, so the
             // file's length alone doesn't give this claim away as it does for plain rows.
             Put32(b, BadFiles::kBmpWidth, 30000);
             Put32(b, BadFiles::kBmpHeight, 30000);
             return b;
         }()},
        // Within what Qt itself decodes, but wider than a picture may be.
        {"runs claiming 20000 x 100", Sized(runs, 20000, 100)},
        {"runs claiming 16385 x 1", Sized(runs, 16385, 1)},
        {"runs of 16 bits",
         [&runs] {
             TBytes b = runs;
             // Run-length coding exists for 4 and 8 bits only, so the header contradicts itself.
             Put16(b, BadFiles::kBmpBits, 16);
             return b;
         }()},
        {"4-bit runs of 8 bits",
         [&runs] {
             TBytes b = runs;
             // Compression 2 means 4-bit runs, while the header still says 8 bits per pixel.
             Put32(b, BadFiles::kBmpCompression, 2);
             return b;
         }()},
        {"masks of 24 bits", Spoilt([](TBytes& b) { Put32(b, BadFiles::kBmpCompression, 3); })},
        {"pixels before the header ends",
         Spoilt([](TBytes& b) { Put32(b, BadFiles::kBmpDataOffset, 20); })},
        {"pixels past the end",
         Spoilt([](TBytes& b) { Put32(b, BadFiles::kBmpDataOffset, 0xFFFFFFF0u); })},
        {"a PNG picture", BadFiles::Png(good)},
        {"random bytes", BadFiles::RandomBytes(3000, 7)},
        {"random bytes after the signature", "BM" + BadFiles::RandomBytes(3000, 8)},
    };
    // The good picture is never loaded again between cases, so each one also relies on the
    // failures before it having left the bitmap alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BadFiles::WriteFile("broken.bmp", c.bytes);
        ExpectInvalid("broken.bmp");
    }
}

TEST_F(BitmapFilesTest, FilesThatCannotBeOpenedKeepThePicture)
{
    // Linux lets a folder be opened for reading and fails only at the read itself, yet the loader
    // must report it like a file that can't be opened.
    std::filesystem::create_directory("folder.bmp");
    ExpectCannotOpen("folder.bmp");
    ExpectCannotOpen("missing.bmp");
    ExpectCannotOpen("folder.bmp/inside.bmp");
    {
        // Has to live until the load below has been tried; the block ends its life before the next
        // file is read.
        const BadFiles::TUnreadableFile unreadable("unreadable.bmp", BadFiles::Bmp(good));
        // If the file could still be read, the load would succeed for a reason that has nothing to
        // do with the loader, so the test stops here.
        ASSERT_TRUE(unreadable.Denied());
        ExpectCannotOpen("unreadable.bmp");
    }
    // The permission is back: the same picture loads.
    BadFiles::WriteFile("readable.bmp", BadFiles::Bmp(BadFiles::Shades(3, 2)));
    // A picture of another size than the good one, so a load that did nothing couldn't pass.
    bitmap.LoadFromFile("readable.bmp");
    ExpectPixels(bitmap, BadFiles::Shades(3, 2));
}

// Failed loads leave nothing behind on the heap, and a loaded picture replaces the one before.
TEST_F(BitmapFilesTest, RepeatedLoadsKeepOnlyThePicture)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own books; its leak check runs instead";
#else
    const TPixels large = BadFiles::Shades(300, 200);
    BadFiles::WriteFile("large.bmp", BadFiles::Bmp(large));
    // The whole file is 54 + 200 x 900 = 180054 bytes; the cut leaves 111 full rows and part of
    // the next.
    BadFiles::WriteFile("short.bmp", BadFiles::Bmp(large).substr(0, 100000));
    BadFiles::WriteFile("png.bmp", BadFiles::Png(large));
    BadFiles::WriteFile(
        "runs.bmp", BadFiles::Bmp(BadFiles::FewColours(300, 200, 9), {8, TBmpCoding::Rle, false}));
    // Two loads that succeed, then three that fail in different ways: cut pixels, another format,
    // no file. Each round should end with the picture from runs.bmp in the bitmap, so the heap is
    // compared in like states.
    const auto round = [this] {
        bitmap.LoadFromFile("large.bmp");
        bitmap.LoadFromFile("runs.bmp");
        for (const char* name : {"short.bmp", "png.bmp", "missing.bmp"}) {
            try {
                bitmap.LoadFromFile(name);
            } catch (const Exception&) {
            }
        }
    };
    round(); // the decoder's own first-use allocations
    // Bytes the allocator has handed out and not got back, taken after the warm-up round.
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 50; ++i) {
        round();
    }
    // The limit is 12000 bytes. A lost row of 300 pixels at 4 bytes is 1200, and over fifty rounds
    // 60000, five times the limit.
    const std::size_t after = mallinfo2().uordblks;
    // One round leaking even a row of the picture would show fifty times over.
    EXPECT_LT(after, before + 300 * 4 * 10) << before << " -> " << after;
#endif
}
