/*
 * Does decimal arithmetic with at most 28 significant digits and 28 decimal places. The arithmetic
 * operators compute in the wide Value type and pass the raw result through Rounded, which rounds
 * halves to even and rejects what is too large. Floats and doubles enter through decimal text and
 * the same rounding, while whole numbers enter directly. Results leave as truncated or rounded
 * integers or as plain text, and a value out of range throws DecimalError.
 */
#pragma once
// The decimal type the import tool was first written with (an 80-digit software float rounded
// after every operation), kept for the tests only as the reference that Decimal must match.
#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <string>

#include <boost/multiprecision/cpp_dec_float.hpp>

#include "tools/beatmap_import/Decimal.h"

namespace starcue::test {

class ReferenceDecimal {
public:
    ReferenceDecimal() = default;
    ReferenceDecimal(int64_t value);   // NOLINT: whole numbers enter exactly
    static ReferenceDecimal FromFloat(float value);     // rounded to 7 significant digits first
    static ReferenceDecimal FromDouble(double value);   // rounded to 15 significant digits first

    friend inline ReferenceDecimal operator+(const ReferenceDecimal& a, const ReferenceDecimal& b);
    friend inline ReferenceDecimal operator-(const ReferenceDecimal& a, const ReferenceDecimal& b);
    friend ReferenceDecimal operator*(const ReferenceDecimal& a, const ReferenceDecimal& b);
    friend ReferenceDecimal operator/(const ReferenceDecimal& a, const ReferenceDecimal& b);
    ReferenceDecimal operator-() const;
    ReferenceDecimal Abs() const;

    int64_t ToInt64() const;        // truncated toward zero
    int32_t ToInt32() const;        // truncated toward zero
    int32_t RoundToInt32() const;   // to the nearest, halves to even
    std::string ToString() const;   // plain digits, no exponent, no trailing zeros

    // Whether u / v is exactly halfway between the values written x and y. Its division worked
    // from an 80-digit reciprocal, so such ties came out either way; Decimal rounds them to even.
    static bool IsTieBetween(const std::string& x, const std::string& y, const ReferenceDecimal& u,
                             const ReferenceDecimal& v) {
        // Multiplying back by v avoids the rounded quotient that u / v would give. For x = "0.1",
        // y = "0.2", u = 3 and v = 20 the middle is 0.15, and 0.15 x 20 = 3 is a tie.
        Value middle = (Value(x) + Value(y)) / 2;
        return middle * v.value == u.value;
    }

    friend bool operator==(const ReferenceDecimal& a, const ReferenceDecimal& b) { return a.value == b.value; }
    friend std::weak_ordering operator<=>(const ReferenceDecimal& a, const ReferenceDecimal& b) {
        if (a.value < b.value) return std::weak_ordering::less;
        if (a.value > b.value) return std::weak_ordering::greater;
        return std::weak_ordering::equivalent;
    }

private:
    // Wide enough that sums and products of two 28-digit values are exact before rounding.
    using Value = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<80>,
                                                boost::multiprecision::et_off>;
    static ReferenceDecimal Rounded(const Value& raw);
    Value Truncated() const;

    // Holds a number that is already rounded and within the limit. Code that sets it without
    // Rounded must keep that true, as negation and Abs do. A default object is zero.
    Value value;
};


namespace reference {

constexpr int MaxDigits = 28;
constexpr int MaxScale = 28;
// The power table runs from -120 to 120. Rounded asks for a scale and for its negative, so the
// range has to be symmetric.
constexpr int PowerRange = 120;

// The table is built on the first call for a Value type and then shared. Exponent -2 sits at index
// 118, and the range check must come before the lookup because the array does not check its index.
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
    // The largest magnitude allowed, 2^96 - 1. It has 29 digits, one more than Rounded keeps.
    static const Value limit("79228162514264337593543950335");
    return limit;
}

}  // namespace reference

inline ReferenceDecimal::ReferenceDecimal(int64_t v) : value(static_cast<long long>(v)) {}

// Shifts the number so that the last digit to keep stands in the units place, rounds to a whole
// number and shifts back.
inline ReferenceDecimal ReferenceDecimal::Rounded(const Value& raw) {
    // A first, coarse check: FromDouble can hand in values up to about 1.8e308, whose scale would
    // fall outside the power table. The exact check has to wait for the rounding.
    if (abs(raw) > reference::Limit<Value>() * 2) throw DecimalError("decimal overflow");
    ReferenceDecimal result;
    if (raw.is_zero()) return result;

    auto order = static_cast<int>(raw.backend().order());   // exponent of the leading digit
    // For 1234.5 the order is 3 and the scale 24, which keeps 28 digits. For 0.01 / 3 the order is
    // -3, so the cap of 28 places applies and only 26 significant digits remain. Anything up to
    // half of 1e-28 becomes zero.
    int scale = std::min(reference::MaxDigits - 1 - order, reference::MaxScale);
    Value scaled = raw * reference::PowerOfTen<Value>(scale);
    Value whole = trunc(scaled);
    Value rest = abs(scaled - whole);
    static const Value half("0.5");
    // A half goes to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -3.5 becomes -4. The
    // remainder is compared with 0, not 1, because fmod gives -1 for a negative odd number.
    if (rest > half || (rest == half && fmod(whole, Value(2)) != 0)) whole += raw.sign() < 0 ? -1 : 1;
    result.value = whole * reference::PowerOfTen<Value>(-scale);
    // Rounding can carry a value past the limit: 79228162514264337593543950335 is shifted to a
    // number ending in 3.5, rounds up to 4 and comes back ending in 340.
    if (abs(result.value) > reference::Limit<Value>()) throw DecimalError("decimal overflow");
    return result;
}

inline ReferenceDecimal ReferenceDecimal::FromFloat(float v) {
    // Must come before the formatting, which would turn these values into texts such as "inf" or
    // "nan".
    if (!std::isfinite(v)) throw DecimalError("a float that is not a finite number");
    char text[32];
    // One digit before the point and six after it make seven. The float nearest 0.1 is about
    // 0.1000000015 and becomes "1.000000e-01", so exactly 0.1 enters.
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(v));
    return Rounded(Value(text));
}

inline ReferenceDecimal ReferenceDecimal::FromDouble(double v) {
    if (!std::isfinite(v)) throw DecimalError("a number that is not finite");
    char text[40];
    // Fifteen digits hide the binary error of a double: 0.30000000000000004 enters as 0.3.
    std::snprintf(text, sizeof text, "%.14e", v);
    return Rounded(Value(text));
}

inline ReferenceDecimal operator+(const ReferenceDecimal& a, const ReferenceDecimal& b) { return ReferenceDecimal::Rounded(a.value + b.value); }
inline ReferenceDecimal operator-(const ReferenceDecimal& a, const ReferenceDecimal& b) { return ReferenceDecimal::Rounded(a.value - b.value); }
inline ReferenceDecimal operator*(const ReferenceDecimal& a, const ReferenceDecimal& b) { return ReferenceDecimal::Rounded(a.value * b.value); }

inline ReferenceDecimal operator/(const ReferenceDecimal& a, const ReferenceDecimal& b) {
    if (b.value.is_zero()) throw DecimalError("decimal division by zero");
    // A quotient need not be exact even in the wide type, unlike the sums and products above, so
    // it is rounded twice: once there and once here.
    return ReferenceDecimal::Rounded(a.value / b.value);
}

inline ReferenceDecimal ReferenceDecimal::operator-() const {
    ReferenceDecimal result;
    result.value = -value;
    return result;
}

inline ReferenceDecimal ReferenceDecimal::Abs() const {
    ReferenceDecimal result;
    result.value = abs(value);
    return result;
}

inline ReferenceDecimal::Value ReferenceDecimal::Truncated() const { return trunc(value); }

inline int64_t ReferenceDecimal::ToInt64() const {
    Value whole = Truncated();
    // The range is checked after truncation, so 9223372036854775807.9 still converts. Checking
    // before the conversion makes an overflow an error and not a wrong number.
    if (whole > Value(INT64_MAX) || whole < Value(INT64_MIN)) throw DecimalError(ToString() + " is out of the 64-bit range");
    return whole.convert_to<long long>();
}

inline int32_t ReferenceDecimal::ToInt32() const {
    Value whole = Truncated();
    if (whole > Value(INT32_MAX) || whole < Value(INT32_MIN)) throw DecimalError(ToString() + " is out of the 32-bit range");
    return whole.convert_to<int32_t>();
}

// Here the range is checked after rounding: 2147483647.9 throws, although ToInt32 accepts it as
// 2147483647.
inline int32_t ReferenceDecimal::RoundToInt32() const {
    Value whole = Truncated();
    Value rest = abs(value - whole);
    static const Value half("0.5");
    if (rest > half || (rest == half && fmod(whole, Value(2)) != 0)) whole += value.sign() < 0 ? -1 : 1;
    if (whole > Value(INT32_MAX) || whole < Value(INT32_MIN)) throw DecimalError(ToString() + " is out of the 32-bit range");
    return whole.convert_to<int32_t>();
}

inline std::string ReferenceDecimal::ToString() const {
    // Rounded leaves no more than 28 decimal places, so this fixed form shows them all.
    std::string text = value.str(reference::MaxScale, std::ios_base::fixed);
    // Zeros are stripped only behind a decimal point, otherwise "100" would become "1". "2.500"
    // becomes "2.5", and "3.000" loses its point as well.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}


}  // namespace starcue::test
