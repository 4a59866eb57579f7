#pragma once

#include "tools/checker/CheckedPhrase.h"

#include <string>
#include <string_view>
#include <vector>

namespace partida {

// Where phrases meet: a board match draws the phrases of its cell categories whose games tags
// name the board; a deck session draws every phrase of its categories not tagged "couple".
// The decks are those of the game's phrase screen: "tod" draws truth and dare and has turns,
// any other deck draws the category of its own id with nobody named.
class DrawGroups {
  public:
    struct Group {
        std::string id;
        bool board = true;
        std::vector<std::string> categories;
        // Decks only: "{turn}" names the player choosing; without turns it is filled with nothing.
        bool turns = false;
        // Boards only: the board deals cells above the first hot grade, so it is for groups that
        // chose a spicy game.
        bool spicy = false;
    };

    // `boards` are lower-cased board ids, `decks` the mode levels' ids as written.
    DrawGroups(const std::vector<std::string>& boards, const std::vector<std::string>& decks);

    // Boards first, then decks, each in the order given.
    const std::vector<Group>& All() const { return groups_; }
    // `board "classic"` or `deck "tod"`, to name a group in a problem line.
    static std::string Name(const Group& group);

    static bool Draws(const Group& group, const CheckedPhrase& phrase);
    static bool IsHotGrade(std::string_view category);
    // Tagged for a spicy board that deals its category and for no other board that does: a
    // phrase meant only for groups that chose a spicy game. Every phrase of a hot grade is.
    bool IsHotOnly(const CheckedPhrase& phrase) const;

  private:
    std::vector<Group> groups_;
};

} // namespace partida
