#pragma once

#include "engine/scene/Ref.h"

#include <string>

namespace partida {

// The argument a configured call (a button's click, an animation event) hands to a named
// operation: nothing, a number, a flag, a text or an element.
class Argument {
  public:
    enum class Kind { None, Number, Bool, Text, Element };

    Argument() = default;
    static Argument Number(double value);
    static Argument Bool(bool value);
    static Argument Text(std::string value);
    static Argument ElementRef(Element& element);

    Kind GetKind() const { return kind_; }
    // Conversions are lenient: a flag reads as 0 or 1, a number as a flag when not 0; other
    // kinds read as 0, false, "" or nullptr.
    double AsNumber() const;
    int AsInt() const;
    bool AsBool() const;
    const std::string& AsText() const { return text_; }
    Element* AsElement() const { return element_.Get(); }
    template <typename T> T* AsComponent() const {
        Element* element = AsElement();
        return element ? element->GetComponent<T>() : nullptr;
    }

  private:
    Kind kind_ = Kind::None;
    double number_ = 0.0;
    std::string text_;
    Ref<Element> element_;
};

} // namespace partida
