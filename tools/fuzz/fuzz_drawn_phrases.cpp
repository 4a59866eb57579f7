// A stored list of drawn phrases, whatever it holds: loading the phrases over it and drawing
// never crash, and a list that reads stores and reads again unchanged.
#include "FuzzWorld.h"
#include "game/content/DrawnPhrasesCodec.h"
#include "game/content/TextManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace partida;
    FuzzWorld& world = FuzzWorld::Get();
    FuzzWorld::ResetGameState();
    const std::string_view stored(reinterpret_cast<const char*>(data), size);
    world.Write("Texts/LocalizedPhrases/xx_XX",
                R"({"truth": [{"text": "a", "games": "b"}, {"text": "c", "games": "b"}]})");
    world.Platform().Prefs().SetString(TextManager::StoreKey("xx_XX"), stored);
    TextManager phrases;
    phrases.LoadPhrases("xx_XX");
    for (int i = 0; i < 3; ++i)
        phrases.GetPhraseFromCategoryBoard("truth", "b", 0);

    auto drawn = DrawnPhrasesCodec::Decode(stored);
    if (!drawn) return 0;
    std::erase_if(*drawn, [](const auto& category) { return category.second.empty(); });
    if (DrawnPhrasesCodec::Decode(DrawnPhrasesCodec::Encode(*drawn)) != drawn) std::abort();
    return 0;
}
