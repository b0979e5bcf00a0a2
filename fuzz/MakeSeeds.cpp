// Writes the seed corpus of the fuzz targets: the pictures and sound files the tests build,
// good and broken, pieces of a real tune, the demo tunes and one demo picture.
// Usage: make_seeds <bitmap folder> <mp3 folder> <demo folder> <demo picture>

#include "BadFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using BadFiles::TBmpCoding;
using BadFiles::TBmpOptions;
using BadFiles::TBytes;

struct TSeed
{
    std::string name;
    TBytes bytes;
};

// Builds sound pictures in the various depths and codings first, then damages copies of one small
// picture: two cut short and two with false header fields.
std::vector<TSeed> BitmapSeeds()
{
    using BadFiles::FewColours;
    using BadFiles::Shades;
    std::vector<TSeed> seeds = {
        {"1bit.bmp", BadFiles::Bmp(FewColours(13, 5, 2), {1, TBmpCoding::Rgb, false})},
        {"4bit.bmp", BadFiles::Bmp(FewColours(11, 5, 16), {4, TBmpCoding::Rgb, false})},
        {"8bit.bmp", BadFiles::Bmp(Shades(9, 7), {8, TBmpCoding::Rgb, false})},
        {"16bit.bmp", BadFiles::Bmp(BadFiles::Shades16(7, 5, false), {16, TBmpCoding::Rgb})},
        {"16bit-masks.bmp",
         BadFiles::Bmp(BadFiles::Shades16(7, 5, true), {16, TBmpCoding::Bitfields})},
        {"24bit.bmp", BadFiles::Bmp(Shades(7, 5))},
        {"24bit-topdown.bmp", BadFiles::Bmp(Shades(6, 3), {24, TBmpCoding::Rgb, true})},
        {"32bit.bmp", BadFiles::Bmp(Shades(5, 4), {32, TBmpCoding::Rgb, false})},
        {"32bit-masks.bmp", BadFiles::Bmp(Shades(5, 4), {32, TBmpCoding::Bitfields})},
        {"rle8.bmp", BadFiles::Bmp(FewColours(21, 6, 9), {8, TBmpCoding::Rle, false})},
        {"rle4.bmp", BadFiles::Bmp(FewColours(19, 5, 6), {4, TBmpCoding::Rle, false})},
        {"png.bmp", BadFiles::Png(Shades(7, 5))},
        {"8bit-gap.bmp", BadFiles::Bmp(Shades(9, 7), {8, TBmpCoding::Rgb, false, 700})},
        {"24bit-gap.bmp", BadFiles::Bmp(Shades(7, 5), {24, TBmpCoding::Rgb, false, 300})},
    };
    const TBytes whole = BadFiles::Bmp(Shades(7, 5));
    // The usual two headers take 14 + 40 = 54 bytes, so 40 bytes end inside the second one.
    seeds.push_back({"cut-header.bmp", whole.substr(0, 40)});
    seeds.push_back({"cut-pixels.bmp", whole.substr(0, whole.size() / 2)});
    TBytes huge = whole;
    // Only the header changes: it claims 30000 x 30000, 900 million pixels, while the data stays
    // that of the small picture.
    BadFiles::Put32(huge, BadFiles::kBmpWidth, 30000);
    BadFiles::Put32(huge, BadFiles::kBmpHeight, 30000);
    seeds.push_back({"huge.bmp", huge});
    // Pixels 4 GB into the file: its headers only, as a short seed.
    TBytes far = whole;
    // This is 256 short of 2^32; taken as a signed 32-bit number it would be -256.
    BadFiles::Put32(far, BadFiles::kBmpDataOffset, 0xFFFFFF00u);
    seeds.push_back({"far-offset.bmp", far});
    return seeds;
}

std::vector<TSeed> Mp3Seeds(const TBytes& tune)
{
    // Entry 8 is where the ninth frame begins, so cutting there keeps eight whole frames. A tune
    // with too few frames is used whole.
    const std::vector<std::size_t> frames = BadFiles::Mp3FrameStarts(tune);
    // The tune's first frames: short seeds that play.
    const std::size_t some = frames.size() > 8 ? frames[8] : tune.size();
    const TBytes start = tune.substr(0, some);
    // Fifty bytes into the fourth frame, so the file breaks off inside it: with frames at 0, 417,
    // 835 and 1253 the cut is at 1303. With fewer than four frames it falls at half the file.
    const std::size_t midFrame = frames.size() > 3 ? frames[3] + 50 : tune.size() / 2;
    // Besides the playable start there are tags with no sound at all, another sound format under
    // an .mp3 name, and plain noise, which the player has to refuse or survive.
    return {
        {"start.mp3", start},
        {"tagged.mp3", BadFiles::Id3v2Tag() + start + BadFiles::Id3v1Tag()},
        {"cut.mp3", tune.substr(0, midFrame)},
        {"id3v2-only.mp3", BadFiles::Id3v2Tag()},
        {"id3v1-only.mp3", BadFiles::Id3v1Tag()},
        {"wav.mp3", BadFiles::Wav(1000)},
        {"random.mp3", BadFiles::RandomBytes(2000, 1)},
    };
}

// Makes missing parent folders too; a folder that already exists is no error.
void WriteAll(const std::filesystem::path& folder, const std::vector<TSeed>& seeds)
{
    std::filesystem::create_directories(folder);
    for (const TSeed& seed : seeds) {
        BadFiles::WriteFile((folder / seed.name).string(), seed.bytes);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: %s <bitmap folder> <mp3 folder> <demo folder> <demo picture>\n",
                     argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    std::vector<fs::path> tunes;
    for (const auto& entry : fs::directory_iterator(argv[3])) {
        // The comparison is case-sensitive: a file ending in .MP3 is passed over.
        if (entry.path().extension() == ".mp3") {
            tunes.push_back(entry.path());
        }
    }
    // A directory is listed in no fixed order. Sorting keeps the tune that is cut up, and the demo
    // numbers, the same from run to run.
    std::sort(tunes.begin(), tunes.end());
    // The first tune is taken below without another check.
    if (tunes.empty()) {
        std::fprintf(stderr, "no tune in %s\n", argv[3]);
        return 1;
    }
    std::vector<TSeed> bitmaps = BitmapSeeds();
    bitmaps.push_back({"demo.bmp", BadFiles::ReadFile(argv[4])});
    std::vector<TSeed> mp3s = Mp3Seeds(BadFiles::ReadFile(tunes.front().string()));
    // The whole tunes go in as well, numbered from 1: the first becomes demo1.mp3.
    for (std::size_t i = 0; i < tunes.size(); ++i) {
        mp3s.push_back(
            {"demo" + std::to_string(i + 1) + ".mp3", BadFiles::ReadFile(tunes[i].string())});
    }
    // Nothing is written until every seed has been read or built.
    WriteAll(argv[1], bitmaps);
    WriteAll(argv[2], mp3s);
    return 0;
}
