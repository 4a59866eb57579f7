// A stored integer array read back, and what was read stored and read again unchanged.
#include "FuzzWorld.h"
#include "game/model/StoredArrayCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace partida;
    PreferenceStore& prefs = FuzzWorld::Get().Platform().Prefs();
    prefs.SetString("k", std::string_view(reinterpret_cast<const char*>(data), size));
    const auto values = StoredArrayCodec::GetIntArray("k");
    if (!StoredArrayCodec::SetIntArray("k", values)) std::abort();
    if (StoredArrayCodec::GetIntArray("k") != values) std::abort();
    return 0;
}
