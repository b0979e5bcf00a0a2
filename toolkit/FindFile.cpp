/*
 * Lists a folder's entries by mask and attributes, in the manner of a find-first, find-next
 * search. FindFirst reads the whole folder, filters and sorts it, and leaves the matches in the
 * record's Pending list; FindNext then only takes from that list, so later changes in the folder
 * don't show. Masks and names are compared as case-folded readable text, while the record keeps
 * the name's original bytes.
 */
#include "FindFile.h"

#include "FileNames.h"

#include <QString>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace {

// Compares from position n of the name and m of the mask. A star tries each possible remainder,
// the empty one included: for "a.txt" and "*.txt", rest 0 fails on the "a" and rest 1 matches. A
// dot is an ordinary character, so "*.*" does not match "README".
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
        if (n == name.size() || (mask[m] != U'?' && mask[m] != name[n])) {
            return false;
        }
        ++n;
        ++m;
    }
    return n == name.size();
}

std::u32string Folded(const std::string& bytes)
{
    return QString::fromStdString(ReadableName(bytes)).toCaseFolded().toStdU32String();
}

// The listing order's key, made once a name.
QString UpperKey(const std::string& bytes)
{
    return QString::fromStdString(ReadableName(bytes)).toUpper();
}

int AttributesOf(const char* name, const struct stat& info)
{
    int attr = name[0] == '.' ? faHidden : 0;
    if (S_ISDIR(info.st_mode)) {
        attr |= faDirectory;
    } else if (S_ISREG(info.st_mode)) {
        attr |= faArchive;
    } else {
        attr |= faSysFile;
    }
    // Judged by the owner's write bit alone, not by whether this process may write.
    if ((info.st_mode & S_IWUSR) == 0) {
        attr |= faReadOnly;
    }
    return attr;
}

// One look at an entry: what a link points to, or the link itself when it points nowhere.
bool StatEntry(int folder, const char* name, struct stat& info)
{
    return ::fstatat(folder, name, &info, 0) == 0 ||
           ::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0;
}

struct TFolderCloser
{
    void operator()(DIR* dir) const { ::closedir(dir); }
};

int TakeNext(TSearchRec& f)
{
    // At the end the record's Name, Attr and Size keep the last entry's values.
    if (f.Pending.empty()) {
        return ERROR_NO_MORE_FILES;
    }
    TSearchRec next = std::move(f.Pending.back());
    f.Pending.pop_back();
    f.Name = std::move(next.Name);
    f.Attr = next.Attr;
    f.Size = next.Size;
    return 0;
}

} // namespace

bool MatchesMask(const std::string& name, const std::string& mask)
{
    return Match(Folded(name), 0, Folded(mask), 0);
}

bool ListsBefore(const std::string& a, const std::string& b)
{
    const QString upperA = UpperKey(a);
    const QString upperB = UpperKey(b);
    if (upperA != upperB) {
        return upperA < upperB;
    }
    // Names that differ only in case fall back to byte order, so the order stays definite.
    return a < b;
}

int FindFirst(const std::string& path, int attr, TSearchRec& f)
{
    FindClose(f);
    const std::size_t slash = path.rfind('/');
    // The slash stays with the folder, so "/x" searches the root; a path without one searches the
    // current folder.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::u32string mask = Folded(path.substr(slash == std::string::npos ? 0 : slash + 1));
    const std::unique_ptr<DIR, TFolderCloser> dir(::opendir(folder.c_str()));
    if (dir == nullptr) {
        return ERROR_PATH_NOT_FOUND;
    }
    // These kinds are listed only when attr asks for them; plain and read-only files always pass.
    // With attr 0, a folder named ".git" is left out on two counts.
    const int excluded = ~attr & (faHidden | faSysFile | faVolumeID | faDirectory);
    struct TFound
    {
        QString key;
        TSearchRec rec;
    };
    std::vector<TFound> found;
    while (const dirent* entry = ::readdir(dir.get())) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0 ||
            !Match(Folded(name), 0, mask, 0)) {
            continue;
        }
        struct stat info
        {
        };
        if (!StatEntry(::dirfd(dir.get()), name, info)) {
            continue; // gone since it was listed
        }
        const int entryAttr = AttributesOf(name, info);
        if ((entryAttr & excluded) != 0) {
            continue;
        }
        const std::int64_t size = S_ISREG(info.st_mode) ? info.st_size : 0;
        found.push_back({UpperKey(name), {name, entryAttr, size, {}}});
    }
    if (found.empty()) {
        return ERROR_FILE_NOT_FOUND;
    }
    // Kept last-first, so each step takes from the back.
    std::sort(found.begin(), found.end(), [](const TFound& a, const TFound& b) {
        // Both comparisons are turned round, giving the reverse of ListsBefore: "a", "b", "c" are
        // stored as c, b, a and taken from the back as a, b, c.
        return a.key != b.key ? b.key < a.key : b.rec.Name < a.rec.Name;
    });
    f.Pending.reserve(found.size());
    for (TFound& entry : found) {
        f.Pending.push_back(std::move(entry.rec));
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
