/*
 * Pairs each deck with the phrases it draws and turns the hot-only ones into problem lines,
 * grouped by deck and in list order within each.
 */
#include "tools/checker/HotReach.h"

#include "tools/checker/ProblemText.h"

namespace partida {

std::vector<std::string> HotReach::Check(const std::vector<CheckedPhrase>& phrases,
                                         const DrawGroups& groups) {
    std::vector<std::string> problems;
    for (const DrawGroups::Group& group : groups.All()) {
        if (group.board) continue;
        for (const CheckedPhrase& phrase : phrases) {
            // Both tests are needed: IsHotOnly looks at no deck, so a hot phrase tagged "couple"
            // is still hot-only although no deck draws it.
            if (!DrawGroups::Draws(group, phrase) || !groups.IsHotOnly(phrase)) continue;
            problems.push_back(ProblemText::Name(phrase) + " is for spicy boards only, but " +
                               DrawGroups::Name(group) +
                               ", which any group can open, draws it; the tag \"couple\" "
                               "keeps it off the decks: " +
                               ProblemText::Excerpt(phrase.text));
        }
    }
    return problems;
}

} // namespace partida
