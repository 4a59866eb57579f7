/*
 * Loads preferences from one JSON item and rewrites that item whole on each save. The constructor
 * reads storage into committed_ and passes the values to the base class. Persist then builds the
 * next full set from committed_ and the changes, and replaces committed_ only once the write has
 * succeeded.
 */
#include "backends/web/WebPreferenceStore.h"

#include "backends/web/PageText.h"
#include "backends/web/WebBridge.h"
#include "engine/core/Log.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace partida {

namespace {

using Json = nlohmann::json;

std::optional<PreferenceStore::Value> ReadValue(const Json& entry) {
    if (!entry.is_object() || !entry.contains("kind") || !entry.contains("value"))
        return std::nullopt;
    const Json& kind = entry["kind"];
    const Json& value = entry["value"];
    if (kind == "text" && value.is_string()) return value.get<std::string>();
    if (kind == "int" && value.is_number_integer()) {
        // Read as 64 bits before narrowing, so 3000000000 is refused here instead of turning into
        // some other int.
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    return std::nullopt;
}

Json WriteValue(const PreferenceStore::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return Json{{"kind", "text"}, {"value", *text}};
    // A value that is not a string must hold an int, or std::get throws.
    return Json{{"kind", "int"}, {"value", std::get<int>(value)}};
}

std::string AsideName() {
    return std::string(WebPreferenceStore::kItem) + ".corrupt-" +
           std::to_string(static_cast<long long>(partida_js_now()));
}

} // namespace

WebPreferenceStore::WebPreferenceStore() {
    committed_ = ReadStored();
    Load(committed_);
}

PreferenceStore::Values WebPreferenceStore::ReadStored() {
    const auto text = PageText::Take(partida_js_storage_get(kItem));
    // No stored item, as on a first visit, is an empty store and not an error.
    if (!text) return {};
    // With exceptions off, a syntax error yields a discarded value, which is not an object and so
    // takes the branch below.
    const Json document = Json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        SetAside(*text, "it is not a JSON object");
        return {};
    }
    Values stored;
    Json unreadable = Json::object();
    for (const auto& [key, entry] : document.items()) {
        if (const auto value = ReadValue(entry)) {
            stored.emplace(key, *value);
        } else {
            unreadable[key] = entry;
        }
    }
    if (!unreadable.empty()) {
        const std::string aside = AsideName();
        partida_js_storage_set(aside.c_str(), unreadable.dump().c_str());
        for (const auto& [key, entry] : unreadable.items())
            Log::Error("Preference " + key + " could not be read; it is kept as " + aside);
        Json rest = Json::object();
        for (const auto& [key, value] : stored)
            rest[key] = WriteValue(value);
        partida_js_storage_set(kItem, rest.dump().c_str());
    }
    return stored;
}

void WebPreferenceStore::SetAside(const std::string& text, const std::string& why) {
    const std::string aside = AsideName();
    const auto failure = PageText::Take(partida_js_storage_set(aside.c_str(), text.c_str()));
    partida_js_storage_remove(kItem);
    Log::Error("Preferences could not be read (" + why + "); " +
               (failure ? "they could not be kept aside (" + *failure + ")"
                        : "they are kept as " + aside) +
               ", and a fresh store is used");
}

bool WebPreferenceStore::Persist(bool wipe, const Values& changes) {
    // With a=1 and b=2 committed, a change b=3 writes a=1 and b=3; with wipe it writes only b=3.
    Values next = wipe ? Values{} : committed_;
    for (const auto& [key, value] : changes)
        next.insert_or_assign(key, value);
    Json document = Json::object();
    for (const auto& [key, value] : next)
        document[key] = WriteValue(value);
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
    // throw.
    const auto failure = PageText::Take(partida_js_storage_set(
        kItem, document.dump(-1, ' ', false, Json::error_handler_t::replace).c_str()));
    if (failure) {
        if (!reported_) {
            Log::Error("Preferences could not be saved in this browser (" + *failure +
                       "); they are kept until the page closes");
        }
        reported_ = true;
        // committed_ stays as it was, so it still describes the last successful write.
        return false;
    }
    if (reported_) Log::Info("Preferences are saved again");
    reported_ = false;
    // Moved only now, after the write; the next Persist starts from it.
    committed_ = std::move(next);
    return true;
}

} // namespace partida
