/*
 * Turns the answer of a request into settings and announces where they came from. A derived class
 * carries the request and passes its Answer to Finish, which tries the answer, then the cache, and
 * calls Complete once. Settings are in place before that call, so a subscriber can read them with
 * GetString.
 */
#include "engine/services/HttpRemoteConfig.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace partida {

std::string HttpRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = settings_.find(key);
    return found == settings_.end() ? std::string(fallback) : found->second;
}

std::string HttpRemoteConfig::TooLargeReason() const {
    return "the answer is larger than " + std::to_string(limits_.maxBytes) + " bytes";
}

void HttpRemoteConfig::Finish(const Answer& answer) {
    // Parsed into a separate map, so a bad answer leaves settings_ untouched; a good one replaces
    // it whole, dropping keys it lacks.
    Settings fetched;
    if (answer.ok && Parse(answer.body, fetched)) {
        StoreCache(answer.body);
        settings_ = std::move(fetched);
        Complete({ConfigOrigin::Remote});
        return;
    }
    Log::Info("Remote configuration not fetched: " +
              (answer.ok ? std::string("the answer is not a JSON object") : answer.reason));
    Settings cached;
    if (ReadCache(cached)) {
        settings_ = std::move(cached);
        Complete({ConfigOrigin::Cached});
        return;
    }
    Complete({ConfigOrigin::Default});
}

bool HttpRemoteConfig::ReadCache(Settings& settings) const {
    // The cache obeys the limit of the answers it keeps.
    const std::optional<std::string> text = LoadCache(limits_.maxBytes + 1);
    if (!text) return false;
    if (text->size() > limits_.maxBytes) {
        Log::Info("Cached remote configuration ignored: larger than " +
                  std::to_string(limits_.maxBytes) + " bytes");
        return false;
    }
    return Parse(*text, settings);
}

bool HttpRemoteConfig::Parse(const std::string& text, Settings& settings) {
    // With exceptions off, malformed text gives a discarded value, which is not an object.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return false;
    for (const auto& [key, value] : document.items()) {
        // Values that are not strings are skipped: {"a":"1","b":2} yields only a.
        if (value.is_string()) settings[key] = value.get<std::string>();
    }
    return true;
}

} // namespace partida
