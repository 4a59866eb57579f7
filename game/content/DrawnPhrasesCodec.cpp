/*
 * Packs the hashes of drawn phrases into a JSON text and unpacks them again. Encode and Decode
 * must agree on the hash width and byte order, and Decode refuses the whole text when one category
 * is malformed.
 */
#include "game/content/DrawnPhrasesCodec.h"

#include "engine/core/Base64.h"

#include <nlohmann/json.hpp>

namespace partida {

namespace {

constexpr std::size_t kHashBytes = 4;

} // namespace

std::uint32_t DrawnPhrasesCodec::Hash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // Plain char may be signed, and a byte above 127 would then be sign-extended and change
        // the hash from one platform to another.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::string DrawnPhrasesCodec::Encode(const Drawn& drawn) {
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& [category, hashes] : drawn) {
        if (hashes.empty()) continue;
        std::vector<std::uint8_t> bytes;
        bytes.reserve(hashes.size() * kHashBytes);
        for (const std::uint32_t hash : hashes) {
            // The hash 0x01020304 is written as 04 03 02 01, whatever the machine's byte order.
            for (std::size_t i = 0; i < kHashBytes; ++i)
                bytes.push_back(static_cast<std::uint8_t>(hash >> (8 * i)));
        }
        stored[category] = Base64::Encode(bytes);
    }
    return stored.dump();
}

std::optional<DrawnPhrasesCodec::Drawn> DrawnPhrasesCodec::Decode(std::string_view stored) {
    // With exceptions off, a text that is not JSON gives a discarded value, which fails the object
    // test below.
    const auto document = nlohmann::json::parse(stored, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    Drawn drawn;
    for (const auto& [category, value] : document.items()) {
        if (!value.is_string()) return std::nullopt;
        const auto bytes = Base64::Decode(value.get_ref<const std::string&>());
        // Six bytes are refused as one and a half hashes; zero bytes pass and give an empty list.
        if (!bytes || bytes->size() % kHashBytes != 0) return std::nullopt;
        std::vector<std::uint32_t>& hashes = drawn[category];
        for (std::size_t at = 0; at < bytes->size(); at += kHashBytes) {
            std::uint32_t hash = 0;
            for (std::size_t i = 0; i < kHashBytes; ++i)
                hash |= static_cast<std::uint32_t>((*bytes)[at + i]) << (8 * i);
            hashes.push_back(hash);
        }
    }
    return drawn;
}

} // namespace partida
