#pragma once
// Exact decimal numbers for beatmap times and tempos. Every result keeps at most 28 significant
// digits and 28 decimal places, rounded half to even, and stays below 2^96 in magnitude, as the
// decimal type that the chart tools were first written with: the same inputs give the same whole
// milliseconds after truncation. Division by zero and overflow throw DecimalError.
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <boost/multiprecision/cpp_dec_float.hpp>

namespace starcue {

class DecimalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Decimal {
public:
    Decimal() = default;
    Decimal(int64_t value);   // NOLINT: whole numbers enter exactly
    static Decimal FromFloat(float value);     // rounded to 7 significant digits first
    static Decimal FromDouble(double value);   // rounded to 15 significant digits first

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal operator-() const;
    Decimal Abs() const;

    int64_t ToInt64() const;        // truncated toward zero
    int32_t ToInt32() const;        // truncated toward zero
    int32_t RoundToInt32() const;   // to the nearest, halves to even
    std::string ToString() const;   // plain digits, no exponent, no trailing zeros

    friend bool operator==(const Decimal& a, const Decimal& b) { return a.value == b.value; }
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
        if (a.value < b.value) return std::weak_ordering::less;
        if (a.value > b.value) return std::weak_ordering::greater;
        return std::weak_ordering::equivalent;
    }

private:
    // Wide enough that sums and products of two 28-digit values are exact before rounding.
    using Value = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<80>,
                                                boost::multiprecision::et_off>;
    static Decimal Rounded(const Value& raw);
    Value Truncated() const;

    Value value;
};

}  // namespace starcue
