#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

// Arrays and flags kept as single values of the preference store. The stored forms survive
// between runs, so they never change:
//   string array  base64(3, len0, len1, ...) + "|" + the strings joined ("AwMC|AnaBo")
//   int array     base64(1, then each value as 4 bytes, least significant first) ("AQ==")
//   flag          the integer 1 or 0
// Lengths are UTF-16 code units, one byte each, so a string holds at most 255 of them.
class StoredArrayCodec {
  public:
    // The element kinds of the first byte; the game stores only Int32 and String arrays.
    enum class ArrayType : std::uint8_t {
        Int32 = 1,
        String = 3,
    };

    // An absent entry or one longer than 255 code units is refused with an error line; the key
    // then keeps its previous value.
    static bool SetStringArray(std::string_view key,
                               const std::vector<std::optional<std::string>>& strings);
    // The stored form of a string array, to write with other values in one go; none (with the
    // error line) when an entry is refused.
    static std::optional<std::string>
    EncodeStringArray(std::string_view key, const std::vector<std::optional<std::string>>& strings);
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& strings);
    // Empty when the key is missing (silently) or its value is bad (with an error line).
    static std::vector<std::string> GetStringArray(std::string_view key);

    static bool SetIntArray(std::string_view key, const std::vector<std::int32_t>& values);
    static std::string EncodeIntArray(const std::vector<std::int32_t>& values);
    static std::vector<std::int32_t> GetIntArray(std::string_view key);

    static bool SetBool(std::string_view key, bool value);
    // True only when the stored integer is exactly 1.
    static bool GetBool(std::string_view key);
};

} // namespace partida
