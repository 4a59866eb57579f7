#pragma once

#include "tools/checker/CheckedPhrase.h"
#include "tools/checker/DrawGroups.h"

#include <string>
#include <vector>

namespace partida {

// No two phrases that can meet in one board match or one deck session may say the same
// thing. Per language, on the words of PhraseWords: two phrases fail when their words are
// equal, or when they share a run of kRunWords consecutive words beyond their categories'
// formulas. A category's formula is the longest opening that more than half of its phrases
// (and at least three) start with, followed by more words: "never have i ever", "yo nunca
// he", "wer". It is read from the phrases, so each language finds its own. A run that
// kStockPhrases or more phrases of one group share is house wording (a rule's "until {turn}'s
// next turn", a deck's "on three, everyone points"), not a repeated idea, and pairs nobody.
class NearDuplicates {
  public:
    static constexpr int kRunWords = 6;
    static constexpr std::size_t kStockPhrases = 4;

    // One problem per pair, naming both phrases, the first group where they meet and what they
    // share.
    static std::vector<std::string> Check(const std::vector<CheckedPhrase>& phrases,
                                          const DrawGroups& groups);
};

} // namespace partida
