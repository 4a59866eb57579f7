#pragma once

#include <string>
#include <string_view>

namespace partida {

// Text and integer values by key, kept between runs. A value read as the other kind, or a
// missing key, gives the default. Writes answer false when the store could not keep them.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) = 0;
    virtual bool SetInt(std::string_view key, int value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual bool DeleteAll() = 0;
};

} // namespace partida
