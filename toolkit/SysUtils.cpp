/*
 * Lists one folder's entries against a wildcard mask and hands them out one at a time. The opening
 * call does the whole job: it splits the path, reads the folder, filters by mask and attributes,
 * sorts, and stores the results in the caller's record. Later calls only take from that record, so
 * they never go back to the disk. Matching and ordering use readable text, while the names handed
 * out stay the folder's own bytes.
 */
#include "SysUtils.h"

#include "FileNames.h"

#include <QString>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace {

// Walks name and mask together from n and m. A star tries each run length, shortest first, and
// recurses on the rest: with "a*c" on "abc" it tries "bc", which fails, then "c", which matches.
// The bound includes name.size(), so a star may also stand for nothing at the end.
bool Match(const std::u32string& name, std::size_t n, const std::u32string& mask, std::size_t m)
{
    while (m < mask.size()) {
        if (mask[m] == U'*') {
            for (std::size_t rest = n; rest <= name.size(); ++rest) {
                if (Match(name, rest, mask, m + 1)) {
                    return true;
                }
            }
            return false;
        }
        // The end of the name is tested first, which keeps name[n] in range and makes "?" need a
        // character: "a?" does not match "a".
        if (n == name.size() || (mask[m] != U'?' && mask[m] != name[n])) {
            return false;
        }
        ++n;
        ++m;
    }
    return n == name.size();
}

QString Readable(const std::string& bytes)
{
    return QString::fromStdString(ReadableName(bytes));
}

std::u32string Folded(const QString& text)
{
    return text.toCaseFolded().toStdU32String();
}

// The kind of an entry, as the folder listing gives it; only a link, or an entry of a file
// system that does not tell, is looked at, for what it points to (a link to nowhere is a
// system entry).
int KindOf(int folder, const dirent& entry)
{
    unsigned char type = entry.d_type;
    if (type == DT_LNK || type == DT_UNKNOWN) {
        struct stat info
        {
        };
        type = ::fstatat(folder, entry.d_name, &info, 0) != 0 ? DT_UNKNOWN
               : S_ISDIR(info.st_mode)                        ? DT_DIR
               : S_ISREG(info.st_mode)                        ? DT_REG
                                                              : DT_UNKNOWN;
    }
    return type == DT_DIR ? faDirectory : type == DT_REG ? faArchive : faSysFile;
}

struct TFolderCloser
{
    void operator()(DIR* dir) const { ::closedir(dir); }
};

int TakeNext(TSearchRec& f)
{
    if (f.Pending.empty()) {
        return ERROR_NO_MORE_FILES;
    }
    // Moved out before pop_back destroys it. Only Name and Attr are then replaced, so the rest of
    // Pending survives; at the end of the list both keep the last entry's values.
    TSearchRec next = std::move(f.Pending.back());
    f.Pending.pop_back();
    f.Name = std::move(next.Name);
    f.Attr = next.Attr;
    return 0;
}

} // namespace

bool MatchesMask(const std::string& name, const std::string& mask)
{
    return Match(Folded(Readable(name)), 0, Folded(Readable(mask)), 0);
}

bool ListsBefore(const std::string& a, const std::string& b)
{
    const QString upperA = Readable(a).toUpper();
    const QString upperB = Readable(b).toUpper();
    if (upperA != upperB) {
        return upperA < upperB;
    }
    return a < b;
}

int FindFirst(const std::string& path, int attr, TSearchRec& f)
{
    // Entries left from an earlier search go first, so after an error return below FindNext
    // reports no more files.
    FindClose(f);
    const std::size_t slash = path.rfind('/');
    // The slash stays with the folder, so "/x" opens "/" and not an empty path.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::u32string mask =
        Folded(Readable(path.substr(slash == std::string::npos ? 0 : slash + 1)));
    const std::unique_ptr<DIR, TFolderCloser> dir(::opendir(folder.c_str()));
    if (dir == nullptr) {
        return ERROR_PATH_NOT_FOUND;
    }
    // The bits that rule an entry out. With attr 0x10 this is 0x0E: a plain folder (0x10) passes,
    // a hidden one (0x12) does not. faArchive is not among them, so regular files pass.
    const int excluded = ~attr & (faHidden | faSysFile | faVolumeID | faDirectory);
    struct TFound
    {
        QString key;
        std::string name;
        int attr;
    };
    std::vector<TFound> found;
    while (const dirent* entry = ::readdir(dir.get())) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
            continue;
        }
        const QString text = Readable(name);
        if (!Match(Folded(text), 0, mask, 0)) {
            continue;
        }
        const int entryAttr = (name[0] == '.' ? faHidden : 0) | KindOf(::dirfd(dir.get()), *entry);
        if ((entryAttr & excluded) == 0) {
            found.push_back({text.toUpper(), name, entryAttr});
        }
    }
    if (found.empty()) {
        return ERROR_FILE_NOT_FOUND;
    }
    // Kept last-first, so each step takes from the back.
    std::sort(found.begin(), found.end(), [](const TFound& a, const TFound& b) {
        // The reverse of ListsBefore, on keys made once per entry; a change to either order must
        // be made in both.
        const int order = QString::compare(a.key, b.key);
        return order != 0 ? order > 0 : b.name < a.name;
    });
    f.Pending.reserve(found.size());
    for (TFound& entry : found) {
        f.Pending.push_back({std::move(entry.name), entry.attr, {}});
    }
    return TakeNext(f);
}

int FindNext(TSearchRec& f)
{
    return TakeNext(f);
}

void FindClose(TSearchRec& f)
{
    f.Pending.clear();
}
