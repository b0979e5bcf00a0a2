// Every input is a file the bitmap loader reads. Refusing it with the toolkit's error is fine;
// any other way out (a crash, another exception, a leak, undefined behaviour) is a finding.

#include "Errors.h"
#include "FuzzInput.h"
#include "Graphics.h"

#include <cstddef>
#include <cstdint>

// Where the pixels read go, so that the reading stays.
TColor PixelsMixed = 0;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TBitmap bitmap;
    try {
        bitmap.LoadFromFile(FileHolding(data, size));
    } catch (const EInvalidGraphic&) {
        return 0;
    }
    // A loaded picture is read once, as the puzzle's copy reads it.
    TColor all = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            all ^= bitmap.Canvas->Pixels(x, y);
        }
    }
    PixelsMixed = all;
    return 0;
}
