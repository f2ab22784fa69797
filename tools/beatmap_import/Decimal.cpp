#include "tools/beatmap_import/Decimal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace starcue {
namespace {

constexpr int MaxDigits = 28;
constexpr int MaxScale = 28;
constexpr int PowerRange = 120;

template <class Value>
const Value& PowerOfTen(int exponent) {
    // Built from text so that every power is exact.
    static const auto table = [] {
        std::array<Value, 2 * PowerRange + 1> powers;
        for (int e = -PowerRange; e <= PowerRange; ++e) powers[e + PowerRange] = Value("1e" + std::to_string(e));
        return powers;
    }();
    if (exponent < -PowerRange || exponent > PowerRange) throw DecimalError("decimal overflow");
    return table[exponent + PowerRange];
}

template <class Value>
const Value& Limit() {
    static const Value limit("79228162514264337593543950335");
    return limit;
}

}  // namespace

Decimal::Decimal(int64_t v) : value(static_cast<long long>(v)) {}

Decimal Decimal::Rounded(const Value& raw) {
    if (abs(raw) > Limit<Value>() * 2) throw DecimalError("decimal overflow");
    Decimal result;
    if (raw.is_zero()) return result;

    auto order = static_cast<int>(raw.backend().order());   // exponent of the leading digit
    int scale = std::min(MaxDigits - 1 - order, MaxScale);
    Value scaled = raw * PowerOfTen<Value>(scale);
    Value whole = trunc(scaled);
    Value rest = abs(scaled - whole);
    static const Value half("0.5");
    if (rest > half || (rest == half && fmod(whole, Value(2)) != 0)) whole += raw.sign() < 0 ? -1 : 1;
    result.value = whole * PowerOfTen<Value>(-scale);
    if (abs(result.value) > Limit<Value>()) throw DecimalError("decimal overflow");
    return result;
}

Decimal Decimal::FromFloat(float v) {
    if (!std::isfinite(v)) throw DecimalError("a float that is not a finite number");
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(v));
    return Rounded(Value(text));
}

Decimal Decimal::FromDouble(double v) {
    if (!std::isfinite(v)) throw DecimalError("a number that is not finite");
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", v);
    return Rounded(Value(text));
}

Decimal operator+(const Decimal& a, const Decimal& b) { return Decimal::Rounded(a.value + b.value); }
Decimal operator-(const Decimal& a, const Decimal& b) { return Decimal::Rounded(a.value - b.value); }
Decimal operator*(const Decimal& a, const Decimal& b) { return Decimal::Rounded(a.value * b.value); }

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.value.is_zero()) throw DecimalError("decimal division by zero");
    return Decimal::Rounded(a.value / b.value);
}

Decimal Decimal::operator-() const {
    Decimal result;
    result.value = -value;
    return result;
}

Decimal Decimal::Abs() const {
    Decimal result;
    result.value = abs(value);
    return result;
}

Decimal::Value Decimal::Truncated() const { return trunc(value); }

int64_t Decimal::ToInt64() const {
    Value whole = Truncated();
    if (whole > Value(INT64_MAX) || whole < Value(INT64_MIN)) throw DecimalError(ToString() + " is out of the 64-bit range");
    return whole.convert_to<long long>();
}

int32_t Decimal::ToInt32() const {
    Value whole = Truncated();
    if (whole > Value(INT32_MAX) || whole < Value(INT32_MIN)) throw DecimalError(ToString() + " is out of the 32-bit range");
    return whole.convert_to<int32_t>();
}

int32_t Decimal::RoundToInt32() const {
    Value whole = Truncated();
    Value rest = abs(value - whole);
    static const Value half("0.5");
    if (rest > half || (rest == half && fmod(whole, Value(2)) != 0)) whole += value.sign() < 0 ? -1 : 1;
    if (whole > Value(INT32_MAX) || whole < Value(INT32_MIN)) throw DecimalError(ToString() + " is out of the 32-bit range");
    return whole.convert_to<int32_t>();
}

std::string Decimal::ToString() const {
    std::string text = value.str(MaxScale, std::ios_base::fixed);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

}  // namespace starcue
