#pragma once
// Exact decimal numbers for beatmap times and tempos. Every result keeps at most 28 significant
// digits and 28 decimal places, rounded half to even, and stays below 2^96 in magnitude, as the
// decimal type that the chart tools were first written with: the same inputs give the same whole
// milliseconds after truncation. Division by zero and overflow throw DecimalError.
//
// A value is a 96-bit magnitude, a sign and a scale (the number of decimal places), 16 bytes in
// all. Whole numbers and short sums stay in 64- and 128-bit integers; products and quotients that
// need more digits before their rounding are worked out in a fixed-width wide integer.
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>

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

    // Truncated toward zero; DecimalError when out of range.
    int64_t ToInt64() const {
        if (scale == 0 && hi == 0 && lo <= static_cast<uint64_t>(INT64_MAX)) {   // whole milliseconds mostly
            return negative ? -static_cast<int64_t>(lo) : static_cast<int64_t>(lo);
        }
        return ToInt64Slow();
    }
    int32_t ToInt32() const {
        if (scale == 0 && hi == 0 && lo <= static_cast<uint64_t>(INT32_MAX)) {
            return negative ? -static_cast<int32_t>(lo) : static_cast<int32_t>(lo);
        }
        return ToInt32Slow();
    }
    int32_t RoundToInt32() const {   // to the nearest, halves to even
        return scale == 0 ? ToInt32() : RoundToInt32Slow();
    }
    std::string ToString() const;   // plain digits, no exponent, no trailing zeros

    bool IsZero() const { return lo == 0 && hi == 0; }
    // Equal values compare equal whatever their scales (2.50 == 2.5).
    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
        int c = Compare(a, b);
        return c < 0 ? std::weak_ordering::less : c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent;
    }

private:
    friend struct DecimalAccess;
    static int Compare(const Decimal& a, const Decimal& b);
    int64_t ToInt64Slow() const;
    int32_t ToInt32Slow() const;
    int32_t RoundToInt32Slow() const;

    uint64_t lo = 0;        // magnitude, low 64 bits
    uint32_t hi = 0;        // magnitude, high 32 bits
    uint8_t scale = 0;      // 0 to 28 decimal places
    bool negative = false;  // never set on zero
};

}  // namespace starcue
