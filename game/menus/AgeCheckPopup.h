#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/TypeBuilder.h"
#include "game/model/Level.h"
#include "game/popups/InfoPopup.h"

#include <optional>
#include <string_view>
#include <vector>

namespace partida {

class LocalizedText;

// Asks, before a spicy level ("hot", "couple") opens, whether everyone playing is of legal
// drinking age and fine with spicy content. A yes is stored and never asked again; a no is
// stored too but closes the level only for now: the next group to try may be another one, and
// a remembered no would lock the level with nothing on screen to open it again.
class AgeCheckPopup final : public InfoPopup {
  public:
    static constexpr std::string_view kAnswerKey = "AgeCheckAnswer";

    // Whether playing `level` asks first.
    static bool Asks(const Level& level);
    // Shows the question; a yes then plays `level`.
    void Ask(const Level& level);
    void Yes_Click();
    // Back to the level selector, the level not opened.
    void No_Click();

    static void Describe(TypeBuilder<AgeCheckPopup>& type);

  private:
    std::optional<Level> level_;
    std::vector<Ref<LocalizedText>> texts;
};

} // namespace partida
