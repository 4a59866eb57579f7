#pragma once

#include "engine/input/Key.h"

#include <string_view>

namespace partida {

// A component that takes typing while it has the focus (an input field).
class TextReceiver {
  public:
    virtual ~TextReceiver() = default;
    virtual void OnFocus() = 0;
    virtual void OnBlur() = 0;
    virtual void OnText(std::string_view utf8) = 0;
    virtual void OnKey(Key key) = 0;
};

} // namespace partida
