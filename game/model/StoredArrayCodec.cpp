/*
 * Turns string and integer arrays into single text values for the preference store and back.
 * Writing encodes the whole array first and then makes one call to the store; reading checks the
 * header before it takes any element, and a value that fails those checks gives an empty array and
 * an error line. A string value is a Base64 header of lengths followed by the bare text, so the
 * reader depends on the header to cut the text apart.
 */
#include "game/model/StoredArrayCodec.h"

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Utf16.h"
#include "engine/prefs/PreferenceStore.h"

namespace partida {

namespace {

// The largest length one header byte can hold; 256 would wrap to 0 in the cast to uint8_t.
constexpr std::size_t kMaxStringUnits = 255;
// The encoded header of even an empty array takes four characters, so a "|" before position 4
// cannot follow a whole header.
constexpr std::size_t kFirstSeparatorPosition = 4;

std::string Key(std::string_view key) {
    return std::string(key);
}

void LogCorrupt(std::string_view key) {
    Log::Error("Corrupt preference file for " + Key(key));
}

} // namespace

bool StoredArrayCodec::SetStringArray(std::string_view key,
                                      const std::vector<std::optional<std::string>>& strings) {
    const auto value = EncodeStringArray(key, strings);
    return value && Platform::Current().Prefs().SetString(key, *value);
}

std::optional<std::string>
StoredArrayCodec::EncodeStringArray(std::string_view key,
                                    const std::vector<std::optional<std::string>>& strings) {
    std::vector<std::uint8_t> header{static_cast<std::uint8_t>(ArrayType::String)};
    std::string body;
    for (const auto& entry : strings) {
        if (!entry) {
            Log::Error("Can't save null entries in the string array when setting " + Key(key));
            return std::nullopt;
        }
        const std::size_t units = Utf16::Length(*entry);
        if (units > kMaxStringUnits) {
            Log::Error("Strings cannot be longer than 255 characters when setting " + Key(key));
            return std::nullopt;
        }
        // Units, not bytes, go into the header; GetStringArray turns them back into a byte count
        // with BytesForUnits.
        header.push_back(static_cast<std::uint8_t>(units));
        body += *entry;
    }
    return Base64::Encode(header) + "|" + body;
}

bool StoredArrayCodec::SetStringArray(std::string_view key,
                                      const std::vector<std::string>& strings) {
    return SetStringArray(key,
                          std::vector<std::optional<std::string>>(strings.begin(), strings.end()));
}

std::vector<std::string> StoredArrayCodec::GetStringArray(std::string_view key) {
    PreferenceStore& prefs = Platform::Current().Prefs();
    if (!prefs.HasKey(key)) return {};
    const std::string value = prefs.GetString(key);
    // Base64 has no "|", so the first one ends the header even when a string contains "|" itself.
    const std::size_t separator = value.find('|');
    if (separator == std::string::npos || separator < kFirstSeparatorPosition) {
        LogCorrupt(key);
        return {};
    }
    const auto header = Base64::Decode(std::string_view(value).substr(0, separator));
    // An empty header has no type byte to read, and the size() - 1 below would wrap round.
    if (!header || header->empty()) {
        LogCorrupt(key);
        return {};
    }
    // An int array has no "|" and was already reported as corrupt above; this catches a separated
    // value whose first byte names another type.
    if ((*header)[0] != static_cast<std::uint8_t>(ArrayType::String)) {
        Log::Error(Key(key) + " is not a string array");
        return {};
    }
    std::vector<std::string> strings;
    strings.reserve(header->size() - 1);
    std::string_view rest = std::string_view(value).substr(separator + 1);
    bool malformed = false;
    for (std::size_t i = 1; i < header->size(); ++i) {
        // A cut inside a character counts as running past the text: it cannot be a whole name.
        const std::size_t bytes = Utf16::BytesForUnits(rest, (*header)[i]);
        // One length that overruns the text drops the whole array, including the strings already
        // read.
        if (bytes == std::string_view::npos) {
            LogCorrupt(key);
            return {};
        }
        std::string text = Utf16::WellFormed(rest.substr(0, bytes));
        if (text.size() != bytes) malformed = true;
        strings.push_back(std::move(text));
        // Advances by the stored byte count, not by text.size(), which can differ after
        // WellFormed; otherwise the next string would start at the wrong place.
        rest.remove_prefix(bytes);
    }
    // Names stay, their malformed bytes shown as such: losing a roster would be worse.
    if (malformed) LogCorrupt(key);
    return strings;
}

bool StoredArrayCodec::SetIntArray(std::string_view key, const std::vector<std::int32_t>& values) {
    return Platform::Current().Prefs().SetString(key, EncodeIntArray(values));
}

std::string StoredArrayCodec::EncodeIntArray(const std::vector<std::int32_t>& values) {
    std::vector<std::uint8_t> block{static_cast<std::uint8_t>(ArrayType::Int32)};
    block.reserve(1 + 4 * values.size());
    for (const std::int32_t value : values) {
        // The shifts work on unsigned bits: -1 goes out as four FF bytes and comes back as -1.
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            block.push_back(static_cast<std::uint8_t>((bits >> shift) & 0xFF));
    }
    return Base64::Encode(block);
}

std::vector<std::int32_t> StoredArrayCodec::GetIntArray(std::string_view key) {
    PreferenceStore& prefs = Platform::Current().Prefs();
    if (!prefs.HasKey(key)) return {};
    const auto block = Base64::Decode(prefs.GetString(key));
    // A whole block is 1 + 4n bytes: 9 bytes hold two values, while 8 leave 7 % 4 = 3 and are
    // refused. The emptiness test comes first because size() - 1 would wrap on zero.
    if (!block || block->empty() || (block->size() - 1) % 4 != 0) {
        LogCorrupt(key);
        return {};
    }
    if ((*block)[0] != static_cast<std::uint8_t>(ArrayType::Int32)) {
        Log::Error(Key(key) + " is not a Int32 array");
        return {};
    }
    std::vector<std::int32_t> values;
    values.reserve((block->size() - 1) / 4);
    for (std::size_t at = 1; at < block->size(); at += 4) {
        std::uint32_t bits = 0;
        // Takes the most significant byte first, so the stored bytes 04 01 00 00 give 0, 0, 1,
        // then 1 * 256 + 4 = 260.
        for (int i = 3; i >= 0; --i)
            bits = (bits << 8) | (*block)[at + static_cast<std::size_t>(i)];
        values.push_back(static_cast<std::int32_t>(bits));
    }
    return values;
}

bool StoredArrayCodec::SetBool(std::string_view key, bool value) {
    return Platform::Current().Prefs().SetInt(key, value ? 1 : 0);
}

bool StoredArrayCodec::GetBool(std::string_view key) {
    return Platform::Current().Prefs().GetInt(key) == 1;
}

} // namespace partida
