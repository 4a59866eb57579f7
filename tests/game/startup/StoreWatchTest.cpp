/*
 * Drives the whole startup scene over an in-memory store that can be told to refuse writes, and
 * follows one notice through a failure, a recovery by retry and a second failure. WithStore hands
 * the store to the platform options and keeps a plain pointer to it, so the test can switch the
 * refusal while frames are stepped. The sequence depends on its order, and it runs from a new
 * scene for each language.
 */
#include "game/startup/StoreWatch.h"

#include "../SceneLaunch.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/model/StoredArrayCodec.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

using gametest::SceneLaunch;

constexpr const char* kNotice = "Scene/Notice";

// The returned options own the store; `store` is only a borrowed pointer, usable as long as the
// scene that takes the options is alive.
HeadlessPlatform::Options WithStore(MemoryPreferenceStore*& store, const std::string& language) {
    auto options = gametest::ShippedContent();
    auto prefs = std::make_unique<MemoryPreferenceStore>();
    prefs->SetInt("CarouselShown", 1);
    prefs->SetString("language", language);
    // Taken before the move below, which leaves `prefs` empty.
    store = prefs.get();
    options.prefs = std::move(prefs);
    return options;
}

// A store that stops taking writes: the players are told once, the game plays on from memory,
// the store is tried again every few seconds and the notice comes back for a later failure.
TEST(StoreWatch, AStoreThatCannotSaveIsToldOnceAndRetriedUntilItSaves) {
    for (const auto& [language, text] : std::vector<std::pair<std::string, std::string>>{
             {"en_US", "Your changes can't be saved right now"},
             {"de_DE", "Deine Änderungen können gerade nicht gespeichert werden"}}) {
        MemoryPreferenceStore* store = nullptr;
        SceneLaunch game(WithStore(store, language));
        game.Launch();
        game.ui.StepSeconds(1.0);
        EXPECT_EQ(game.ui.Get<OpacityGroup>(kNotice)->Alpha(), 0.0f);

        store->RefuseWrites(true);
        Player::AddPlayer(std::make_unique<Player>("Ana", 0));
        Player::SavePlayers();
        game.ui.Step();
        EXPECT_EQ(game.ui.TextOf(kNotice + std::string("/Text")), text) << language;
        game.ui.StepSeconds(0.5);
        EXPECT_EQ(game.ui.Get<OpacityGroup>(kNotice)->Alpha(), 1.0f);
        EXPECT_EQ(StoredArrayCodec::GetStringArray("PlayerNames"), std::vector<std::string>{"Ana"})
            << "the game plays on from memory";
        // Writes are still refused here, so the zero shows that the notice leaves with time and
        // not because a save went through.
        game.ui.StepSeconds(4.0);
        EXPECT_EQ(game.ui.Get<OpacityGroup>(kNotice)->Alpha(), 0.0f) << "told once, then gone";

        store->RefuseWrites(false);
        EXPECT_TRUE(store->HasUnsavedChanges());
        // Nothing calls SavePlayers between lifting the refusal and this wait, so only the retry
        // can clear the unsaved changes.
        game.ui.StepSeconds(StoreWatch::kRetrySeconds);
        EXPECT_FALSE(store->HasUnsavedChanges()) << "saved by a retry";

        store->RefuseWrites(true);
        Player::SavePlayers();
        game.ui.StepSeconds(0.5);
        EXPECT_EQ(game.ui.Get<OpacityGroup>(kNotice)->Alpha(), 1.0f) << "a later failure again";
    }
}

} // namespace
} // namespace partida
