/*
 * Builds one list of boards and decks and answers from it which phrases a group can draw. The
 * constructor settles each group's categories and flags once; Draws then holds a phrase's category
 * and tags against one group, and IsHotOnly repeats that test over the boards.
 */
#include "tools/checker/DrawGroups.h"

#include "tools/checker/PhraseMinimums.h"

#include <algorithm>

namespace partida {

namespace {

bool Holds(const std::vector<std::string>& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

DrawGroups::DrawGroups(const std::vector<std::string>& boards,
                       const std::vector<std::string>& decks) {
    for (const std::string& board : boards) {
        Group group{.id = board, .categories = PhraseMinimums::CategoriesOf(board)};
        // "hot1" alone doesn't make a board spicy.
        group.spicy = Holds(group.categories, "hot2") || Holds(group.categories, "hot3");
        groups_.push_back(std::move(group));
    }
    for (const std::string& deck : decks) {
        const bool turns = deck == "tod";
        groups_.push_back(Group{.id = deck,
                                .board = false,
                                .categories = turns ? std::vector<std::string>{"truth", "dare"}
                                                    : std::vector<std::string>{deck},
                                .turns = turns});
    }
}

std::string DrawGroups::Name(const Group& group) {
    return std::string(group.board ? "board" : "deck") + " \"" + group.id + "\"";
}

bool DrawGroups::Draws(const Group& group, const CheckedPhrase& phrase) {
    if (!Holds(group.categories, phrase.category)) return false;
    const bool tagged = phrase.games.find(group.board ? group.id : "couple") != std::string::npos;
    // A board needs its tag present and a deck needs "couple" absent, so one comparison serves
    // both: for a deck and games "couple", tagged is true and board false, and the phrase isn't
    // drawn.
    return tagged == group.board;
}

bool DrawGroups::IsHotGrade(std::string_view category) {
    return category == "hot1" || category == "hot2" || category == "hot3";
}

bool DrawGroups::IsHotOnly(const CheckedPhrase& phrase) const {
    if (IsHotGrade(phrase.category)) return true;
    bool spicy = false;
    for (const Group& group : groups_) {
        if (!group.board || !Draws(group, phrase)) continue;
        if (!group.spicy) return false;
        spicy = true;
    }
    // Still false when no board draws the phrase, so a phrase only decks use isn't hot-only.
    return spicy;
}

} // namespace partida
