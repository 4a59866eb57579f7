#pragma once

#include "engine/ui/TextRun.h"

#include <string>
#include <string_view>
#include <vector>

namespace partida {

// The markup of rich labels: <b>…</b>, <i>…</i>, <color=#RRGGBB>…</color> (or #RRGGBBAA),
// <size=N>…</size>, and the escapes &lt; &gt; &amp;. Anything else, including a tag that is
// not one of these, is shown as written.
class RichText {
  public:
    // Replaces `runs` with the runs of `markup`; runs of the same look are merged.
    static void Parse(std::string_view markup, std::vector<TextRun>& runs);
    // Text that shows as written inside markup (a player's name such as "<b>Ana").
    static std::string Escape(std::string_view text);
};

} // namespace partida
