#pragma once
// A fresh working folder for one run of the program: the demo pictures and tunes, one picture
// cut short and two tunes that are no tunes. The process works in it until the folder goes.

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

class Workspace
{
public:
    Workspace(const std::filesystem::path& demo, std::mt19937_64& random);
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // The names the player should list.
    const std::vector<std::string>& Tunes() const { return tunes_; }
    const std::string& BrokenPicture() const { return brokenPicture_; }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path previous_;
    std::vector<std::string> tunes_;
    std::string brokenPicture_;
};
