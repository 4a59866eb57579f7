/*
 * Measures and cuts UTF-8 text in UTF-16 units without converting it. CharacterBytes decides where
 * each character ends, and the other methods walk the text by its answer, so they agree on what is
 * malformed. It returns at least 1 for text that is not empty, which is what makes those loops
 * end.
 */
#include "engine/core/Utf16.h"

namespace partida {

namespace {
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
} // namespace

std::size_t Utf16::CharacterBytes(std::string_view utf8) {
    if (utf8.empty()) return 0;
    const auto lead = static_cast<unsigned char>(utf8[0]);
    // Stray continuation bytes and the leads C0 and C1 match no branch and stay at 1.
    std::size_t size = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        size = 4;
    else if (lead >= 0xE0)
        size = lead < 0xF0 ? 3 : 1;
    else if (lead >= 0xC2)
        size = 2;
    if (size > utf8.size()) return 1;
    for (std::size_t i = 1; i < size; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(utf8[i]))) return 1;
    }
    return size;
}

std::string Utf16::WellFormed(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::size_t bytes = CharacterBytes(utf8);
        // A valid one-byte character is below 0x80, so a higher one can only be malformed.
        if (bytes == 1 && static_cast<unsigned char>(utf8[0]) >= 0x80)
            out += kReplacement;
        else
            out += utf8.substr(0, bytes);
        utf8.remove_prefix(bytes);
    }
    return out;
}

std::size_t Utf16::Length(std::string_view utf8) {
    std::size_t units = 0;
    while (!utf8.empty()) {
        const std::size_t bytes = CharacterBytes(utf8);
        units += bytes == 4 ? 2 : 1;
        utf8.remove_prefix(bytes);
    }
    return units;
}

std::size_t Utf16::BytesForUnits(std::string_view utf8, std::size_t units) {
    std::size_t offset = 0;
    while (units > 0) {
        if (offset >= utf8.size()) return std::string_view::npos;
        const std::size_t bytes = CharacterBytes(utf8.substr(offset));
        const std::size_t width = bytes == 4 ? 2 : 1;
        // One unit left but a four-byte character next: the cut would fall inside its surrogate
        // pair.
        if (width > units) return std::string_view::npos;
        units -= width;
        offset += bytes;
    }
    return offset;
}

} // namespace partida
