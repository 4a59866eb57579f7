/*
 * Splits a phrase into comparable words in one pass over its UTF-8 bytes. Of first steps over
 * placeholders, then decodes one character, folds it and appends each resulting letter or digit to
 * the open word, starting a word when none is open. The inWord flag carries that state between
 * characters: placeholders, broken bytes and non-word characters clear it, while apostrophes and
 * lone marks leave it as it was.
 */
#include "tools/checker/PhraseWords.h"

#include <algorithm>
#include <array>
#include <span>
#include <utf8proc.h>

namespace partida {

namespace {

constexpr std::array<std::string_view, 2> kPlaceholders = {"{turn}", "{otherPlayer}"};

bool IsApostrophe(utf8proc_int32_t code) {
    return code == '\'' || code == 0x2019 || code == 0x02BC;
}

bool IsWordCharacter(utf8proc_int32_t code) {
    switch (utf8proc_category(code)) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_NL:
    case UTF8PROC_CATEGORY_NO:
        return true;
    default:
        return false;
    }
}

std::size_t PlaceholderAt(std::string_view rest) {
    for (const std::string_view placeholder : kPlaceholders) {
        if (rest.starts_with(placeholder)) return placeholder.size();
    }
    return 0;
}

// What one character folds to: case folded and decomposed, its marks dropped (a mark alone,
// as in text in decomposed form, folds to nothing and so stays with its letter).
struct Folding {
    std::array<utf8proc_int32_t, 18> codes{};
    std::size_t count = 0;

    explicit Folding(utf8proc_int32_t code) {
        constexpr auto kFold = static_cast<utf8proc_option_t>(
            UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT | UTF8PROC_CASEFOLD | UTF8PROC_STRIPMARK);
        int boundary = 0;
        const utf8proc_ssize_t folded = utf8proc_decompose_char(
            code, codes.data(), static_cast<utf8proc_ssize_t>(codes.size()), kFold, &boundary);
        // utf8proc returns a negative error or, when the buffer is too small, the length it
        // wanted, so the clamp keeps Codes() inside the array and makes an error fold to nothing.
        count = std::clamp<utf8proc_ssize_t>(folded, 0, codes.size());
    }
    std::span<const utf8proc_int32_t> Codes() const { return {codes.data(), count}; }
};

void AppendUtf8(std::string& text, utf8proc_int32_t code) {
    std::array<utf8proc_uint8_t, 4> encoded{};
    const utf8proc_ssize_t size = utf8proc_encode_char(code, encoded.data());
    text.append(reinterpret_cast<const char*>(encoded.data()), static_cast<std::size_t>(size));
}

} // namespace

std::vector<PhraseWords::Word> PhraseWords::Of(std::string_view text) {
    std::vector<Word> words;
    bool inWord = false;
    std::size_t at = 0;
    while (at < text.size()) {
        if (const std::size_t skip = PlaceholderAt(text.substr(at))) {
            at += skip;
            inWord = false;
            continue;
        }
        utf8proc_int32_t code = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at);
        const utf8proc_ssize_t read =
            utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - at), &code);
        const std::size_t begin = at;
        // Broken UTF-8 advances by a single byte, so the loop still ends and picks up at the next
        // valid character.
        at += read > 0 ? static_cast<std::size_t>(read) : 1;
        if (read <= 0) {
            inWord = false;
            continue;
        }
        // Tested before folding, since U+02BC is itself a letter and U+2019 would end the word. In
        // "they're" the word stays open and its range covers all 7 bytes.
        if (IsApostrophe(code)) continue;
        const Folding folding(code);
        // One character can fold to several codes, and even to two words: "½" folds to 1, a
        // fraction slash and 2, giving "1" and "2" with the same two-byte range.
        for (const utf8proc_int32_t folded : folding.Codes()) {
            if (!IsWordCharacter(folded)) {
                inWord = false;
                continue;
            }
            if (!inWord) words.push_back({{}, begin, at});
            inWord = true;
            AppendUtf8(words.back().folded, folded);
            words.back().end = at;
        }
    }
    return words;
}

} // namespace partida
