/*
 * Pairs each draw group that has neither a board nor turns with the phrases it can draw, and
 * reports those containing the exact text {turn}.
 */
#include "tools/checker/PlaceholderReach.h"

#include "tools/checker/ProblemText.h"

namespace partida {

std::vector<std::string> PlaceholderReach::Check(const std::vector<CheckedPhrase>& phrases,
                                                 const DrawGroups& groups) {
    std::vector<std::string> problems;
    for (const DrawGroups::Group& group : groups.All()) {
        if (group.board || group.turns) continue;
        for (const CheckedPhrase& phrase : phrases) {
            if (!DrawGroups::Draws(group, phrase) ||
                phrase.text.find("{turn}") == std::string::npos)
                continue;
            // A phrase drawn by several such groups gets a line for each, but a second {turn} in
            // it adds none.
            problems.push_back(
                ProblemText::Name(phrase) + " uses {turn}, which " + DrawGroups::Name(group) +
                " fills with nothing (it has no turns): " + ProblemText::Excerpt(phrase.text));
        }
    }
    return problems;
}

} // namespace partida
