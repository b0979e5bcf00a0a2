/*
 * Turns an MP3 file into stereo frames through libmpg123, which reads the file by way of the two
 * callbacks here. The constructor rejects unsuitable paths, gets the function table and a decoder
 * handle, and lets Check open the file, decode a few frames as a test and rewind. Read then fills
 * the caller's buffer from the start and keeps the position and the end flag.
 */
#include "Mp3Stream.h"

#include "Errors.h"
#include "Mpg123Api.h"

#include <sys/stat.h>

namespace {

// Without NO_RESYNC libmpg123 hunts through any file for something frame-like, and takes
// executables and archives for layer I streams; a few frames in a row must be layer III.
constexpr int kFramesChecked = 3;

// A second or so of a usual file a read.
constexpr std::size_t kFileBufferBytes = 32 * 1024;

[[noreturn]] void Fail(const std::string& message)
{
    throw EMCIDeviceError(message);
}

mpg123_ssize_t ReadFile(void* file, void* buffer, size_t bytes)
{
    auto* stream = static_cast<std::FILE*>(file);
    const size_t got = std::fread(buffer, 1, bytes, stream);
    // fread returns 0 both at the end and on failure; ferror separates them, as the decoder
    // expects 0 for the end and -1 for an error.
    return got == 0 && std::ferror(stream) != 0 ? -1 : static_cast<mpg123_ssize_t>(got);
}

off_t SeekFile(void* file, off_t offset, int whence)
{
    auto* stream = static_cast<std::FILE*>(file);
    return ::fseeko(stream, offset, whence) == 0 ? ::ftello(stream) : -1;
}

} // namespace

TMp3Stream::TMp3Stream(const std::string& path)
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0) {
        Fail("The specified file was not found: " + path);
    }
    if (!S_ISREG(info.st_mode) || info.st_size == 0) {
        Fail("The specified file cannot be played: " + path);
    }
    api_ = Mpg123Api();
    int error = MPG123_OK;
    handle_ = api_ != nullptr ? api_->New(nullptr, &error) : nullptr;
    if (api_ == nullptr) {
        throw ESoundLibraryError("Не загружается библиотека MP3-декодера libmpg123 "
                                 "(libmpg123.so.0): музыка играть не может.");
    }
    if (handle_ == nullptr) {
        Fail("The MP3 decoder cannot be started");
    }
    // A constructor that throws never reaches the destructor, so the handle has to be deleted
    // here; file_ closes itself.
    try {
        Check(path);
    } catch (...) {
        api_->Delete(handle_);
        throw;
    }
}

TMp3Stream::~TMp3Stream()
{
    // The body runs before the members are destroyed, so the decoder lets go of the file while
    // file_ still holds it open.
    api_->Close(handle_);
    api_->Delete(handle_);
}

void TMp3Stream::Check(const std::string& path)
{
    const std::string notPlayable = "The specified file cannot be played: " + path;
    api_->Param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_NO_RESYNC, 0);
    // Clears the accepted output formats, so the one set by Format below is the only one the
    // decoder may deliver.
    api_->FormatNone(handle_);
    file_.reset(std::fopen(path.c_str(), "rb"));
    if (file_ == nullptr || std::setvbuf(file_.get(), nullptr, _IOFBF, kFileBufferBytes) != 0 ||
        api_->Format(handle_, kSampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
        api_->ReplaceReaderHandle(handle_, &ReadFile, &SeekFile, nullptr) != MPG123_OK ||
        api_->OpenHandle(handle_, file_.get()) != MPG123_OK) {
        Fail(notPlayable);
    }
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (api_->GetFormat(handle_, &rate, &channels, &encoding) != MPG123_OK) {
        Fail(notPlayable);
    }
    int decoded = 0;
    // A format notice uses up an attempt without counting as a frame: one notice and three good
    // frames take four of the six attempts. A file that ends after one or two good frames still
    // passes.
    for (int attempt = 0; attempt < 2 * kFramesChecked && decoded < kFramesChecked; ++attempt) {
        off_t frame = 0;
        unsigned char* audio = nullptr;
        size_t bytes = 0;
        const int result = api_->DecodeFrame(handle_, &frame, &audio, &bytes);
        if (result == MPG123_DONE) {
            break;
        }
        if (result == MPG123_NEW_FORMAT) {
            continue;
        }
        struct mpg123_frameinfo info
        {
        };
        if (result != MPG123_OK || api_->Info(handle_, &info) != MPG123_OK || info.layer != 3) {
            Fail(notPlayable);
        }
        ++decoded;
    }
    // The test consumed frames, so the stream is rewound for playing to begin at the first one.
    if (decoded == 0 || api_->Seek(handle_, 0, SEEK_SET) < 0) {
        Fail(notPlayable);
    }
    // Damage later in a file that started well is skipped, as players do.
    api_->Param(handle_, MPG123_REMOVE_FLAGS, MPG123_NO_RESYNC, 0);
}

std::size_t TMp3Stream::Read(std::int16_t* samples, std::size_t frames)
{
    constexpr std::size_t frameBytes = kChannels * sizeof(std::int16_t);
    auto* out = reinterpret_cast<unsigned char*>(samples);
    std::size_t filled = 0;
    // One call may deliver less than asked, so the loop goes on until the buffer is full. A format
    // change does not end it; an error does only when it brought no data.
    while (!atEnd_ && filled < frames * frameBytes) {
        size_t done = 0;
        const int result = api_->Read(handle_, out + filled, frames * frameBytes - filled, &done);
        filled += done;
        if (result == MPG123_DONE ||
            (result != MPG123_OK && result != MPG123_NEW_FORMAT && done == 0)) {
            atEnd_ = true;
        }
    }
    position_ += static_cast<std::int64_t>(filled / frameBytes);
    return filled / frameBytes;
}
