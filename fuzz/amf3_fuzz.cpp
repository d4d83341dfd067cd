// The save decoder on any bytes: it decodes or says why not, within its limits, and what it
// decodes encodes to bytes that decode to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/storage/amf3.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    amf3::DecodeResult d = amf3::decode(data, size);
    if (!d) return 0;
    amf3::DecodeResult again = amf3::decode(amf3::encode(*d.value));
    if (!again || !(*again.value == *d.value)) std::abort();
    return 0;
}
