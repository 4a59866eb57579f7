/*
 * Keeps recent usage events in memory and rewrites them whole to one localStorage item at each
 * event. The constructor reads back what was stored, and Deliver appends a line, trims and stores
 * the joined text. bytes_ counts each line plus its newline, so it equals the length of what
 * Joined returns.
 */
#include "backends/web/WebAnalytics.h"

#include "backends/web/PageText.h"
#include "backends/web/WebBridge.h"
#include "engine/core/Log.h"
#include "engine/services/AnalyticsLine.h"

namespace partida {

WebAnalytics::WebAnalytics() {
    const std::string kept = PageText::Take(partida_js_storage_get(kItem)).value_or("");
    std::size_t start = 0;
    while (start < kept.size()) {
        // A last line without a newline ends at the text's size; empty lines are skipped.
        const std::size_t end = std::min(kept.find('\n', start), kept.size());
        if (end > start) {
            lines_.push_back(kept.substr(start, end - start));
            bytes_ += end - start + 1;
        }
        start = end + 1;
    }
    Trim(kMaxLines, kMaxBytes);
}

void WebAnalytics::Deliver(std::string_view name, const Parameters& parameters) {
    std::string line = AnalyticsLine::Of(name, parameters);
    bytes_ += line.size() + 1;
    lines_.push_back(std::move(line));
    Trim(kMaxLines, kMaxBytes);
    auto failure = PageText::Take(partida_js_storage_set(kItem, Joined().c_str()));
    if (failure) {
        // Halving rounds down: of 9 lines at most 4 stay.
        Trim(lines_.size() / 2, bytes_ / 2);
        failure = PageText::Take(partida_js_storage_set(kItem, Joined().c_str()));
    }
    if (failure && !reported_) Log::Error("Usage events could not be kept: " + *failure);
    // A successful write clears the flag, so a run of failures logs one error.
    reported_ = failure.has_value();
}

void WebAnalytics::Trim(std::size_t maxLines, std::size_t maxBytes) {
    while (!lines_.empty() && (lines_.size() > maxLines || bytes_ > maxBytes)) {
        bytes_ -= lines_.front().size() + 1;
        lines_.pop_front();
    }
}

std::string WebAnalytics::Joined() const {
    std::string text;
    text.reserve(bytes_);
    for (const std::string& line : lines_)
        text += line + '\n';
    return text;
}

} // namespace partida
