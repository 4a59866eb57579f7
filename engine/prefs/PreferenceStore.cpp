/*
 * Keeps every value in one map for reads and each unsaved write in a second one, held_. A write
 * fills both maps, then Flush hands held_ and the wipe flag to Persist. If Persist refuses, both
 * stay as they are, so the next write or Retry offers the whole backlog again.
 */
#include "engine/prefs/PreferenceStore.h"

namespace partida {

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::string(fallback);
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const auto* number = std::get_if<int>(&found->second);
    return number ? *number : fallback;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return SetAll({{std::string(key), std::string(value)}});
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
    return SetAll({{std::string(key), value}});
}

bool PreferenceStore::SetAll(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        values_.insert_or_assign(entry.key, entry.value);
        held_.insert_or_assign(entry.key, entry.value);
    }
    return Flush();
}

bool PreferenceStore::DeleteAll() {
    values_.clear();
    // Persist wipes before it applies changes, so writes held from before the wipe must go or they
    // would come back.
    held_.clear();
    wipeHeld_ = true;
    return Flush();
}

bool PreferenceStore::Retry() {
    return !HasUnsavedChanges() || Flush();
}

bool PreferenceStore::Flush() {
    if (!Persist(wipeHeld_, held_)) return false;
    held_.clear();
    wipeHeld_ = false;
    return true;
}

void PreferenceStore::Load(Values stored) {
    values_ = std::move(stored);
}

void PreferenceStore::Merge(const Values& stored) {
    // With a wipe still held, the backend's values are due for deletion and must not reappear in
    // memory.
    if (wipeHeld_) return;
    for (const auto& [key, value] : stored) {
        if (!held_.contains(key)) values_.insert_or_assign(key, value);
    }
}

} // namespace partida
