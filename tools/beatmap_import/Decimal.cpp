/*
 * Does decimal arithmetic on a magnitude of up to 96 bits, a scale from 0 to 28 and a sign, where
 * the value is magnitude / 10^scale. The operators go through DecimalAccess, which stays in 128
 * bits when the result is exact there and otherwise works in Wide, a 512-bit integer. Finish then
 * brings a wide result back to 28 digits and 28 places, or throws DecimalError when it is too
 * large. What a division cuts off is passed along as a sticky flag, so that Finish rounds as if it
 * saw the exact value. Zero is kept without a sign, and the comparison relies on that.
 */
#include "tools/beatmap_import/Decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace starcue {

namespace {

// The extension mark keeps pedantic builds from warning about a type that is not in the standard.
__extension__ typedef unsigned __int128 u128;

// The cast comes before the shift, because shifting a 32-bit value by 64 is undefined.
u128 MagnitudeOf(uint64_t lo, uint32_t hi) { return (static_cast<u128>(hi) << 64) | lo; }

// One digit fewer than Limit has. Results with 29 digits still occur, but their last digit is then
// a zero left by rounding.
constexpr int MaxDigits = 28;
constexpr int MaxScale = 28;
constexpr u128 Limit = (u128{1} << 96) - 1;   // 79228162514264337593543950335

// 10^19 is the largest power of ten that fits 64 bits, which is why longer scalings in this code
// go in steps of 19.
constexpr uint64_t Pow10Small[20] = {1ull,
                                     10ull,
                                     100ull,
                                     1000ull,
                                     10000ull,
                                     100000ull,
                                     1000000ull,
                                     10000000ull,
                                     100000000ull,
                                     1000000000ull,
                                     10000000000ull,
                                     100000000000ull,
                                     1000000000000ull,
                                     10000000000000ull,
                                     100000000000000ull,
                                     1000000000000000ull,
                                     10000000000000000ull,
                                     100000000000000000ull,
                                     1000000000000000000ull,
                                     10000000000000000000ull};

// Runs up to 10^38, the largest power of ten below 2^128.
constexpr auto Pow10Table = [] {
    std::array<u128, 39> table{};
    table[0] = 1;
    for (std::size_t i = 1; i < table.size(); ++i) table[i] = table[i - 1] * 10;
    return table;
}();

// Zero counts as one digit; 999 gives 3 and 1000 gives 4. The bound on digits is tested first so
// that the table is not read past its end.
int DigitCount(u128 v) {
    int digits = 1;
    while (digits < 39 && v >= Pow10Table[digits]) ++digits;
    return digits;
}

[[noreturn]] void Overflow() { throw DecimalError("decimal overflow"); }

// An unsigned integer of up to 512 bits, for the digits a product or a quotient needs before it
// is rounded. Limbs at and above `size` are always zero.
struct Wide {
    static constexpr int Limbs = 8;
    uint64_t limb[Limbs] = {};
    int size = 0;

    Wide() = default;
    explicit Wide(u128 v) : limb{static_cast<uint64_t>(v), static_cast<uint64_t>(v >> 64)} {
        // The size must not count a leading zero limb: FitsU128, Compare and BitLength trust it
        // without looking at the limbs.
        size = limb[1] ? 2 : limb[0] ? 1 : 0;
    }

    bool IsZero() const { return size == 0; }
    bool FitsU128() const { return size <= 2; }
    u128 ToU128() const { return (static_cast<u128>(limb[1]) << 64) | limb[0]; }
    bool IsOdd() const { return (limb[0] & 1) != 0; }
    void Trim() {
        while (size > 0 && limb[size - 1] == 0) --size;
    }

    // m must be above 0, since there is no Trim afterwards; the callers pass powers of ten. The
    // carry fits one limb, because (2^64 - 1)^2 plus a carry stays below 2^128.
    void MulSmall(uint64_t m) {
        u128 carry = 0;
        for (int i = 0; i < size; ++i) {
            u128 p = static_cast<u128>(limb[i]) * m + carry;
            limb[i] = static_cast<uint64_t>(p);
            carry = p >> 64;
        }
        if (carry) {
            if (size == Limbs) Overflow();
            limb[size++] = static_cast<uint64_t>(carry);
        }
    }
    // Goes in steps that fit 64 bits, for example 45 = 19 + 19 + 7. Nothing happens for 0.
    void MulPow10(int k) {
        while (k > 0) {
            int step = std::min(k, 19);
            MulSmall(Pow10Small[step]);
            k -= step;
        }
    }
    void AddSmall(uint64_t a) {
        for (int i = 0; a != 0; ++i) {
            if (i == size) {
                if (size == Limbs) Overflow();
                ++size;
            }
            // An unsigned sum that comes out smaller than before has wrapped, so 1 is carried to
            // the next limb. The loop ends as soon as nothing is left to carry.
            uint64_t before = limb[i];
            limb[i] += a;
            a = limb[i] < before ? 1 : 0;
        }
    }
    // Divides in place; the remainder.
    uint64_t DivSmall(uint64_t d) {
        u128 rest = 0;
        for (int i = size - 1; i >= 0; --i) {
            // The rest is below d, so each partial quotient fits one limb. This needs the order
            // from the top limb down.
            u128 current = (rest << 64) | limb[i];
            limb[i] = static_cast<uint64_t>(current / d);
            rest = current % d;
        }
        Trim();
        return static_cast<uint64_t>(rest);
    }
    // Shifts right in place; whether any bit that fell off was set.
    bool ShiftRight(int bits) {
        bool lost = false;
        int whole = bits / 64, part = bits % 64;
        // Whole limbs that fall off are checked first, then the low bits of the first limb that
        // stays. Shifting 5 (binary 101) by 1 leaves 2 and reports a lost bit.
        for (int i = 0; i < whole && i < size; ++i) lost |= limb[i] != 0;
        if (whole >= size) {
            *this = Wide();
            return lost;
        }
        if (part) lost |= (limb[whole] & ((uint64_t{1} << part) - 1)) != 0;
        for (int i = 0; i < size - whole; ++i) {
            const int from = i + whole;
            uint64_t value = limb[from] >> part;
            // The next limb is read only while it is in use (and so inside the array).
            if (part && from + 1 < size && from + 1 < Limbs) value |= limb[from + 1] << (64 - part);
            limb[i] = value;
        }
        // Clears the limbs that moved down, because AddSmall and Add count on zeros above the
        // size.
        for (int i = size - whole; i < size; ++i) limb[i] = 0;
        size -= whole;
        Trim();
        return lost;
    }
    void ShiftLeft(int bits) {
        if (size == 0) return;
        int whole = bits / 64, part = bits % 64;
        // Built in a separate array, since writing in place from the bottom would overwrite limbs
        // still to be read.
        uint64_t out[Limbs] = {};
        for (int i = 0; i < size; ++i) {
            if (i + whole >= Limbs) Overflow();
            out[i + whole] |= limb[i] << part;
            // With part 0 the shift would be by 64, which is undefined, so that case is split off.
            uint64_t carried = part ? limb[i] >> (64 - part) : 0;
            if (carried) {
                if (i + whole + 1 >= Limbs) Overflow();
                out[i + whole + 1] |= carried;
            }
        }
        std::copy(out, out + Limbs, limb);
        // Allows for one more limb than may be needed and lets Trim correct it; the minimum keeps
        // the size within the array.
        size = std::min(size + whole + 1, Limbs);
        Trim();
    }
    int BitLength() const { return size == 0 ? 0 : 64 * (size - 1) + (64 - std::countl_zero(limb[size - 1])); }
    bool Bit(int i) const { return (limb[i / 64] >> (i % 64)) & 1; }

    static int Compare(const Wide& a, const Wide& b) {
        // Without leading zero limbs the longer number is the larger one.
        if (a.size != b.size) return a.size < b.size ? -1 : 1;
        for (int i = a.size - 1; i >= 0; --i) {
            if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
        }
        return 0;
    }
    void Add(const Wide& o) {
        // Reading the shorter number past its size is fine, since its limbs there are zero.
        int n = std::max(size, o.size);
        uint64_t carry = 0;
        for (int i = 0; i < n; ++i) {
            u128 s = static_cast<u128>(limb[i]) + o.limb[i] + carry;
            limb[i] = static_cast<uint64_t>(s);
            carry = static_cast<uint64_t>(s >> 64);
        }
        size = n;
        if (carry) {
            if (size == Limbs) Overflow();
            limb[size++] = carry;
        }
    }
    void Sub(const Wide& o) {   // *this >= o
        uint64_t borrow = 0;
        for (int i = 0; i < size; ++i) {
            uint64_t sub = o.limb[i] + borrow;
            // The first test catches a limb of all ones plus a borrow, which wraps to 0: nothing
            // is then subtracted here and the borrow moves on.
            borrow = (sub < borrow) || (limb[i] < sub) ? 1 : 0;
            limb[i] -= sub;
        }
        Trim();
    }
    static Wide Multiply(const Wide& a, const Wide& b) {
        Wide r;
        // Judged by the sizes and not by the real product. Operands of 96 bits have two limbs
        // each, so their product needs at most four.
        if (a.size + b.size > Limbs) Overflow();
        for (int i = 0; i < a.size; ++i) {
            u128 carry = 0;
            for (int j = 0; j < b.size; ++j) {
                // Just fits: (2^64 - 1)^2 + 2 x (2^64 - 1) = 2^128 - 1.
                u128 p = static_cast<u128>(a.limb[i]) * b.limb[j] + r.limb[i + j] + carry;
                r.limb[i + j] = static_cast<uint64_t>(p);
                carry = p >> 64;
            }
            r.limb[i + b.size] = static_cast<uint64_t>(carry);
        }
        r.size = a.size + b.size;
        r.Trim();
        return r;
    }
    // Long division, bit by bit: only for divisors wider than 64 bits, which beatmaps hardly make.
    static Wide DivMod(const Wide& n, const Wide& d, Wide& remainder) {
        // The remainder stays below d, so after doubling and adding a bit one subtraction is
        // enough. For 7 / 2 the bits 1, 1, 1 give remainders 1, 1, 1 and quotient bits 0, 1, 1,
        // that is 3. The divisor must not be zero.
        Wide q;
        remainder = Wide();
        for (int bit = n.BitLength() - 1; bit >= 0; --bit) {
            remainder.ShiftLeft(1);
            if (n.Bit(bit)) remainder.AddSmall(1);
            if (Compare(remainder, d) >= 0) {
                remainder.Sub(d);
                q.limb[bit / 64] |= uint64_t{1} << (bit % 64);
                q.size = std::max(q.size, bit / 64 + 1);
            }
        }
        q.Trim();
        return q;
    }

    int Digits() const {
        if (FitsU128()) return DigitCount(ToU128());
        Wide copy = *this;
        int digits = 0;
        // Each division takes off exactly 19 digits. A value above 128 bits has at least 39, so
        // the quotient cannot reach zero here.
        while (!copy.FitsU128()) {
            copy.DivSmall(Pow10Small[19]);
            digits += 19;
        }
        return digits + DigitCount(copy.ToU128());
    }

    // Divides by 10^k, rounding half to even; `sticky` tells that the value had more below it.
    void DivPow10Round(int k, bool sticky) {
        // Needs k of at least 1. All digits but the last one dropped only feed `sticky`, and that
        // last one decides. With k = 3, 2500 gives 2, 3500 gives 4, and 2501 gives 3 because of
        // the 1 below the half.
        int rest = k - 1;
        while (rest > 0) {
            int step = std::min(rest, 19);
            sticky |= DivSmall(Pow10Small[step]) != 0;
            rest -= step;
        }
        uint64_t last = DivSmall(10);
        if (last > 5 || (last == 5 && (sticky || IsOdd()))) AddSmall(1);
    }
};

}  // namespace

// Builds results from wide magnitudes, with the one rounding rule every operation shares.
struct DecimalAccess {
    // Checks nothing: the caller must have made sure that the magnitude is within Limit and the
    // scale within 0 to 28. A zero loses its sign here.
    static Decimal Make(u128 magnitude, int scale, bool negative) {
        Decimal d;
        d.lo = static_cast<uint64_t>(magnitude);
        d.hi = static_cast<uint32_t>(magnitude >> 64);
        d.scale = static_cast<uint8_t>(scale);
        d.negative = negative && magnitude != 0;
        return d;
    }

    // The value m / 10^scale (scale may be negative: m x 10^-scale), rounded to at most 28
    // significant digits and 28 decimal places, halves to even. `sticky`: the true value lies a
    // little above m, below its last digit.
    static Decimal Finish(Wide m, int scale, bool sticky, bool negative) {
        if (m.IsZero()) return Decimal();   // callers pass sticky only where this is below 10^-28
        int digits = m.Digits();
        // The power of ten of the leading digit. For 30 digits at scale 5 it is 24, so the target
        // scale is 27 - 24 = 3 and two digits are dropped.
        int order = digits - 1 - scale;
        int target = std::min(MaxDigits - 1 - order, MaxScale);
        if (target < scale) {
            // Rounding up can turn 28 nines into 10^28, which has 29 digits but is still within
            // Limit.
            m.DivPow10Round(scale - target, sticky);
            scale = target;
        }
        if (scale < 0) {
            // Tested before multiplying, so that a huge exponent stops here. A value of 29 digits
            // may pass and still be above Limit, which the check further down catches.
            if (m.Digits() - scale > 29) Overflow();
            m.MulPow10(-scale);
            scale = 0;
        }
        if (!m.FitsU128() || m.ToU128() > Limit) Overflow();
        return Make(m.ToU128(), scale, negative);
    }

    // |a| and |b| at the larger of their scales.
    static void Align(const Decimal& a, const Decimal& b, Wide& ma, Wide& mb, int& scale) {
        ma = Wide(MagnitudeOf(a.lo, a.hi));
        mb = Wide(MagnitudeOf(b.lo, b.hi));
        scale = std::max(a.scale, b.scale);
        // Scaling up loses nothing: 1.5 and 0.25 become 150 and 25 at scale 2.
        ma.MulPow10(scale - a.scale);
        mb.MulPow10(scale - b.scale);
    }

    static Decimal Add(const Decimal& a, const Decimal& b, bool subtract) {
        // Subtracting is adding with b's sign turned round, except that a zero stays without a
        // sign.
        bool bNegative = b.negative != subtract && !b.IsZero();
        if (a.scale == b.scale) {   // whole milliseconds mostly: stays in 128 bits
            u128 x = MagnitudeOf(a.lo, a.hi), y = MagnitudeOf(b.lo, b.hi);
            u128 sum;
            bool negative;
            if (a.negative == bNegative) {
                // Two 96-bit magnitudes cannot overflow 128 bits.
                sum = x + y;
                negative = a.negative;
            } else if (x >= y) {
                sum = x - y;
                negative = a.negative;
            } else {
                sum = y - x;
                negative = bNegative;
            }
            // Below 10^28 the sum has at most 28 digits, and the scale is already valid, so no
            // rounding is needed.
            if (sum < Pow10Table[MaxDigits]) return Make(sum, a.scale, negative);
            return Finish(Wide(sum), a.scale, false, negative);
        }
        Wide x, y;
        int scale;
        Align(a, b, x, y, scale);
        if (a.negative == bNegative) {
            x.Add(y);
            return Finish(x, scale, false, a.negative);
        }
        // Sub needs the larger magnitude on its left, and the result takes that operand's sign.
        if (Wide::Compare(x, y) >= 0) {
            x.Sub(y);
            return Finish(x, scale, false, a.negative);
        }
        y.Sub(x);
        return Finish(y, scale, false, bNegative);
    }

    static Decimal Multiply(const Decimal& a, const Decimal& b) {
        bool negative = a.negative != b.negative;
        // Can reach 56, which Finish brings down to 28. For 1.5 x 0.25 the magnitudes give 15 x 25
        // = 375 at scale 3, which is 0.375.
        int scale = a.scale + b.scale;
        if (a.hi == 0 && b.hi == 0) {
            u128 product = static_cast<u128>(a.lo) * b.lo;
            if (product < Pow10Table[MaxDigits] && scale <= MaxScale) return Make(product, scale, negative);
            return Finish(Wide(product), scale, false, negative);
        }
        return Finish(Wide::Multiply(Wide(MagnitudeOf(a.lo, a.hi)), Wide(MagnitudeOf(b.lo, b.hi))), scale, false, negative);
    }

    static Decimal Divide(const Decimal& a, const Decimal& b) {
        if (b.IsZero()) throw DecimalError("decimal division by zero");
        if (a.IsZero()) return Decimal();
        bool negative = a.negative != b.negative;
        u128 ma = MagnitudeOf(a.lo, a.hi), mb = MagnitudeOf(b.lo, b.hi);
        // a / b = ma / mb x 10^(sb - sa); its leading digit is at `order` or one below.
        int order = (DigitCount(ma) - 1 - a.scale) - (DigitCount(mb) - 1 - b.scale);
        // One digit more than the largest scale the result can need, so that the rounding
        // always drops at least one digit and sees whether anything lies below it.
        int scale = std::min(MaxDigits - order, MaxScale) + 1;
        // For 1 / 3 the order is 0 and the scale 29, so 10^29 / 3 gives 29 threes and a remainder.
        // Finish drops one digit and leaves 0.333 and so on with 28 places.
        int exponent = scale + b.scale - a.scale;
        Wide n(ma), d(mb);
        // A negative exponent enlarges the divisor instead, because dividing n down would lose
        // digits before the quotient is known.
        if (exponent >= 0) n.MulPow10(exponent);
        else d.MulPow10(-exponent);
        bool sticky;
        if (d.size <= 1) {
            sticky = n.DivSmall(d.limb[0]) != 0;
        } else {
            Wide remainder;
            n = Wide::DivMod(n, d, remainder);
            sticky = !remainder.IsZero();
        }
        return Finish(n, scale, sticky, negative);
    }

    // The binary value v (finite, not zero) rounded to `digits` significant digits, then as every
    // result to 28 digits and places.
    static Decimal FromBinary(double v, int digits) {
        bool negative = v < 0;
        double a = std::fabs(v);
        int exponent2 = 0;
        double fraction = std::frexp(a, &exponent2);
        // A double has at most 53 significant bits, so the scaled fraction is a whole number and
        // the cast loses nothing.
        auto m = static_cast<uint64_t>(std::ldexp(fraction, 53));
        int e = exponent2 - 53;   // a = m x 2^e exactly
        // Taking off trailing zero bits keeps the later shifts short: 0.5 becomes m = 1 and e =
        // -1.
        int zeros = std::countr_zero(m);
        m >>= zeros;
        e += zeros;

        int order = static_cast<int>(std::floor(std::log10(a)));
        if (order >= 30) Overflow();            // at least 10^29: above the limit
        if (order <= -33) return Decimal();     // below 10^-31: rounds to 0 at 28 places
        for (;;) {
            int p = digits - 1 - order;   // the value x 10^p has `digits` digits before the point
            Wide q(m);
            if (p > 0) q.MulPow10(p);
            if (e > 0) q.ShiftLeft(e);
            int powerOfTwo = e < 0 ? -e : 0;
            int powerOfTen = p < 0 ? -p : 0;
            bool sticky = false;
            uint64_t last = 0;
            int base = 0;   // the divisor the last step took off: 10, 2, or none
            // Large values, where digits before the point have to go. The float 16777216 at 7
            // digits gives 1677721 with 6 dropped, rounds to 1677722, and Finish makes 16777220 of
            // it.
            if (powerOfTen > 0) {
                if (powerOfTwo > 0) sticky |= q.ShiftRight(powerOfTwo);
                for (int rest = powerOfTen - 1; rest > 0;) {
                    int step = std::min(rest, 19);
                    sticky |= q.DivSmall(Pow10Small[step]) != 0;
                    rest -= step;
                }
                last = q.DivSmall(10);
                base = 10;
            } else if (powerOfTwo > 0) {
                // Leaves one bit behind, because the last bit shifted out is worth exactly one
                // half and everything below it only breaks the tie.
                if (powerOfTwo > 1) sticky |= q.ShiftRight(powerOfTwo - 1);
                last = q.limb[0] & 1;
                q.ShiftRight(1);
                base = 2;
            }
            // The estimate of the order from log10 can be one off near powers of ten.
            if (!q.FitsU128() || q.ToU128() >= Pow10Table[digits]) {
                // Starts again from m with the corrected order, since q has already lost digits.
                ++order;
                continue;
            }
            if (q.ToU128() < Pow10Table[digits - 1]) {
                --order;
                continue;
            }
            bool up = base == 10 ? (last > 5 || (last == 5 && (sticky || q.IsOdd())))
                      : base == 2 ? (last == 1 && (sticky || q.IsOdd()))
                                  : false;
            // May carry to 10^digits. The extra digit is a zero, so the value is still right.
            if (up) q.AddSmall(1);
            return Finish(q, p, false, negative);
        }
    }
};

// Negating as unsigned also handles the lowest int64_t, whose magnitude 2^63 has no positive
// signed counterpart.
Decimal::Decimal(int64_t v)
    : lo(v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v)), negative(v < 0) {}

Decimal Decimal::FromFloat(float v) {
    if (!std::isfinite(v)) throw DecimalError("a float that is not a finite number");
    // Also catches -0.0, which becomes the plain zero; the logarithm and frexp steps need a value
    // that is not zero.
    if (v == 0) return Decimal();
    // The float 0.1 is slightly above 0.1 in binary; 7 digits give 1000000 at scale 7, which is
    // 0.1 again.
    return DecimalAccess::FromBinary(static_cast<double>(v), 7);
}

Decimal Decimal::FromDouble(double v) {
    if (!std::isfinite(v)) throw DecimalError("a number that is not finite");
    if (v == 0) return Decimal();
    return DecimalAccess::FromBinary(v, 15);
}

Decimal operator+(const Decimal& a, const Decimal& b) { return DecimalAccess::Add(a, b, false); }
Decimal operator-(const Decimal& a, const Decimal& b) { return DecimalAccess::Add(a, b, true); }
Decimal operator*(const Decimal& a, const Decimal& b) { return DecimalAccess::Multiply(a, b); }
Decimal operator/(const Decimal& a, const Decimal& b) { return DecimalAccess::Divide(a, b); }

Decimal Decimal::operator-() const {
    Decimal result = *this;
    // Turns the sign round but leaves zero without one, as Compare expects.
    result.negative = !negative && !IsZero();
    return result;
}

Decimal Decimal::Abs() const {
    Decimal result = *this;
    result.negative = false;
    return result;
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    bool an = a.negative, bn = b.negative;   // zero is never negative
    if (an != bn) return an ? -1 : 1;
    int magnitude;
    if (a.scale == b.scale) {
        u128 x = MagnitudeOf(a.lo, a.hi), y = MagnitudeOf(b.lo, b.hi);
        magnitude = x < y ? -1 : x > y ? 1 : 0;
    } else {
        Wide x, y;
        int scale;
        // Different scales can mean equal values: 1.5 and 1.50 both become 150 here.
        DecimalAccess::Align(a, b, x, y, scale);
        magnitude = Wide::Compare(x, y);
    }
    // Of two negative numbers the one with the larger magnitude is the smaller.
    return an ? -magnitude : magnitude;
}

int64_t Decimal::ToInt64Slow() const {
    // The division cuts off the fraction, so values go towards zero: 2.9 gives 2 and -2.9 gives
    // -2.
    u128 whole = scale == 0 ? MagnitudeOf(lo, hi) : MagnitudeOf(lo, hi) / Pow10Table[scale];
    // The negative side reaches one further, to 2^63. That is also why the result below is negated
    // as unsigned.
    u128 most = negative ? u128{1} << 63 : static_cast<u128>(INT64_MAX);
    if (whole > most) throw DecimalError(ToString() + " is out of the 64-bit range");
    return negative ? static_cast<int64_t>(0 - static_cast<uint64_t>(whole)) : static_cast<int64_t>(whole);
}

int32_t Decimal::ToInt32Slow() const {
    u128 whole = scale == 0 ? MagnitudeOf(lo, hi) : MagnitudeOf(lo, hi) / Pow10Table[scale];
    u128 most = negative ? u128{1} << 31 : static_cast<u128>(INT32_MAX);
    if (whole > most) throw DecimalError(ToString() + " is out of the 32-bit range");
    // Negated in 64 bits, because 2^31 does not fit int32_t before its sign is applied.
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(whole)) : static_cast<int32_t>(whole);
}

int32_t Decimal::RoundToInt32Slow() const {
    u128 whole = MagnitudeOf(lo, hi);
    if (scale > 0) {
        u128 divisor = Pow10Table[scale];
        u128 rest = whole % divisor;
        whole /= divisor;
        // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
        if (rest * 2 > divisor || (rest * 2 == divisor && (whole & 1))) ++whole;
    }
    // The range is tested after rounding: 2147483647.5 rounds to 2147483648 and throws.
    u128 most = negative ? u128{1} << 31 : static_cast<u128>(INT32_MAX);
    if (whole > most) throw DecimalError(ToString() + " is out of the 32-bit range");
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(whole)) : static_cast<int32_t>(whole);
}

std::string Decimal::ToString() const {
    u128 m = MagnitudeOf(lo, hi);
    // Collects the digits from the last to the first and pads with zeros until one stands before
    // the point: 5 at scale 2 becomes 005 and then 0.05.
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    while (digits.size() <= scale) digits.push_back('0');
    std::reverse(digits.begin(), digits.end());
    // Trailing zeros go only when there are decimal places, so 1.50 prints as 1.5 and 2.00 as 2,
    // while a whole 100 keeps its zeros.
    if (scale > 0) {
        digits.insert(digits.end() - scale, '.');
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    return negative ? "-" + digits : digits;
}

}  // namespace starcue
