#include "engine/core/FloatText.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace partida {

namespace {

// A positive number as decimal digits (no trailing zeros) times a power of ten:
// value = 0.d1d2d3... * 10^(point).
struct Decimal {
    std::string digits;
    int point = 0;
};

Decimal FromMantissa(std::int64_t mantissa, int exponent) {
    std::string digits = std::to_string(mantissa);
    const int point = exponent + static_cast<int>(digits.size());
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return {digits, point};
}

// Whole digits and an exponent, so that no locale's decimal point comes into it.
std::string Text(const Decimal& decimal) {
    return decimal.digits + "e" +
           std::to_string(decimal.point - static_cast<int>(decimal.digits.size()));
}

long double ValueOf(const Decimal& decimal) {
    return std::strtold(Text(decimal).c_str(), nullptr);
}

bool ReadsBackAs(const Decimal& decimal, float value) {
    return std::strtof(Text(decimal).c_str(), nullptr) == value;
}

// The fewest digits that read back as `value`, the nearest such when several do: the
// correctly rounded digits at each length, and their neighbours, which can be the only ones
// inside the interval where it is lopsided (at powers of two).
Decimal ShortestDigits(float value) {
    for (int precision = 1; precision <= 9; ++precision) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
        char* exponentAt = std::strchr(buffer, 'e');
        *exponentAt = '\0';
        const double mantissa = std::strtod(buffer, nullptr);
        const int exponent = static_cast<int>(std::strtol(exponentAt + 1, nullptr, 10));
        const auto scaled =
            static_cast<std::int64_t>(std::llround(mantissa * std::pow(10.0, precision - 1)));
        const int shift = exponent - (precision - 1);
        std::optional<Decimal> best;
        long double bestDistance = 0.0L;
        for (const std::int64_t candidate : {scaled, scaled - 1, scaled + 1}) {
            if (candidate <= 0) continue;
            const Decimal decimal = FromMantissa(candidate, shift);
            if (!ReadsBackAs(decimal, value)) continue;
            const long double distance = std::fabs(ValueOf(decimal) - value);
            if (!best || distance < bestDistance) {
                best = decimal;
                bestDistance = distance;
            }
        }
        if (best) return *best;
    }
    return FromMantissa(0, 0); // not reached: nine digits always read back
}

std::string Fixed(const Decimal& decimal, float value) {
    const int count = static_cast<int>(decimal.digits.size());
    if (decimal.point <= 0) return "0." + std::string(-decimal.point, '0') + decimal.digits;
    if (decimal.point > count) {
        // As long as zeros would pad it, the exact whole number is as short and nearer.
        char whole[48];
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(value));
        return whole;
    }
    if (decimal.point == count) return decimal.digits;
    return decimal.digits.substr(0, decimal.point) + "." + decimal.digits.substr(decimal.point);
}

std::string Scientific(const Decimal& decimal) {
    std::string text = decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1) text += "." + decimal.digits.substr(1);
    const int exponent = decimal.point - 1;
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + tail;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool HasNonZeroDigit(std::string_view text) {
    for (const char c : text) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

// The number's form, checked by hand so that every library accepts exactly the same texts.
bool WellFormed(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-') ++at;
    std::size_t digits = 0;
    while (at < text.size() && IsDigit(text[at]))
        ++at, ++digits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && IsDigit(text[at]))
            ++at, ++digits;
    }
    if (digits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        std::size_t exponentDigits = 0;
        while (at < text.size() && IsDigit(text[at]))
            ++at, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return at == text.size();
}

template <typename T> std::optional<T> Parse(std::string_view text) {
    if (!WellFormed(text)) return std::nullopt;
    std::string copy(text);
    // strtod reads the point of the current locale.
    const char point = *std::localeconv()->decimal_point;
    for (char& c : copy) {
        if (c == '.') c = point;
    }
    errno = 0;
    char* end = nullptr;
    T value{};
    if constexpr (std::is_same_v<T, float>) {
        value = std::strtof(copy.c_str(), &end);
    } else {
        value = std::strtod(copy.c_str(), &end);
    }
    const bool underflow = errno == ERANGE && value == T{0} && HasNonZeroDigit(text);
    if (end != copy.c_str() + copy.size() || !std::isfinite(value) || underflow)
        return std::nullopt;
    return value;
}

} // namespace

std::string FloatText::Shortest(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0.0f) return sign + "0";
    const Decimal decimal = ShortestDigits(std::fabs(value));
    const std::string fixed = Fixed(decimal, std::fabs(value));
    const std::string scientific = Scientific(decimal);
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::optional<float> FloatText::ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> FloatText::ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

} // namespace partida
