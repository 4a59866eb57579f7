// The phrase, interface text and example files of a language, whatever they hold: loading
// them and drawing or looking up from them must neither crash nor hang. The first byte
// chooses the file.
#include "FuzzWorld.h"
#include "game/content/TextManager.h"

#include <set>

namespace {

using namespace partida;

void DrawEverything(TextManager& phrases, std::string_view text) {
    phrases.LoadPhrases("xx_XX");
    std::set<std::string> keys{"drink", "truth", "", "a"};
    // Every member name is a category key worth drawing from.
    for (std::size_t at = text.find('"'); at != std::string_view::npos && keys.size() < 16;) {
        const std::size_t end = text.find('"', at + 1);
        if (end == std::string_view::npos) break;
        keys.emplace(text.substr(at + 1, end - at - 1));
        at = text.find('"', end + 1);
    }
    for (const std::string& key : keys) {
        for (int i = 0; i < 4; ++i) {
            phrases.GetPhraseFromCategoryBoard(key, "classic", i % 3);
            phrases.GetPhraseFromCategoryMode(key, i % 2 ? "Ana" : "");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzWorld& world = FuzzWorld::Get();
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    FuzzWorld::ResetGameState();
    // Draws keep what they gave in the store; each input starts without it.
    world.Platform().Prefs().DeleteAll();
    GameManager::lang = "xx_XX";
    switch (data[0] % 3) {
    case 0: {
        world.Write("Texts/LocalizedPhrases/xx_XX", text);
        Player::AddPlayer(std::make_unique<Player>("Ana", 0));
        Player::AddPlayer(std::make_unique<Player>("Ana", 1));
        Player::AddPlayer(std::make_unique<Player>("Bo", 2));
        TextManager phrases;
        DrawEverything(phrases, text);
        break;
    }
    case 1:
        world.Write("Texts/LocalizedTexts/xx_XX", text);
        GameManager::GetLocalizedText("drink");
        GameManager::GetLocalizedText(text.substr(0, 8));
        break;
    default:
        world.Write("Texts/LocalizedExamples/xx_XX", text);
        Example::GetValues("examples_classic", "xx_XX");
        Example::GetValues(text.substr(0, 8), "xx_XX");
        break;
    }
    return 0;
}
