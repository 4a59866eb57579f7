#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeBuilder.h"

#include <functional>
#include <string_view>

namespace partida {

class Button;
class RichLabel;

// One card on the own cards list: the card with its chips, and a tap that opens it in the
// editor.
class OwnCardRow final : public Component {
  public:
    void Set(std::string_view card, std::function<void()> onTap);

    static void Describe(TypeBuilder<OwnCardRow>& type);

  private:
    Ref<RichLabel> text;
    Ref<Button> button;
};

} // namespace partida
