#pragma once
// An MP3 file opened for playing: checked and decoded by libmpg123 into 16-bit stereo frames
// at 44100 Hz, whatever the file's own rate and channels.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

struct mpg123_handle_struct;
struct TMpg123Api;

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

class TMp3Stream
{
public:
    // Opens and checks the file at once, by the bytes of its name; EMCIDeviceError when it is
    // missing, not a regular file, empty, or not an MPEG layer III stream from its first
    // frames on; ESoundLibraryError when libmpg123 cannot be loaded.
    explicit TMp3Stream(const std::string& path);
    ~TMp3Stream();
    TMp3Stream(const TMp3Stream&) = delete;
    TMp3Stream& operator=(const TMp3Stream&) = delete;

    // Decodes up to `frames` interleaved stereo frames; fewer only at the end of the file.
    std::size_t Read(std::int16_t* samples, std::size_t frames);
    bool AtEnd() const { return atEnd_; }
    // Frames read since the beginning.
    std::int64_t Position() const { return position_; }

private:
    struct TCloseFile
    {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void Check(const std::string& path);
    const TMpg123Api* api_ = nullptr;
    // Read through a buffer of our own: libmpg123 alone reads each frame's header and body
    // with a call into the kernel each, some 80 a second.
    std::unique_ptr<std::FILE, TCloseFile> file_;
    mpg123_handle_struct* handle_ = nullptr;
    bool atEnd_ = false;
    std::int64_t position_ = 0;
};
