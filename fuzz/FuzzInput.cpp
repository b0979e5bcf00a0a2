/*
 * One memory file, made on the first call, is emptied and refilled for each input.
 */
#include "FuzzInput.h"

#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

std::string FileHolding(const std::uint8_t* data, std::size_t size)
{
    static const int fd = memfd_create("karunia-fuzz-input", MFD_CLOEXEC);
    // Emptied first, so a shorter input keeps no tail of a longer one before it.
    if (fd < 0 || ftruncate(fd, 0) != 0) {
        std::abort();
    }
    std::size_t written = 0;
    while (written < size) {
        const ssize_t done =
            pwrite(fd, data + written, size - written, static_cast<off_t>(written));
        if (done <= 0) {
            std::abort();
        }
        written += static_cast<std::size_t>(done);
    }
    return "/proc/self/fd/" + std::to_string(fd);
}
