/*
 * Walks UTF-8 text with utf8proc to find where one user-perceived character ends and the next
 * begins. The break rules need the text before a position, so Floor, and Previous through it, step
 * forward from offset 0 with Next, and their cost grows with the offset.
 */
#include "engine/desktop/Graphemes.h"

#include <utf8proc.h>

namespace partida {

namespace {

// The code point at `at` and its length; a malformed byte reads as a lone character.
utf8proc_int32_t Read(std::string_view utf8, std::size_t at, std::size_t& length) {
    utf8proc_int32_t code = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data() + at);
    const utf8proc_ssize_t read =
        utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(utf8.size() - at), &code);
    if (read <= 0) {
        length = 1;
        return -1;
    }
    length = static_cast<std::size_t>(read);
    return code;
}

} // namespace

std::size_t Graphemes::Next(std::string_view utf8, std::size_t at) {
    if (at >= utf8.size()) return utf8.size();
    std::size_t length = 0;
    utf8proc_int32_t previous = Read(utf8, at, length);
    // The state carries over from pair to pair: of four regional indicators, 4 bytes each, the
    // break falls after the second, so Next from 0 returns 8.
    utf8proc_int32_t state = 0;
    std::size_t offset = at + length;
    while (offset < utf8.size() && previous >= 0) {
        const utf8proc_int32_t code = Read(utf8, offset, length);
        if (code < 0 || utf8proc_grapheme_break_stateful(previous, code, &state)) break;
        previous = code;
        offset += length;
    }
    return offset;
}

std::size_t Graphemes::Floor(std::string_view utf8, std::size_t at) {
    std::size_t boundary = 0;
    while (boundary < utf8.size()) {
        const std::size_t next = Next(utf8, boundary);
        if (next > at) break;
        boundary = next;
    }
    return boundary;
}

std::size_t Graphemes::Previous(std::string_view utf8, std::size_t at) {
    // The byte before a boundary belongs to the preceding character, so Floor gives that
    // character's start.
    return at == 0 ? 0 : Floor(utf8, at - 1);
}

} // namespace partida
