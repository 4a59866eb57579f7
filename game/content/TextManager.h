#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/content/PhrasePool.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace partida {

// The phrases of the current language by category, handed out by random draw without
// repetition: a drawn phrase stays out of its category's free pool until a draw finds nothing
// that fits and refills the pool. A scene component; its creation step must run before
// GameManager's, which loads the phrases of the language.
class TextManager final : public Component {
  public:
    TextManager() = default;
    TextManager(const TextManager&) = delete;
    TextManager& operator=(const TextManager&) = delete;

    // The registered instance, or none before the creation step.
    static TextManager* Instance() { return instance_.Get(); }

    // Registers this instance unless one is already registered; false for a later one. Only a
    // component on an element can be registered.
    bool Register();

    // Loads "Texts/LocalizedPhrases/" + lang, refilling the pool of every category in the file.
    // A missing or malformed file leaves everything loaded before as it was.
    void LoadPhrases(std::string_view lang);

    // A phrase of `category` whose games tags name `board`, with "{turn}" replaced by the name
    // of roster entry `turn` (the board's current turn) and "{otherPlayer}" by another player.
    // The empty text when the category was never loaded or nothing fits even a full pool.
    std::string GetPhraseFromCategoryBoard(std::string_view category, std::string_view board,
                                           int turn);
    // A phrase of `category` not tagged "couple", for the phrase modes; `playerName` is the
    // player whose turn it is (empty without turns). A refill sends "ModeReset_" + category.
    std::string GetPhraseFromCategoryMode(std::string_view category, std::string_view playerName);

    // The last draw's phrase as written (placeholders unfilled); empty when it found none.
    const std::string& LastDrawn() const { return lastDrawn_; }
    // Takes a phrase drawn in an earlier run out of the free pool (a saved match goes on).
    void TakeOut(std::string_view category, std::string_view text);
    // Gives a drawn phrase back to the free pool at its place in file order (a move undone),
    // unless a refill has already put it back or the current language does not hold it.
    void PutBack(std::string_view category, std::string_view text);

  protected:
    // Registers, or destroys a later instance's own element.
    void OnCreate() override;

  private:
    using Categories = std::unordered_map<std::string, PhrasePool>;

    std::optional<std::string> Draw(const std::string& category,
                                    const std::function<bool(const std::string&)>& fits,
                                    const std::function<void()>& beforeRefill);
    void ResetFreeDictionary(const std::string& category);
    static std::string RandomPlayer(int turn);
    static std::string RandomPlayer(std::string_view playerName);

    static Ref<TextManager>& instance_;
    Categories allCategories;
    Categories freeCategories;
    std::string lastDrawn_;
};

} // namespace partida
