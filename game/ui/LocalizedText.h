#pragma once

#include "engine/scene/Component.h"
#include "game/content/TextStyle.h"

#include <string>

namespace partida {

template <typename T> class TypeBuilder;

// Binds the plain and/or rich text label on its element to an interface text key, in a letter
// case style. It never refreshes by itself: the screen that owns it calls SetText when it
// shows itself or after a language change.
class LocalizedText : public Component {
  public:
    // Writes the styled text of the key into the plain label, then into the rich label.
    void SetText();
    void SetKey(std::string key);
    const std::string& Key() const { return key_; }
    TextStyle Style() const { return textStyle_; }

    static void Describe(TypeBuilder<LocalizedText>& type);

  private:
    std::string key_;
    TextStyle textStyle_ = TextStyle::DONT_MODIFY;
};

} // namespace partida
