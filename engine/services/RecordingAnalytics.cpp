/*
 * Stores delivered events in order and answers queries by scanning them, so repeated names appear
 * repeatedly in Names and add up in Count.
 */
#include "engine/services/RecordingAnalytics.h"

#include <algorithm>

namespace partida {

std::vector<std::string> RecordingAnalytics::Names() const {
    std::vector<std::string> names;
    names.reserve(events_.size());
    for (const Event& event : events_)
        names.push_back(event.name);
    return names;
}

int RecordingAnalytics::Count(std::string_view name) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [&](const Event& event) { return event.name == name; }));
}

void RecordingAnalytics::Deliver(std::string_view name, const Parameters& parameters) {
    // The name is copied because a string_view does not own its text.
    events_.push_back({std::string(name), parameters});
}

} // namespace partida
