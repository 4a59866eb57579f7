#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace partida {

// The text keys that something outside the text files looks up, each with the first place
// that names it: layouts (labels bound by a LocalizedText component), the level catalogue,
// the game's fixed keys and literal GetLocalizedText calls in the game's code.
class NamedTextKeys {
  public:
    void Add(const std::string& key, const std::string& source);

    // Every string member "key", or ending in "Key", of a LocalizedText component, however the
    // layout nests it: an object whose "type" or "component" is "LocalizedText", or the value
    // of a member named "LocalizedText".
    void AddFromLayout(const nlohmann::json& layout, const std::string& file);

    // Literal first arguments of GetLocalizedText("...") in the .cpp and .h files under `root`;
    // `label` names the folder in the sources ("game").
    void AddFromCode(const std::filesystem::path& root, const std::string& label);

    const std::map<std::string, std::string>& Keys() const { return keys_; }

  private:
    void AddComponentKeys(const nlohmann::json& component, const std::string& file);
    void AddFromFile(const std::filesystem::path& file, const std::string& source);

    std::map<std::string, std::string> keys_;
};

} // namespace partida
