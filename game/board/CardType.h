#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace partida {

// The category of a board cell; its names are also the board's phrase categories.
enum class CardType : std::int32_t {
    NONE = 0,
    drink = 1,
    nhie = 2,
    truth = 3,
    dare = 4,
    event = 5,
    hot1 = 6,
    hot2 = 7,
    hot3 = 8,
};

// The names as layouts and phrase files write them, in value order.
inline const std::vector<std::pair<std::string, CardType>>& CardTypeNames() {
    static const std::vector<std::pair<std::string, CardType>> names{
        {"NONE", CardType::NONE},   {"drink", CardType::drink}, {"nhie", CardType::nhie},
        {"truth", CardType::truth}, {"dare", CardType::dare},   {"event", CardType::event},
        {"hot1", CardType::hot1},   {"hot2", CardType::hot2},   {"hot3", CardType::hot3}};
    return names;
}

inline std::string_view ToString(CardType type) {
    for (const auto& [name, value] : CardTypeNames()) {
        if (value == type) return name;
    }
    return "NONE";
}

} // namespace partida
