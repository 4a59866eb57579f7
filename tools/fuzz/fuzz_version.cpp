// Two version texts, split at the first line break. Whenever both parse, the comparison must
// be a total order: a version is at least itself, and of two versions one is at least the other.
#include "game/remote/UpdateController.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using partida::UpdateController;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\n');
    const std::string_view current = input.substr(0, split);
    const std::string_view min =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    const auto forward = UpdateController::IsVersionGreaterOrEqual(current, min);
    const auto backward = UpdateController::IsVersionGreaterOrEqual(min, current);
    if (forward.has_value() != backward.has_value()) std::abort();
    if (forward && !*forward && !*backward) std::abort();
    const auto same = UpdateController::IsVersionGreaterOrEqual(current, current);
    if (same && !*same) std::abort();
    return 0;
}
