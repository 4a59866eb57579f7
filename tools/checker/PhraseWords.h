#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

// The words of a phrase as the similarity rule compares them: case folded, accents and other
// marks dropped, apostrophes joined ("they're" is one word, "theyre"), placeholders,
// punctuation and spaces between words. Each word keeps where it stands in the text, so a
// shared run can be quoted as written.
class PhraseWords {
  public:
    struct Word {
        std::string folded;
        std::size_t begin = 0; // byte range in the text
        std::size_t end = 0;
    };

    static std::vector<Word> Of(std::string_view text);
};

} // namespace partida
