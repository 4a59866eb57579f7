#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

// The phrases drawn since each category's last refill, as one stored value per language. The
// stored form outlives versions, so it never changes:
//   {"<category>": base64(each drawn phrase's hash, 4 bytes, least significant first), ...}
// A phrase is known by the FNV-1a hash of its text, not by its place: a phrase added, removed
// or moved in a later build leaves the others' state as it was, and an edited one is new.
class DrawnPhrasesCodec {
  public:
    using Drawn = std::map<std::string, std::vector<std::uint32_t>, std::less<>>;

    static std::uint32_t Hash(std::string_view text);
    // Categories with nothing drawn are left out.
    static std::string Encode(const Drawn& drawn);
    // None when the text is not an object of category to canonical base64 of whole hashes.
    static std::optional<Drawn> Decode(std::string_view stored);
};

} // namespace partida
