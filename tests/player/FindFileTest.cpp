/*
 * Checks the file search, the mask matching and listing order behind it, and the reading of file
 * names in UTF-8 or older Russian code pages. Search tests create entries by relative name, so
 * they depend on the scratch folder being the working directory while they run. They search either
 * through List, which drains a whole search, or by stepping FindFirst and FindNext by hand to see
 * attributes and result codes. The mask and name tests touch no disk.
 */
#include "FileNames.h"
#include "ScratchFolder.h"
#include "SysUtils.h"
#include "Utf8.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder of its own, with a file of some bytes for each name.
class FindFileTest : public ::testing::Test
{
protected:
    static void MakeFile(const fs::path& name, const std::string& bytes = "x")
    {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before a search starts.
        std::ofstream(name, std::ios::binary) << bytes;
    }
    // Names are kept in the order the search gives them, so comparing the result checks the order
    // too.
    static std::vector<std::string> List(const std::string& path, int attr)
    {
        std::vector<std::string> names;
        TSearchRec f;
        int result = FindFirst(path, attr, f);
        for (; result == 0; result = FindNext(f)) {
            names.push_back(f.Name);
        }
        // The first code ends a search that found something, the second one that found nothing.
        // ERROR_PATH_NOT_FOUND fails here, so a mistyped folder can't pass for an empty one.
        EXPECT_TRUE(result == ERROR_NO_MORE_FILES || result == ERROR_FILE_NOT_FOUND) << result;
        FindClose(f);
        return names;
    }

    // GoogleTest builds a new fixture for each test, so files left by one test don't show up in
    // another.
    TScratchFolder folder;
};

using Names = std::vector<std::string>;

} // namespace

TEST(MaskTest, StarAndQuestionMarkInAnyLetterCase)
{
    // "*" may stand for nothing, as in ".mp3", but the mask must cover the whole name, so "a.mp33"
    // fails. "?" needs one character: "b.mp3" leaves none for it.
    const struct
    {
        const char* name;
        const char* mask;
        bool matches;
    } cases[] = {
        {"song.mp3", "*.mp3", true},  {"SONG.MP3", "*.mp3", true},      {"Song.Mp3", "*.mp3", true},
        {".mp3", "*.mp3", true},      {"a.mp3.txt", "*.mp3", false},    {"a.mp33", "*.mp3", false},
        {"a.mp", "*.mp3", false},     {"amp3", "*.mp3", false},         {"a.b.mp3", "*.mp3", true},
        {"Песня.MP3", "*.mp3", true}, {"ПЕСНЯ.mp3", "песня.mp3", true}, {"ab.mp3", "?b.mp3", true},
        {"b.mp3", "?b.mp3", false},   {"Ёлка.mp3", "ё*", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " ~ " << c.mask;
    }
}

TEST(MaskTest, NamesListInUpperCaseOrderThenByThemselves)
{
    // Plain byte order would fail here, since "a" (0x61) comes after "B" (0x42).
    EXPECT_TRUE(ListsBefore("a.mp3", "B.mp3"));
    EXPECT_TRUE(ListsBefore("B.mp3", "c.mp3"));
    // Upper case puts letters before "_", as the desktop file system does.
    EXPECT_TRUE(ListsBefore("Zz.mp3", "_a.mp3"));
    EXPECT_TRUE(ListsBefore("Весна.mp3", "песня.mp3"));
    // Equal in upper case, so the names themselves decide: "A" (0x41) before "a" (0x61). Without
    // this tie-break neither would come first.
    EXPECT_TRUE(ListsBefore("A.mp3", "a.mp3"));
    EXPECT_FALSE(ListsBefore("a.mp3", "A.mp3"));
}

TEST_F(FindFileTest, ListsEveryKindOfEntryEndingInMp3InNameOrder)
{
    for (const char* name :
         {"b.MP3", "a.mp3", "C.Mp3", ".hidden.mp3", "notes.txt", "x.mp3.bak", "Песня.mp3"}) {
        MakeFile(name);
    }
    fs::create_directory("folder.mp3");
    fs::create_directory("other");
    MakeFile("locked.mp3");
    fs::permissions("locked.mp3", fs::perms::owner_read, fs::perm_options::replace);
    // The target doesn't exist, so this link appears only under faAnyFile and is absent from the
    // two narrower lists below.
    fs::create_symlink("nowhere", "dangling.mp3");

    EXPECT_EQ(List("*.mp3", faAnyFile),
              (Names{".hidden.mp3", "a.mp3", "b.MP3", "C.Mp3", "dangling.mp3", "folder.mp3",
                     "locked.mp3", "Песня.mp3"}));
    // Normal files always; hidden, system and folder entries only when asked for.
    EXPECT_EQ(List("*.mp3", 0), (Names{"a.mp3", "b.MP3", "C.Mp3", "locked.mp3", "Песня.mp3"}));
    // faDirectory adds folders to the normal files; it doesn't select folders alone.
    EXPECT_EQ(List("*.mp3", faDirectory),
              (Names{"a.mp3", "b.MP3", "C.Mp3", "folder.mp3", "locked.mp3", "Песня.mp3"}));
}

TEST_F(FindFileTest, GivesEachEntrysAttributes)
{
    MakeFile("song.mp3", "12345");
    fs::create_directory(".dir.mp3");
    fs::create_directory_symlink(".dir.mp3", "link to dir.mp3");
    fs::create_symlink("song.mp3", "link to song.mp3");
    TSearchRec f;
    ASSERT_EQ(FindFirst("*.mp3", faAnyFile, f), 0);
    EXPECT_EQ(f.Name, ".dir.mp3");
    EXPECT_EQ(f.Attr, faDirectory | faHidden);
    // A link is what it points to.
    ASSERT_EQ(FindNext(f), 0);
    EXPECT_EQ(f.Name, "link to dir.mp3");
    // The folder flag comes from the target, but faHidden doesn't: the link's own name has no
    // leading dot.
    EXPECT_EQ(f.Attr, faDirectory);
    ASSERT_EQ(FindNext(f), 0);
    EXPECT_EQ(f.Name, "link to song.mp3");
    EXPECT_EQ(f.Attr, faArchive);
    ASSERT_EQ(FindNext(f), 0);
    EXPECT_EQ(f.Name, "song.mp3");
    EXPECT_EQ(f.Attr, faArchive);
    EXPECT_EQ(FindNext(f), ERROR_NO_MORE_FILES);
    // Asking again past the end repeats the code.
    EXPECT_EQ(FindNext(f), ERROR_NO_MORE_FILES);
    FindClose(f);
}

TEST_F(FindFileTest, SearchesTheFolderBeforeTheMaskAndGivesNamesWithoutIt)
{
    MakeFile("here.mp3");
    fs::create_directory("sub");
    MakeFile("sub/there.mp3");
    EXPECT_EQ(List("sub/*.mp3", faAnyFile), (Names{"there.mp3"}));
    EXPECT_EQ(List((folder / "sub/").string() + "*.mp3", faAnyFile), (Names{"there.mp3"}));
    // The search stays in one folder: there.mp3 in sub isn't listed.
    EXPECT_EQ(List("*.mp3", faAnyFile), (Names{"here.mp3"}));
}

TEST_F(FindFileTest, TellsAnEmptyResultFromAMissingFolder)
{
    MakeFile("song.wav");
    TSearchRec f;
    EXPECT_EQ(FindFirst("*.mp3", faAnyFile, f), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(FindFirst("missing/*.mp3", faAnyFile, f), ERROR_PATH_NOT_FOUND);
    FindClose(f);
}

// "Песня", "Ёлка", "Ёлочка" and "мама" as Windows (cp1251) and DOS (cp866) give them.
const std::string kSongCp1251 = "\xCF\xE5\xF1\xED\xFF";
const std::string kSongCp866 = "\x8F\xA5\xE1\xAD\xEF";
const std::string kFirCp1251 = "\xA8\xEB\xEA\xE0";
const std::string kFirCp866 = "\xF0\xAB\xAE\xE7\xAA\xA0";
// These bytes are letters in both pages: "мама" in cp1251, "ьрьр" in cp866.
const std::string kMumCp1251 = "\xEC\xE0\xEC\xE0";

TEST(FileNamesTest, TellsUtf8FromOtherBytes)
{
    const struct
    {
        // Holds its own copy, because entries joined with + are temporaries that a const char*
        // would outlive.
        std::string bytes;
        bool utf8;
    } cases[] = {
        {"", true},
        {"song.mp3", true},
        {"Песня Ёлка.mp3", true},
        {"\xF0\x9F\x8E\xB5.mp3", true}, // a note, beyond the 16-bit plane
        {kSongCp1251 + ".mp3", false},
        {kSongCp866 + ".mp3", false},
        {"\xD0", false},             // cut short
        {"\xD0\x9F\xD0", false},     // cut short after a letter
        {"\x9F.mp3", false},         // a continuation byte alone
        {"\xC0\xAF", false},         // an overlong "/"
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // beyond Unicode
        {"\xFF", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << c.bytes;
    }
}

TEST(FileNamesTest, ReadsOtherBytesInTheRussianCodePageThatFits)
{
    const struct
    {
        std::string bytes;
        std::string readable;
    } cases[] = {
        {"Песня.mp3", "Песня.mp3"}, // UTF-8 stays as it is
        {kSongCp1251 + ".mp3", "Песня.mp3"},
        {kSongCp866 + ".mp3", "Песня.mp3"},
        {kFirCp1251 + " 2.MP3", "Ёлка 2.MP3"},
        {kFirCp866 + " 2.MP3", "Ёлочка 2.MP3"},
        // Letters in either page: the Windows one, the more common.
        {kMumCp1251 + ".mp3", "мама.mp3"},
        // Whatever else: shown, letter for byte.
        {"caf\xE9.mp3", "cafй.mp3"},
    };
    for (const auto& c : cases) {
        // The byte E9 is "й" in cp1251 and "щ" in cp866, so "cafй" shows the Windows page being
        // used when neither reading makes a Russian word.
        EXPECT_EQ(ReadableName(c.bytes), c.readable) << c.bytes;
    }
}

TEST_F(FindFileTest, ListsNamesInOldCodePagesByTheirOwnBytesInReadingOrder)
{
    // The first bytes are CF for Песня, F0 for Ёлочка and D0 for Весна in UTF-8. Sorting raw bytes
    // would give Песня, Весна, Ёлочка, the reverse of the expected list.
    for (const std::string& name :
         Names{kSongCp1251 + ".mp3", kFirCp866 + ".MP3", "Весна.mp3", kSongCp866 + ".txt"}) {
        MakeFile(name, "12345");
    }
    // In reading order: Ёлочка (Ё comes before the other letters in upper case), Весна, Песня.
    EXPECT_EQ(List("*.mp3", faAnyFile),
              (Names{kFirCp866 + ".MP3", "Весна.mp3", kSongCp1251 + ".mp3"}));
    // The mask is UTF-8 and the name cp866, so they can match only through the readable form, here
    // also across letter case.
    EXPECT_EQ(List("ё*", faAnyFile), (Names{kFirCp866 + ".MP3"}));
    TSearchRec f;
    ASSERT_EQ(FindFirst("п*.mp3", faAnyFile, f), 0);
    // The name comes back in its stored bytes, not the readable form, because only those bytes
    // open the file.
    EXPECT_EQ(f.Name, kSongCp1251 + ".mp3");
    EXPECT_EQ(f.Attr, faArchive);
    FindClose(f);
}
