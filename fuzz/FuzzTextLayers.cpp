// Every input is a file of remembered letters, as a user's cache may hold it after a crash, a
// full disk or another program. Reading nothing from it is fine; any other way out (a crash, an
// exception, a leak, undefined behaviour) is a finding, and so is a file read that does not read
// back the same once written again.

#include "FuzzInput.h"
#include "qt/TextLayers.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TTextLayers layers = TTextLayers::Read(QString::fromStdString(FileHolding(data, size)));
    if (!layers.Empty() && !(TTextLayers::FromBytes(layers.ToBytes()) == layers)) {
        std::abort();
    }
    return 0;
}
