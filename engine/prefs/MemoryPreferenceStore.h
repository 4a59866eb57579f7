#pragma once

#include "engine/prefs/PreferenceStore.h"

#include <map>
#include <string>
#include <variant>

namespace partida {

// A preference store that lives in memory only; for tests and tools.
class MemoryPreferenceStore final : public PreferenceStore {
  public:
    std::string GetString(std::string_view key, std::string_view fallback = {}) override;
    bool SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key, int fallback = 0) override;
    bool SetInt(std::string_view key, int value) override;
    bool HasKey(std::string_view key) override;
    bool DeleteAll() override;

  private:
    std::map<std::string, std::variant<std::string, int>, std::less<>> values_;
};

} // namespace partida
