/*
 * Checks how a photo is cropped and scaled for a place, how a file is replaced by new content, and
 * how the games folder is chosen. FitToPlace gives a crop in photo pixels and a board size, or
 * nothing when no board fits. ReplaceFile returns 0 or an errno value, and its tests pass a write
 * function of their own to force short and failing writes.
 */
#include "PictureFit.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using picturetool::FitToPlace;
using picturetool::TFit;
using picturetool::TSize;

TEST(FitToPlace, CropsToThePlacesProportionsAndScalesIntoTheBoardInStepsOfFour)
{
    const TSize ducks{480, 348};
    const TSize snowdrops{480, 428};
    // For the first row, width 488 gives a height of 488 * 348 / 480 = 353.8, cut to 352. The crop
    // then follows the board and not the place: 4000 * 352 / 488 is 2885 rows, starting at (3000 -
    // 2885) / 2 = 57. The tall place meets the height limit first: 568 * 300 / 500 = 340.8, cut to
    // 340. The small photo keeps its width of 200, with 145 rows cut to 144.
    const struct
    {
        const char* photo;
        TSize size; // as shown, turned upright by its orientation tag
        TSize place;
        TFit fit;
    } cases[] = {
        {"phone photo, landscape", {4000, 3000}, ducks, {Bounds(0, 57, 4000, 2885), {488, 352}}},
        {"phone photo turned upright (stored 4000 x 3000, tag 6)",
         {3000, 4000},
         ducks,
         {Bounds(0, 918, 3000, 2164), {488, 352}}},
        {"square", {1000, 1000}, snowdrops, {Bounds(0, 57, 1000, 885), {488, 432}}},
        {"panorama", {6000, 1000}, ducks, {Bounds(2307, 0, 1386, 1000), {488, 352}}},
        {"small: not blown up", {200, 150}, ducks, {Bounds(0, 3, 200, 144), {200, 144}}},
        {"exactly the demo picture", {480, 348}, ducks, {Bounds(0, 0, 480, 348), {480, 348}}},
        {"a tall place is limited by the height",
         {4000, 3000},
         {300, 500},
         {Bounds(1102, 0, 1796, 3000), {340, 568}}},
        {"the smallest board", {10, 5}, ducks, {Bounds(2, 0, 5, 5), {4, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.photo);
        const auto fit = FitToPlace(c.size, c.place);
        ASSERT_TRUE(fit.has_value());
        EXPECT_EQ(fit->Crop, c.fit.Crop);
        EXPECT_EQ(fit->Size, c.fit.Size);
        EXPECT_EQ(fit->Size.Width % 4, 0);
        EXPECT_EQ(fit->Size.Height % 4, 0);
        EXPECT_LE(fit->Size.Width, 488);
        EXPECT_LE(fit->Size.Height, 568);
    }
    // A side under 4 pixels leaves no multiple of four to scale to.
    EXPECT_FALSE(FitToPlace({3, 100}, ducks));
    EXPECT_FALSE(FitToPlace({6, 3}, ducks));
    // A place without area has no proportions to crop to.
    EXPECT_FALSE(FitToPlace({100, 100}, {0, 0}));
}

namespace {

// Gives each test a folder holding just one old picture, so an entry count other than 1 afterwards
// reveals a leftover file. The process id in the name keeps parallel runs apart.
class ReplaceFileTest : public ::testing::Test
{
protected:
    ReplaceFileTest()
    {
        folder = fs::temp_directory_path() / ("karunia-replace-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        file = folder / "утка.bmp";
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before a test starts.
        std::ofstream(file) << "the old picture";
    }
    ~ReplaceFileTest() override { fs::remove_all(folder); }

    std::string Content() const
    {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    int Entries() const
    {
        return static_cast<int>(std::distance(fs::directory_iterator(folder), {}));
    }

    fs::path folder;
    fs::path file;
};

const std::string kNew(100000, 'n');

} // namespace

TEST_F(ReplaceFileTest, TheWholeNewFileReplacesTheOldAndNothingIsLeftBeside)
{
    // A write that takes at most 1000 bytes at a time, as a pipe or a slow disk may.
    int calls = 0;
    const auto chunks = [&](int fd, const void* data, std::size_t size) {
        ++calls;
        return ::write(fd, data, std::min<std::size_t>(size, 1000));
    };
    ASSERT_EQ(picturetool::ReplaceFile(file.string(), kNew, chunks), 0);
    EXPECT_EQ(Content(), kNew);
    // 100000 bytes at 1000 a call: each call goes on where the last one stopped, and none follows
    // the final byte.
    EXPECT_EQ(calls, 100);
    EXPECT_EQ(Entries(), 1);
    // The word struct is needed because the function stat hides the type of the same name.
    struct stat info
    {
    };
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask leaves only the permission bits: the owner may write, everyone may read.
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST_F(ReplaceFileTest, AFailedWriteKeepsTheOldFileAndRemovesTheHalfNewOne)
{
    // Each round relies on the one before having left the old file in place.
    for (const int error : {ENOSPC, EIO, EDQUOT}) {
        SCOPED_TRACE(error);
        std::size_t written = 0;
        const auto fails = [&](int fd, const void* data, std::size_t size) -> ssize_t {
            // The first call takes 50000 bytes and the next one fails, so the error comes when the
            // new file is half written.
            if (written > 0) {
                errno = error;
                return -1;
            }
            written = size / 2;
            return ::write(fd, data, written);
        };
        EXPECT_EQ(picturetool::ReplaceFile(file.string(), kNew, fails), error);
        EXPECT_EQ(Content(), "the old picture");
        EXPECT_EQ(Entries(), 1);
    }
    // A write that takes nothing is a full disk too, not a loop.
    const auto nothing = [](int, const void*, std::size_t) -> ssize_t { return 0; };
    // A return of 0 sets no errno, so ReplaceFile has to supply ENOSPC itself.
    EXPECT_EQ(picturetool::ReplaceFile(file.string(), kNew, nothing), ENOSPC);
    EXPECT_EQ(Content(), "the old picture");
    EXPECT_EQ(Entries(), 1);
}

TEST_F(ReplaceFileTest, AMissingFolderIsSaid)
{
    // No write function is passed here. The missing folder is reported and not created.
    EXPECT_EQ(picturetool::ReplaceFile((folder / "none" / "утка.bmp").string(), kNew), ENOENT);
}

TEST(GamesFolder, TheLaunchersRule)
{
    // The data folder counts only as an absolute path: "data" is passed over in favour of the home
    // folder. A home that is relative, such as "anna", gives no folder at all.
    const struct
    {
        const char* xdgDataHome;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/data", "/home/anna", "/data/karunia"},
        {"", "/home/anna", "/home/anna/.local/share/karunia"},
        {"data", "/home/anna", "/home/anna/.local/share/karunia"},
        {"", "anna", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(picturetool::GamesFolder(c.xdgDataHome, c.home), c.folder)
            << c.xdgDataHome << " " << c.home;
    }
}
