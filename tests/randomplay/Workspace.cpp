/*
 * Builds the folder a run works in and makes it the current directory, then undoes both at the
 * end. The constructor copies the demo's .bmp and .mp3 files, damages one copied picture and adds
 * two files that only bear a tune's name. Every random choice comes from the caller's generator,
 * so the same seed and demo files give the same damage.
 */
#include "Workspace.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::vector<char> ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, const std::vector<char>& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

fs::path MakeFolder()
{
    // mkdtemp overwrites the six X's in place, so the string must be writable and afterwards holds
    // the folder's real name.
    std::string pattern = (fs::temp_directory_path() / "karunia-random-play-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a working folder under " + pattern);
    }
    return pattern;
}

} // namespace

Workspace::Workspace(const fs::path& demo, std::mt19937_64& random)
    : folder_(MakeFolder()), previous_(fs::current_path())
{
    std::vector<std::string> pictures;
    for (const auto& entry : fs::directory_iterator(demo)) {
        const std::string name = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        if (extension == ".bmp") {
            pictures.push_back(name);
        } else if (extension == ".mp3") {
            tunes_.push_back(name);
        } else {
            continue;
        }
        fs::copy_file(entry.path(), folder_ / name);
    }
    if (pictures.empty() || tunes_.empty()) {
        throw std::runtime_error("no demo pictures or tunes in " + demo.string());
    }
    // Directory order is unspecified; sorting makes a seed pick the same picture each time.
    std::sort(pictures.begin(), pictures.end());

    // Cut anywhere from inside the file header to the middle of the pixels.
    brokenPicture_ =
        pictures[std::uniform_int_distribution<std::size_t>(0, pictures.size() - 1)(random)];
    std::vector<char> bytes = ReadAll(folder_ / brokenPicture_);
    // A picture of 1000 bytes keeps its first 10 to 500; the range needs at least 20 bytes to be
    // valid.
    bytes.resize(std::uniform_int_distribution<std::size_t>(10, bytes.size() / 2)(random));
    WriteAll(folder_ / brokenPicture_, bytes);

    WriteAll(folder_ / "empty.mp3", {});
    std::vector<char> noise(4096);
    std::uniform_int_distribution<int> byte(0, 255);
    std::generate(noise.begin(), noise.end(), [&] { return static_cast<char>(byte(random)); });
    WriteAll(folder_ / "noise.mp3", noise);
    tunes_.push_back("empty.mp3");
    tunes_.push_back("noise.mp3");
    std::sort(tunes_.begin(), tunes_.end());

    // Last, because a relative demo path resolves against the old directory.
    fs::current_path(folder_);
}

Workspace::~Workspace()
{
    // The error codes keep the destructor from throwing; the process steps out before the folder
    // is removed.
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(folder_, ignored);
}
