#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace partida {

// The example phrases of each level, by examples key, for the current language. The cache is
// refilled from "Texts/LocalizedExamples/" + GameManager::lang on the first lookup, after a
// language change, and on every lookup of a key it lacks.
class Example {
  public:
    // The texts of `key` in page order; empty when the file does not hold the key.
    static std::vector<std::string> GetValues(std::string_view key, std::string_view language);

  private:
    static void LoadExamples();

    static std::optional<std::string>& lang;
    static std::unordered_map<std::string, std::vector<std::string>>& examples;
};

} // namespace partida
