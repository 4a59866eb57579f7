#include "engine/prefs/MemoryPreferenceStore.h"

namespace partida {

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view fallback) {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::string(fallback);
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

bool MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    return true;
}

int MemoryPreferenceStore::GetInt(std::string_view key, int fallback) {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const auto* number = std::get_if<int>(&found->second);
    return number ? *number : fallback;
}

bool MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
    return true;
}

bool MemoryPreferenceStore::HasKey(std::string_view key) {
    return values_.contains(key);
}

bool MemoryPreferenceStore::DeleteAll() {
    values_.clear();
    return true;
}

} // namespace partida
