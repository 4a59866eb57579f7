// A stored string array read back, and what was read stored and read again unchanged.
#include "FuzzWorld.h"
#include "game/model/StoredArrayCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace partida;
    PreferenceStore& prefs = FuzzWorld::Get().Platform().Prefs();
    prefs.SetString("k", std::string_view(reinterpret_cast<const char*>(data), size));
    const auto strings = StoredArrayCodec::GetStringArray("k");
    if (!StoredArrayCodec::SetStringArray("k", strings)) std::abort();
    if (StoredArrayCodec::GetStringArray("k") != strings) std::abort();
    return 0;
}
