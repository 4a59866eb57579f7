// A stored own cards value read back: only cards that keep the rules come out, and what came
// out is stored and read again unchanged.
#include "FuzzWorld.h"
#include "game/model/OwnCards.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace partida;
    PreferenceStore& prefs = FuzzWorld::Get().Platform().Prefs();
    const std::string_view value(reinterpret_cast<const char*>(data), size);
    // The same value for a category with turns and one without.
    prefs.SetString(OwnCards::Key("truth"), value);
    prefs.SetString(OwnCards::Key("nhie"), value);
    const OwnCards::Cards cards = OwnCards::Load();
    for (const auto& [category, list] : cards) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (OwnCards::Check(category, list[i], list, i) != OwnCardProblem::None) std::abort();
        }
    }
    if (!OwnCards::Save(cards) || OwnCards::Load() != cards) std::abort();
    return 0;
}
