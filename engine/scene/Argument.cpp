/*
 * Builds values tagged with their kind and reads them back leniently. A flag is kept in number_ as
 * 0 or 1, so AsNumber alone tests the kind, and AsInt and AsBool build on its result.
 */
#include "engine/scene/Argument.h"

#include <cmath>

namespace partida {

Argument Argument::Number(double value) {
    Argument argument;
    argument.kind_ = Kind::Number;
    argument.number_ = value;
    return argument;
}

Argument Argument::Bool(bool value) {
    Argument argument;
    argument.kind_ = Kind::Bool;
    argument.number_ = value ? 1.0 : 0.0;
    return argument;
}

Argument Argument::Text(std::string value) {
    Argument argument;
    argument.kind_ = Kind::Text;
    argument.text_ = std::move(value);
    return argument;
}

Argument Argument::ElementRef(Element& element) {
    Argument argument;
    argument.kind_ = Kind::Element;
    argument.element_ = Ref<Element>(element);
    return argument;
}

double Argument::AsNumber() const {
    return kind_ == Kind::Number || kind_ == Kind::Bool ? number_ : 0.0;
}

int Argument::AsInt() const {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(AsNumber()));
}

bool Argument::AsBool() const {
    return AsNumber() != 0.0;
}

} // namespace partida
