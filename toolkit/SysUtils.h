#pragma once
// Folder search: the entries of one folder whose names match a wildcard mask ("*" any run,
// "?" one character, letter case not significant), in case-insensitive name order as a desktop
// file system lists them. Names are the folder's own bytes, whatever their code page (see
// FileNames.h); they are matched and ordered as they read.

#include <string>
#include <vector>

constexpr int faHidden = 0x02;  // a name that starts with "."
constexpr int faSysFile = 0x04; // neither a regular file nor a folder: devices, pipes, sockets
constexpr int faVolumeID = 0x08;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;
constexpr int faAnyFile = 0x3F; // with the read-only bit, which no entry is given

constexpr int ERROR_FILE_NOT_FOUND = 2;
constexpr int ERROR_PATH_NOT_FOUND = 3;
constexpr int ERROR_NO_MORE_FILES = 18;

// The folder is read once, and no entry but a link is looked at on its own: a folder of
// thousands of tunes lists at once.
struct TSearchRec
{
    std::string Name; // without its folder
    int Attr = 0;

    // The entries still to come, last first.
    std::vector<TSearchRec> Pending;
};

// `path` is a folder (empty for the working folder, otherwise ending in "/") followed by the
// mask. Normal files always match; hidden, system, folder and volume entries only when `attr`
// holds their bit. 0 when an entry was found, else an error code.
int FindFirst(const std::string& path, int attr, TSearchRec& f);
int FindNext(TSearchRec& f);
void FindClose(TSearchRec& f);

// The wildcard rule on its own.
bool MatchesMask(const std::string& name, const std::string& mask);
// The listing order: by the names' upper-case letters, then by the names themselves.
bool ListsBefore(const std::string& a, const std::string& b);
