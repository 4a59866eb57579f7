/*
 * Formats phrase names and shortened texts for problem lines, with Quoted supplying the quotation
 * marks for both.
 */
#include "tools/checker/ProblemText.h"

namespace partida {

std::string ProblemText::Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string ProblemText::Excerpt(std::string_view text) {
    constexpr std::size_t kLength = 60;
    if (text.size() <= kLength) return Quoted(text);
    std::size_t cut = kLength;
    // Bytes of the form 10xxxxxx continue a UTF-8 character: if one spans bytes 59 and 60, the cut
    // moves back to 59 and drops it whole.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return Quoted(std::string(text.substr(0, cut)) + "…");
}

std::string ProblemText::Name(const CheckedPhrase& phrase) {
    return Quoted(phrase.category) + " #" + std::to_string(phrase.number);
}

} // namespace partida
