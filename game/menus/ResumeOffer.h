#pragma once

#include "engine/scene/Ref.h"
#include "game/board/MatchRecord.h"
#include "game/popups/InfoPopup.h"

#include <optional>
#include <string>
#include <vector>

namespace partida {

class Image;
class LocalizedText;
class RichLabel;
template <typename T> class TypeBuilder;

// The popup that, when the main menu first opens in a run, offers to continue the board match
// saved on this device or to start anew. A saved match that no longer fits the roster or the
// catalogue is dropped, with an information line, and nothing is shown.
class ResumeOffer final : public InfoPopup {
  public:
    static constexpr std::size_t kMaxFaces = 7;

    // Shows the popup when a fitting match is saved; the main menu's first frame calls it.
    void Offer();
    void Continue_Click();
    void NewMatch_Click();

    // "Continue the match on <b>Spicy</b> with <b>Ana</b>, <b>Luis</b> and 2 more" in the
    // current language: three names at most, or two and how many more.
    static std::string Summary(std::string_view levelTitle, const std::vector<std::string>& names);

    static void Describe(TypeBuilder<ResumeOffer>& type);

  private:
    void Fill(const MatchRecord& record);
    void FillFaces(const MatchRecord& record);

    Ref<RichLabel> summary_;
    Ref<Image> banner_;
    Ref<LocalizedText> levelTitle_;
    Ref<Element> faces_;
    Ref<Element> faceTemplate_;
    std::optional<MatchRecord> record_;
};

} // namespace partida
