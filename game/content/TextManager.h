#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/content/DrawnPhrasesCodec.h"
#include "game/content/PhrasePool.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace partida {

// The phrases of the current language by category, handed out by random draw without
// repetition: a drawn phrase stays out of its category's free pool until a draw finds nothing
// that fits and refills the pool. Which phrases each category has given since its refill is
// kept in the preference store per language, so the pools go on where the last run (or the
// last visit to a language) left them. A scene component; its creation step must run before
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

    // The preference that keeps the drawn phrases of `lang`.
    static std::string StoreKey(std::string_view lang);

    // Loads "Texts/LocalizedPhrases/" + lang: every category in the file gets its full pool
    // less the phrases the store says it gave since its refill. A stored value that cannot be
    // read is replaced, with an error line, and the pools start full. A missing or malformed
    // file leaves everything loaded before as it was.
    void LoadPhrases(std::string_view lang);

    // A phrase of `category` whose games tags name `board`, with "{turn}" replaced by the name
    // of roster entry `turn` (the board's current turn) and "{otherPlayer}" by another player.
    // The empty text when the category was never loaded or nothing fits even a full pool.
    std::string GetPhraseFromCategoryBoard(std::string_view category, std::string_view board,
                                           int turn);
    // A phrase of `category` not tagged "couple", for the phrase modes; `playerName` is the
    // player whose turn it is (empty without turns). A refill sends "ModeReset_" + category.
    std::string GetPhraseFromCategoryMode(std::string_view category, std::string_view playerName);

    // The group's own cards, which belong to no language: they replace the category's earlier
    // own cards in its full and free pools (cards drawn and kept stay drawn), are merged again
    // after every LoadPhrases, and fit every board and every deck. A text the category already
    // holds is not added twice.
    void SetOwnCards(const std::string& category, const std::vector<std::string>& cards);
    // The own cards the category's draws hold.
    std::size_t OwnCardCount(std::string_view category) const;
    // GetPhraseFromCategoryMode from the category's own cards alone ("only our cards"), or
    // from the whole category while it has none.
    std::string GetOwnPhraseFromCategoryMode(std::string_view category,
                                             std::string_view playerName);
    // The same for a board.
    std::string GetOwnPhraseFromCategoryBoard(std::string_view category, std::string_view board,
                                              int turn);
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
    // The full pool of `category`, and its free pool without the phrases `drawn` names.
    void Restore(const std::string& category, PhrasePool pool,
                 const std::vector<std::uint32_t>& drawn);
    DrawnPhrasesCodec::Drawn StoredDrawn(const std::string& lang) const;
    // Keeps the drawn phrases of the current language's categories, all in one value.
    void SaveDrawn() const;
    static std::string RandomPlayer(int turn);
    static std::string RandomPlayer(std::string_view playerName);
    // The phrase with "{turn}" as roster entry `turn` and "{otherPlayer}" as another player.
    static std::string FillForTurn(const std::string& phrase, int turn);
    void MergeOwnCards(const std::string& category);

    static Ref<TextManager>& instance_;
    Categories allCategories;
    Categories freeCategories;
    // Per category, the hashes of the phrases drawn since its refill.
    std::unordered_map<std::string, std::vector<std::uint32_t>> drawnPhrases;
    // The language whose file was loaded last, and the categories it holds.
    std::string language;
    std::set<std::string> languageCategories;
    std::unordered_map<std::string, std::vector<std::string>> ownCards;
    std::string lastDrawn_;
};

} // namespace partida
