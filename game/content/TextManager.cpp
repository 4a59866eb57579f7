/*
 * Deals phrases from category pools at random, without repeats until none that fits is left, and
 * then refills the category. Each category has a full pool, a free pool and the hashes of what was
 * drawn; the hashes are saved per language, so the next launch goes on from there. LoadPhrases
 * fills the pools from the language's file and adds the own cards. The getters take a phrase
 * through Draw and then fill in the names, while TakeOut and PutBack move one known phrase between
 * free and drawn.
 */
#include "game/content/TextManager.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/Element.h"
#include "engine/services/AnalyticsService.h"
#include "game/content/PhraseFile.h"
#include "game/model/Player.h"
#include "game/startup/GameState.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace partida {

// A reference to the slot in the shared game state, not a variable of its own: setting it in
// Register sets the shared one.
Ref<TextManager>& TextManager::instance_ = GameState::Shared().textManager;

namespace {

constexpr std::string_view kTurn = "{turn}";
constexpr std::string_view kOtherPlayer = "{otherPlayer}";
// The games tags of an own card: no phrase file can hold a control character, and no board id
// or "couple" is found in it.
constexpr std::string_view kOwnCardGames = "\x01own";

bool IsOwnCard(const std::string& games) {
    return games == kOwnCardGames;
}

// One pass over the phrase: a name that looks like a placeholder stays a name.
std::string FillPlaceholders(std::string_view phrase, std::string_view turnName,
                             std::string_view otherName) {
    std::string filled;
    filled.reserve(phrase.size());
    // A placeholder must match exactly: "{Turn}" is copied byte by byte like other text. Inserted
    // names go straight to the result and are not scanned again.
    while (!phrase.empty()) {
        if (phrase.starts_with(kTurn)) {
            filled += turnName;
            phrase.remove_prefix(kTurn.size());
        } else if (phrase.starts_with(kOtherPlayer)) {
            filled += otherName;
            phrase.remove_prefix(kOtherPlayer.size());
        } else {
            filled += phrase.front();
            phrase.remove_prefix(1);
        }
    }
    return filled;
}

// The size must not be zero; callers check for an empty pool or roster first.
std::size_t RandomIndex(std::size_t size) {
    return static_cast<std::size_t>(Platform::Current().Rng().Range(0, static_cast<int>(size)));
}

} // namespace

bool TextManager::Register() {
    if (instance_) return false;
    instance_ = this;
    return true;
}

void TextManager::OnCreate() {
    // The first manager to register keeps the slot, and a later one removes its own element.
    if (!Register()) GetElement().Destroy();
}

// The new language is taken over only once its file has been read. If the file is missing or
// unusable, the previous language, its pools and its drawn phrases stay in use.
void TextManager::LoadPhrases(std::string_view lang) {
    const std::string path = "Texts/LocalizedPhrases/" + std::string(lang);
    const auto text = Platform::Current().Resources().LoadText(path);
    if (!text) {
        Log::Error("Localization file " + std::string(lang) + " not found!");
        return;
    }
    auto categories = PhraseFile::Read(*text, path);
    if (!categories) return;
    language = std::string(lang);
    const DrawnPhrasesCodec::Drawn drawn = StoredDrawn(language);
    // Rebuilt with the pools, because SaveDrawn writes the categories listed here and must not
    // store another language's under this one.
    languageCategories.clear();
    for (auto& [key, pool] : *categories) {
        languageCategories.insert(key);
        const auto stored = drawn.find(key);
        Restore(key, std::move(pool),
                stored == drawn.end() ? std::vector<std::uint32_t>{} : stored->second);
    }
    // Restore has just replaced the pools with the file's phrases alone, so the own cards go in
    // last. Merging looks up keys that already exist in ownCards, so the map does not grow during
    // this loop.
    for (const auto& own : ownCards)
        MergeOwnCards(own.first);
}

std::string TextManager::StoreKey(std::string_view lang) {
    return "DrawnPhrases_" + std::string(lang);
}

void TextManager::Restore(const std::string& category, PhrasePool pool,
                          const std::vector<std::uint32_t>& drawn) {
    // Hashes of phrases this file no longer holds are forgotten.
    const std::unordered_set<std::uint32_t> stored(drawn.begin(), drawn.end());
    // Splits the file's phrases by the stored hashes: with A, B and C in the file and the hashes
    // of B and X stored, A and C become free, B stays drawn and X is dropped.
    PhrasePool free;
    std::vector<std::uint32_t>& taken = drawnPhrases[category];
    taken.clear();
    for (const Phrase& phrase : pool) {
        const std::uint32_t hash = DrawnPhrasesCodec::Hash(phrase.text);
        if (stored.contains(hash)) {
            taken.push_back(hash);
        } else {
            free.push_back(phrase);
        }
    }
    freeCategories.insert_or_assign(category, std::move(free));
    // The full pool is moved only now, since the loop above still reads it.
    allCategories.insert_or_assign(category, std::move(pool));
}

DrawnPhrasesCodec::Drawn TextManager::StoredDrawn(const std::string& lang) const {
    PreferenceStore& prefs = Platform::Current().Prefs();
    const std::string key = StoreKey(lang);
    // Nothing stored yet means nothing drawn, which is no error.
    if (!prefs.HasKey(key)) return {};
    if (auto drawn = DrawnPhrasesCodec::Decode(prefs.GetString(key))) return std::move(*drawn);
    Log::Error("The phrases drawn in " + lang + " could not be read from " + key +
               "; its pools start full.");
    // The unreadable value is replaced by an empty state, so the same error does not come back at
    // the next load.
    prefs.SetString(key, DrawnPhrasesCodec::Encode({}));
    return {};
}

void TextManager::SaveDrawn() const {
    // Before a first successful load there is no language to store under.
    if (language.empty()) return;
    DrawnPhrasesCodec::Drawn drawn;
    for (const std::string& category : languageCategories) {
        const auto taken = drawnPhrases.find(category);
        if (taken != drawnPhrases.end()) drawn.emplace(category, taken->second);
    }
    Platform::Current().Prefs().SetString(StoreKey(language), DrawnPhrasesCodec::Encode(drawn));
}

std::string TextManager::GetPhraseFromCategoryBoard(std::string_view category,
                                                    std::string_view board, int turn) {
    // The board is searched for as a substring of the tags, so an empty board id fits every
    // phrase. No analytics event is sent when this draw refills the category.
    const auto phrase = Draw(
        std::string(category),
        [board](const std::string& games) {
            return IsOwnCard(games) || games.find(board) != std::string::npos;
        },
        [] {});
    if (!phrase) return {};
    return FillForTurn(*phrase, turn);
}

std::string TextManager::FillForTurn(const std::string& phrase, int turn) {
    const auto& players = Player::GetPlayers();
    // A turn outside the roster fills {turn} with nothing, and RandomPlayer may then pick anyone,
    // as no index equals it.
    const bool inRoster = turn >= 0 && static_cast<std::size_t>(turn) < players.size();
    const std::string turnName =
        inRoster ? players[static_cast<std::size_t>(turn)]->playerName : std::string();
    return FillPlaceholders(phrase, turnName, RandomPlayer(turn));
}

std::string TextManager::GetPhraseFromCategoryMode(std::string_view category,
                                                   std::string_view playerName) {
    const std::string key(category);
    const auto phrase = Draw(
        key, [](const std::string& games) { return games.find("couple") == std::string::npos; },
        [&key] { Platform::Current().Analytics().Send("ModeReset_" + key); });
    if (!phrase) return {};
    return FillPlaceholders(*phrase, playerName, RandomPlayer(playerName));
}

void TextManager::SetOwnCards(const std::string& category, const std::vector<std::string>& cards) {
    // The list is remembered as well as merged, so that LoadPhrases can add the cards again after
    // it rebuilds the pools.
    ownCards.insert_or_assign(category, cards);
    MergeOwnCards(category);
}

// Brings the own cards in both pools in line with the remembered list without making a drawn card
// free again. Say A and B were own cards, A is drawn, and the list is now A and C: B leaves both
// pools, A returns to the full pool only, and C enters both.
void TextManager::MergeOwnCards(const std::string& category) {
    const std::vector<std::string>& cards = ownCards[category];
    // Without cards an unknown category stays unknown; the lookups below would create it with
    // empty pools.
    if (cards.empty() && !allCategories.contains(category)) return;
    const auto listed = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    PhrasePool& all = allCategories[category];
    PhrasePool& free = freeCategories[category];
    // Notes which own cards existed before the full pool loses them; the last step needs it to
    // tell a new card from one already drawn.
    std::vector<std::string> before;
    for (const Phrase& phrase : all) {
        if (IsOwnCard(phrase.games)) before.push_back(phrase.text);
    }
    std::erase_if(all, [](const Phrase& phrase) { return IsOwnCard(phrase.games); });
    std::erase_if(free, [&](const Phrase& phrase) {
        return IsOwnCard(phrase.games) && !listed(cards, phrase.text);
    });
    for (const std::string& card : cards) {
        const bool held = std::any_of(
            all.begin(), all.end(), [&card](const Phrase& phrase) { return phrase.text == card; });
        // Skips a card listed twice or equal to a phrase of the file, so each text stays in the
        // pool once.
        if (held) continue;
        all.push_back({card, std::string(kOwnCardGames)});
        if (!listed(before, card)) free.push_back(all.back());
    }
}

std::size_t TextManager::OwnCardCount(std::string_view category) const {
    const auto all = allCategories.find(std::string(category));
    if (all == allCategories.end()) return 0;
    // Counts in the full pool, so drawn cards are included. A category whose own cards have all
    // been drawn still counts as having some, and the next draw refills it instead of falling back
    // to the file's phrases.
    return static_cast<std::size_t>(
        std::count_if(all->second.begin(), all->second.end(),
                      [](const Phrase& phrase) { return IsOwnCard(phrase.games); }));
}

std::string TextManager::GetOwnPhraseFromCategoryMode(std::string_view category,
                                                      std::string_view playerName) {
    if (OwnCardCount(category) == 0) return GetPhraseFromCategoryMode(category, playerName);
    const std::string key(category);
    const auto phrase =
        Draw(key, IsOwnCard, [&key] { Platform::Current().Analytics().Send("ModeReset_" + key); });
    if (!phrase) return {};
    return FillPlaceholders(*phrase, playerName, RandomPlayer(playerName));
}

std::string TextManager::GetOwnPhraseFromCategoryBoard(std::string_view category,
                                                       std::string_view board, int turn) {
    if (OwnCardCount(category) == 0) return GetPhraseFromCategoryBoard(category, board, turn);
    const auto phrase = Draw(std::string(category), IsOwnCard, [] {});
    if (!phrase) return {};
    return FillForTurn(*phrase, turn);
}

// Takes a random phrase whose tags pass `fits` out of the free pool, records its hash and saves.
// If none fits, it calls `beforeRefill`, refills the category and tries once more. An unknown
// category gives none at once, without a refill.
std::optional<std::string> TextManager::Draw(const std::string& category,
                                             const std::function<bool(const std::string&)>& fits,
                                             const std::function<void()>& beforeRefill) {
    // Cleared first, so a failed draw does not leave the previous phrase here. On success it holds
    // the raw text, placeholders included, which is the form the pools know.
    lastDrawn_.clear();
    // A full pool that still has nothing to offer would refill forever: one refill, then give up.
    for (int refills = 0; refills < 2; ++refills) {
        const auto found = freeCategories.find(category);
        if (found == freeCategories.end()) {
            Log::Error("Categoría " + category + " no encontrada.");
            return std::nullopt;
        }
        PhrasePool& pool = found->second;
        // Holds places in the pool rather than phrases, so the choice is even among those that fit
        // and the chosen one can be erased directly.
        std::vector<std::size_t> fitting;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            if (fits(pool[i].games)) fitting.push_back(i);
        }
        if (!fitting.empty()) {
            const std::size_t chosen = fitting[RandomIndex(fitting.size())];
            std::string phrase = std::move(pool[chosen].text);
            lastDrawn_ = phrase;
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(chosen));
            drawnPhrases[category].push_back(DrawnPhrasesCodec::Hash(phrase));
            SaveDrawn();
            return phrase;
        }
        if (refills == 0) {
            beforeRefill();
            ResetFreeDictionary(category);
        }
    }
    // The refill emptied the drawn list, and that has to be stored even though no phrase came out.
    SaveDrawn();
    Log::Warning("No phrase of category " + category + " fits this draw, even after a refill.");
    return std::nullopt;
}

void TextManager::ResetFreeDictionary(const std::string& category) {
    const auto all = allCategories.find(category);
    if (all == allCategories.end()) return;
    // A copy, so the full pool remains for the next refill. Saving is left to Draw, which does it
    // on both of its ways out after a refill.
    freeCategories.insert_or_assign(category, all->second);
    drawnPhrases[category].clear();
}

// Marks a given phrase as drawn without a random choice. A text that is not free changes nothing,
// so its hash is not recorded a second time.
void TextManager::TakeOut(std::string_view category, std::string_view text) {
    const auto found = freeCategories.find(std::string(category));
    if (found == freeCategories.end()) return;
    PhrasePool& pool = found->second;
    const auto drawn = std::find_if(pool.begin(), pool.end(),
                                    [text](const Phrase& phrase) { return phrase.text == text; });
    if (drawn == pool.end()) return;
    pool.erase(drawn);
    drawnPhrases[std::string(category)].push_back(DrawnPhrasesCodec::Hash(text));
    SaveDrawn();
}

void TextManager::PutBack(std::string_view category, std::string_view text) {
    const std::string key(category);
    const auto free = freeCategories.find(key);
    const auto all = allCategories.find(key);
    if (free == freeCategories.end() || all == allCategories.end()) return;
    const auto inPool = [text](const Phrase& phrase) { return phrase.text == text; };
    // Already free: adding it again would let it be drawn twice.
    if (std::any_of(free->second.begin(), free->second.end(), inPool)) return;
    // The free pool keeps file order: walk the full pool and keep what is free or given back.
    PhrasePool pool;
    // `next` points at the first free phrase not yet met. With A, B, C, D in full, A and D free
    // and C given back, the walk keeps A, C and D and ends with `next` at 2, the size of the old
    // free pool.
    std::size_t next = 0;
    for (const Phrase& phrase : all->second) {
        const bool stillFree = next < free->second.size() && free->second[next].text == phrase.text;
        if (stillFree) ++next;
        if (stillFree || phrase.text == text) pool.push_back(phrase);
    }
    // Anything else than file order (never made here) keeps its pool as it is.
    if (next != free->second.size()) return;
    free->second = std::move(pool);
    // Given back, it is no longer drawn for the next launch either.
    std::vector<std::uint32_t>& taken = drawnPhrases[key];
    const auto hash = std::find(taken.begin(), taken.end(), DrawnPhrasesCodec::Hash(text));
    if (hash != taken.end()) taken.erase(hash);
    SaveDrawn();
}

std::string TextManager::RandomPlayer(int turn) {
    const auto& players = Player::GetPlayers();
    // With fewer than two players there may be no other one, and the draw below would not end.
    if (players.size() < 2) return {};
    std::size_t index = RandomIndex(players.size());
    // Draws again until the index differs from the turn, which leaves the other players equally
    // likely.
    while (static_cast<int>(index) == turn)
        index = RandomIndex(players.size());
    return players[index]->playerName;
}

std::string TextManager::RandomPlayer(std::string_view playerName) {
    const auto& players = Player::GetPlayers();
    // Without a differently named player the draw below would never end.
    const bool anyOther = std::any_of(players.begin(), players.end(), [&](const auto& player) {
        return player->playerName != playerName;
    });
    if (!anyOther) return {};
    std::size_t index = RandomIndex(players.size());
    while (players[index]->playerName == playerName)
        index = RandomIndex(players.size());
    return players[index]->playerName;
}

} // namespace partida
