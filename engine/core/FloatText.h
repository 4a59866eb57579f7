#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace partida {

// Floating-point numbers as text, the same on every standard library (the browser build's has
// no floating-point to_chars or from_chars).
class FloatText {
  public:
    // The shortest text that reads back as the same float, as std::to_chars writes it: plain
    // digits or scientific ("1e+10"), whichever is shorter. Not finite: "inf", "-inf", "nan".
    static std::string Shortest(float value);
    // The whole of `text` as a finite number: an optional "-", digits with an optional point,
    // an optional exponent. No blanks, no "+" in front, no hexadecimal, no inf or nan.
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
};

} // namespace partida
