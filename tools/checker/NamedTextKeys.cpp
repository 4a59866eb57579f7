/*
 * Gathers text keys from layout JSON and from source files into one map of key to source. Layouts
 * are walked recursively until a LocalizedText component turns up, whose members are then
 * collected; source files are matched line by line against a pattern. Both routes end in Add.
 */
#include "tools/checker/NamedTextKeys.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <vector>

namespace partida {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kComponent = "LocalizedText";

bool IsLocalizedText(const nlohmann::json& node) {
    for (const char* member : {"type", "component"}) {
        const auto found = node.find(member);
        if (found != node.end() && found->is_string() && *found == kComponent) return true;
    }
    return false;
}

bool NamesAKey(std::string_view member) {
    // The size test keeps out a member named just "Key"; "titleKey" passes.
    return member == "key" || (member.size() > 3 && member.ends_with("Key"));
}

} // namespace

void NamedTextKeys::Add(const std::string& key, const std::string& source) {
    // try_emplace leaves a known key alone, so the first source stays and meeting a key twice does
    // no harm.
    keys_.try_emplace(key, source);
}

void NamedTextKeys::AddFromLayout(const nlohmann::json& layout, const std::string& file) {
    if (layout.is_array()) {
        for (const auto& element : layout)
            AddFromLayout(element, file);
        return;
    }
    if (!layout.is_object()) return;
    if (IsLocalizedText(layout)) AddComponentKeys(layout, file);
    for (const auto& [member, value] : layout.items()) {
        if (member == kComponent && value.is_object()) AddComponentKeys(value, file);
        // Descends even into a component just collected, since others may be nested in it;
        // AddComponentKeys stops at those, and arrays are walked only here.
        AddFromLayout(value, file);
    }
}

void NamedTextKeys::AddComponentKeys(const nlohmann::json& component, const std::string& file) {
    for (const auto& [member, value] : component.items()) {
        if (value.is_string() && NamesAKey(member)) Add(value.get<std::string>(), file);
        // Fields grouped under a member ("fields", "properties") belong to the same component.
        if (value.is_object() && !IsLocalizedText(value)) AddComponentKeys(value, file);
    }
}

void NamedTextKeys::AddFromCode(const fs::path& root, const std::string& label) {
    std::error_code error;
    if (!fs::is_directory(root, error)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the source recorded for a key used in
    // several files the same on every run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
        AddFromFile(file, label + "/" + fs::relative(file, root, error).generic_string());
}

void NamedTextKeys::AddFromFile(const fs::path& file, const std::string& source) {
    // Matches one whole literal without backslashes, closed by the parenthesis, on a single line;
    // a key built at run time isn't picked up.
    static const std::regex call(R"re(GetLocalizedText\s*\(\s*"([^"\\]*)"\s*\))re");
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        for (std::sregex_iterator it(line.begin(), line.end(), call), end; it != end; ++it)
            Add((*it)[1].str(), source + ":" + std::to_string(number));
    }
}

} // namespace partida
