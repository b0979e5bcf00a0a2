#include "FindFile.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <algorithm>

namespace {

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

std::u32string Folded(const std::string& text)
{
    return QString::fromStdString(text).toCaseFolded().toStdU32String();
}

int AttributesOf(const QFileInfo& entry)
{
    int attr = 0;
    if (entry.fileName().startsWith('.')) {
        attr |= faHidden;
    }
    if (entry.isDir()) {
        attr |= faDirectory;
    } else if (entry.isFile()) {
        attr |= faArchive;
    } else {
        attr |= faSysFile;
    }
    if (!entry.isWritable()) {
        attr |= faReadOnly;
    }
    return attr;
}

int TakeNext(TSearchRec& f)
{
    if (f.Pending.empty()) {
        return ERROR_NO_MORE_FILES;
    }
    std::vector<TSearchRec> rest = std::move(f.Pending);
    TSearchRec next = std::move(rest.back());
    rest.pop_back();
    f.Name = std::move(next.Name);
    f.Attr = next.Attr;
    f.Size = next.Size;
    f.Pending = std::move(rest);
    return 0;
}

} // namespace

bool MatchesMask(const std::string& name, const std::string& mask)
{
    return Match(Folded(name), 0, Folded(mask), 0);
}

bool ListsBefore(const std::string& a, const std::string& b)
{
    const QString upperA = QString::fromStdString(a).toUpper();
    const QString upperB = QString::fromStdString(b).toUpper();
    if (upperA != upperB) {
        return upperA < upperB;
    }
    return a < b;
}

int FindFirst(const std::string& path, int attr, TSearchRec& f)
{
    FindClose(f);
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string mask = path.substr(folder.size());
    const QDir dir(folder.empty() ? QString(".") : QString::fromStdString(folder));
    if (!dir.exists()) {
        return ERROR_PATH_NOT_FOUND;
    }
    const int excluded = ~attr & (faHidden | faSysFile | faVolumeID | faDirectory);
    std::vector<TSearchRec> found;
    const auto entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const std::string name = entry.fileName().toStdString();
        const int entryAttr = AttributesOf(entry);
        if ((entryAttr & excluded) == 0 && MatchesMask(name, mask)) {
            found.push_back({name, entryAttr, entry.isFile() ? entry.size() : 0, {}});
        }
    }
    if (found.empty()) {
        return ERROR_FILE_NOT_FOUND;
    }
    // Kept last-first, so each step takes from the back.
    std::sort(found.begin(), found.end(),
              [](const TSearchRec& a, const TSearchRec& b) { return ListsBefore(b.Name, a.Name); });
    f.Pending = std::move(found);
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
