// Any colour text gives channels from 0 to 1.
#include "game/ui/Utils.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const partida::Color color =
        partida::Utils::colorFromHexa(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // Written as a negated range test so that NaN, for which both comparisons are false,
        // aborts too; testing for below 0 or above 1 would let it through.
        if (!(channel >= 0.0f && channel <= 1.0f)) std::abort();
    }
    return 0;
}
