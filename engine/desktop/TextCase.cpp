/*
 * Changes the case of UTF-8 text one code point at a time, in a single loop that takes the mapping
 * as a function and a limit on how many characters it applies to. Upper and Lower pass a limit
 * that no text reaches; FirstUpper goes through the loop twice, first to lower everything and then
 * to raise one character.
 */
#include "engine/desktop/TextCase.h"

#include <utf8proc.h>

namespace partida {

namespace {

template <typename Map> std::string MapEach(std::string_view utf8, Map map, std::size_t count) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t offset = 0;
    std::size_t mapped = 0;
    while (offset < utf8.size()) {
        utf8proc_int32_t code = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data() + offset);
        const utf8proc_ssize_t read =
            utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(utf8.size() - offset), &code);
        if (read <= 0) {
            // Keep malformed bytes as they are rather than losing user text.
            out.push_back(utf8[offset]);
            ++offset;
            continue;
        }
        // Only decoded characters count towards the limit. With a count of 1, a stray byte before
        // "ab" still gives "Ab" after it, while "1ab" stays as it is because the digit uses up the
        // count.
        const utf8proc_int32_t result = mapped < count ? map(code) : code;
        utf8proc_uint8_t buffer[4];
        const utf8proc_ssize_t written = utf8proc_encode_char(result, buffer);
        out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(written));
        offset += static_cast<std::size_t>(read);
        ++mapped;
    }
    return out;
}

constexpr std::size_t kAll = static_cast<std::size_t>(-1);
constexpr utf8proc_int32_t kSharpS = 0x00DF;

// Sharp s has no one-character capital in everyday use; it stays as it is.
utf8proc_int32_t ToUpper(utf8proc_int32_t code) {
    return code == kSharpS ? code : utf8proc_toupper(code);
}

} // namespace

std::string TextCase::Upper(std::string_view utf8) {
    return MapEach(utf8, ToUpper, kAll);
}

std::string TextCase::Lower(std::string_view utf8) {
    return MapEach(utf8, utf8proc_tolower, kAll);
}

std::string TextCase::FirstUpper(std::string_view utf8) {
    // The string from Lower is a temporary that lives until the end of this statement, so the view
    // of it stays valid throughout MapEach.
    return MapEach(Lower(utf8), ToUpper, 1);
}

} // namespace partida
