/*
 * Checks Decimal in three ways: fixed inputs with known text, failures with their exact messages,
 * and a long random run in which Decimal and ReferenceDecimal take the same steps side by side. In
 * that run Operands supplies the inputs, Seen turns each result into one string to compare, and
 * results go back into a pool of paired values, so later steps build on earlier ones. Failures
 * have to arrive as DecimalError from both types, since no other exception is caught.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <random>

#include "tools/beatmap_import/Decimal.h"
#include "tools/beatmap_import/ReferenceDecimal.h"

namespace starcue {
namespace {

using test::ReferenceDecimal;

TEST(Decimal, RoundingTheConverterRelies) {
    struct Case { const char* label; std::function<Decimal()> make; const char* text; };
    // 2^62 / 7 has 18 digits before the point, which leaves 10 of the 28 for decimal places. 2^92
    // + 0.5 would need 29 digits and lies exactly halfway; the last digit of 2^92 is an even 6, so
    // the sum stays at 2^92.
    const Case cases[] = {
        {"a third", [] { return Decimal(1) / Decimal(3); }, "0.3333333333333333333333333333"},
        {"two thirds round up", [] { return Decimal(2) / Decimal(3); }, "0.6666666666666666666666666667"},
        {"a big quotient keeps 28 digits", [] { return Decimal(int64_t{1} << 62) / Decimal(7); }, "658812288346769700.5714285714"},
        {"float to 7 digits", [] { return Decimal::FromFloat(333.333f); }, "333.333"},
        {"float to 7 digits, half away", [] { return Decimal::FromFloat(0.1f); }, "0.1"},
        {"tiny float", [] { return Decimal::FromFloat(1e-30f); }, "0"},
        {"double to 15 digits", [] { return Decimal::FromDouble(1234.9); }, "1234.9"},
        {"product keeps 28 digits", [] { return Decimal::FromFloat(1.234567f) * Decimal::FromFloat(1e25f); }, "12345670000000000000000000"},
        {"sum past 28 digits rounds to even", [] { return Decimal(int64_t{1} << 62) * Decimal(int64_t{1} << 30) + Decimal::FromFloat(0.5f); },
         "4951760157141521099596496896"},
        {"slider of 250 ms", [] {
             // The dividend is 140 * 1 * 500 * 50 = 3500000 and the divisor 1.4 * 100 * 100 =
             // 14000, which gives exactly 250. This needs 1.4f to enter as 1.4 and not as its
             // longer binary expansion.
             return Decimal::FromFloat(140) * Decimal(1) * Decimal::FromFloat(500) * Decimal::FromFloat(-50).Abs() /
                    (Decimal::FromFloat(1.4f) * Decimal(100) * Decimal(100));
         }, "250"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.make().ToString(), c.text) << c.label;

    // Tempo: 60000 / beat length to the nearest whole, halves to the even neighbour.
    struct Tempo { float beatLength; int32_t bpm; };
    // 60000 / 960 is 62.5, the halfway case, and goes to the even 62. 333.333 gives slightly more
    // than 180 and 461.5385 slightly less than 130, so truncation would turn the latter into 129.
    for (auto t : {Tempo{500, 120}, Tempo{333.333f, 180}, Tempo{428.571f, 140}, Tempo{960, 62}, Tempo{461.5385f, 130}}) {
        EXPECT_EQ((Decimal(60000) / Decimal::FromFloat(t.beatLength)).RoundToInt32(), t.bpm) << t.beatLength;
    }
    EXPECT_EQ(Decimal::FromDouble(2.5).RoundToInt32(), 2);
    EXPECT_EQ(Decimal::FromDouble(-3.5).RoundToInt32(), -4);
    // Conversion drops the fraction toward zero, so the result is -1234 and not -1235, unlike the
    // rounding above.
    EXPECT_EQ(Decimal::FromDouble(-1234.9).ToInt32(), -1234);
    EXPECT_EQ(Decimal::FromDouble(2.50), Decimal::FromDouble(2.5));
    EXPECT_LT(Decimal(-1), Decimal::FromFloat(-0.5f));
}

TEST(Decimal, FailuresAreDecimalErrors) {
    struct Case { const char* label; std::function<void()> run; const char* message; };
    // Messages are compared as exact text, so a rewording in Decimal has to be repeated here. In
    // the 64-bit case the sum 2^63 is a valid Decimal and only the conversion throws.
    const Case cases[] = {
        {"division by zero", [] { (void)(Decimal(1) / Decimal()); }, "decimal division by zero"},
        {"product above 2^96", [] { (void)(Decimal(INT64_MAX) * Decimal(INT64_MAX)); }, "decimal overflow"},
        {"float above 2^96", [] { (void)Decimal::FromFloat(1e30f); }, "decimal overflow"},
        {"not a number", [] { (void)Decimal::FromFloat(NAN); }, "a float that is not a finite number"},
        {"infinite double", [] { (void)Decimal::FromDouble(INFINITY); }, "a number that is not finite"},
        {"out of 32 bits", [] { (void)Decimal(int64_t{1} << 40).ToInt32(); }, "1099511627776 is out of the 32-bit range"},
        {"out of 64 bits", [] { (void)(Decimal(INT64_MAX) + Decimal(1)).ToInt64(); }, "9223372036854775808 is out of the 64-bit range"},
    };
    for (const auto& c : cases) {
        try {
            c.run();
            // Reached only when run() returns normally; an exception of another type leaves the
            // loop and fails the test through GoogleTest.
            ADD_FAILURE() << c.label << ": no error";
        } catch (const DecimalError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.label;
        }
    }
    // The magnitude 2^63 is above INT64_MAX, so the inline path of ToInt64 passes it on to
    // ToInt64Slow, which has to accept it with a negative sign although it rejects the same
    // magnitude when positive.
    EXPECT_EQ((Decimal(INT64_MIN)).ToInt64(), INT64_MIN);
}

// What a caller sees of a value: its text, its whole part and its rounding, or the errors.
template <class D>
std::string Seen(const D& value) {
    std::string seen = value.ToString();
    // Each conversion has its own try, so a failed one still lets the next run. For 2^40 the whole
    // part is appended as usual and the rounding then adds its 32-bit range error.
    for (const std::function<std::string()>& part : std::initializer_list<std::function<std::string()>>{
             [&] { return std::to_string(value.ToInt64()); }, [&] { return std::to_string(value.RoundToInt32()); }}) {
        try {
            seen += " " + part();
        } catch (const DecimalError& e) {
            seen += std::string(" error: ") + e.what();
        }
    }
    return seen;
}

// The operands a beatmap gives: floats of beat lengths, pixel lengths and multipliers, whole
// milliseconds and repeat counts, and now and then something extreme.
class Operands {
public:
    // The seed fixes the engine's sequence, but the standard leaves the distributions' algorithms
    // to the library, so another library may draw other operands.
    explicit Operands(uint32_t seed) : random(seed) {}

    float Float() {
        switch (Pick(6)) {
            case 0: return static_cast<float>(Pick(100000)) / 1000.f * (Pick(4) == 0 ? -1.f : 1.f);
            case 1: return std::uniform_real_distribution<float>(-1000.f, 1000.f)(random);
            // The exponent runs from -100 to 99, which reaches past the 2^96 limit at one end and
            // below 28 decimal places at the other.
            case 2: return std::ldexp(std::uniform_real_distribution<float>(0.5f, 1.f)(random), static_cast<int>(Pick(200)) - 100);
            case 3: return 60000.f / static_cast<float>(1 + Pick(400));
            case 4: return -100.f / std::uniform_real_distribution<float>(0.1f, 10.f)(random);
            default: return static_cast<float>(Pick(2000)) / 7.f;
        }
    }
    double Double() { return std::ldexp(std::uniform_real_distribution<double>(0.5, 1.0)(random), static_cast<int>(Pick(200)) - 100); }
    int64_t Whole() {
        switch (Pick(4)) {
            case 0: return static_cast<int64_t>(Pick(10));
            case 1: return static_cast<int64_t>(Pick(2000000000)) - 1000000000;
            // Within 999 of INT64_MAX, so adding two of these leaves the 64-bit range and
            // multiplying them overflows.
            case 2: return static_cast<int64_t>(random()) << 20;
            default: return INT64_MAX - static_cast<int64_t>(Pick(1000));
        }
    }
    // Gives 0 to n - 1. n must be at least 1, because n - 1 wraps at 0 and the draw would cover
    // the full 32-bit range.
    uint32_t Pick(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(random); }

private:
    std::mt19937 random;
};

TEST(Decimal, GivesTheSameResultsAsTheTypeItReplaces) {
    Operands operands(20240607);
    constexpr std::size_t Pool = 64;
    std::vector<Decimal> ours(Pool);
    // ours[k] and theirs[k] hold the result of the same step, and all slots start as zero, so
    // early divisions often test the division error.
    std::vector<ReferenceDecimal> theirs(Pool);
    int mismatches = 0;
    int ties = 0;
    for (int step = 0; step < 50000 && mismatches < 10; ++step) {
        std::size_t i = operands.Pick(Pool), j = operands.Pick(Pool);
        uint32_t kind = operands.Pick(8);
        std::string label;
        std::optional<Decimal> a;
        std::optional<ReferenceDecimal> b;
        std::string errorA, errorB;
        // The two sides run independently: one that throws leaves its optional empty and its
        // message set, and the other still runs.
        auto run = [&](auto makeA, auto makeB) {
            try { a = makeA(); } catch (const DecimalError& e) { errorA = e.what(); }
            try { b = makeB(); } catch (const DecimalError& e) { errorB = e.what(); }
        };
        if (kind == 0) {
            float f = operands.Float();
            label = "FromFloat " + std::to_string(f);
            run([&] { return Decimal::FromFloat(f); }, [&] { return ReferenceDecimal::FromFloat(f); });
        } else if (kind == 1) {
            double d = operands.Double();
            label = "FromDouble " + std::to_string(d);
            run([&] { return Decimal::FromDouble(d); }, [&] { return ReferenceDecimal::FromDouble(d); });
        } else if (kind == 2) {
            int64_t w = operands.Whole();
            label = "whole " + std::to_string(w);
            run([&] { return Decimal(w); }, [&] { return ReferenceDecimal(w); });
        } else {
            const char* names[] = {"+", "-", "*", "/", "- (negated)", "abs"};
            uint32_t op = kind - 3;
            label = ours[i].ToString() + " " + names[op] + " " + ours[j].ToString();
            const Decimal &x = ours[i], &y = ours[j];
            const ReferenceDecimal &u = theirs[i], &v = theirs[j];
            run([&] {
                    switch (op) {
                        case 0: return x + y;
                        case 1: return x - y;
                        case 2: return x * y;
                        case 3: return x / y;
                        default: return -x + y.Abs();
                    }
                },
                [&] {
                    switch (op) {
                        case 0: return u + v;
                        case 1: return u - v;
                        case 2: return u * v;
                        case 3: return u / v;
                        default: return -u + v.Abs();
                    }
                });
            // Ordering and equality are checked on the operands, so they are covered even when the
            // operation itself throws.
            EXPECT_EQ(x < y, u < v) << label;
            EXPECT_EQ(x == y, u == v) << label;
        }
        std::string seenA = a ? Seen(*a) : "error: " + errorA;
        std::string seenB = b ? Seen(*b) : "error: " + errorB;
        if (kind == 6 && a && b && seenA != seenB &&
            ReferenceDecimal::IsTieBetween(a->ToString(), b->ToString(), theirs[i], theirs[j])) {
            ++ties;
            // Skipping the rest also keeps the differing pair out of the pool, where it would make
            // later steps disagree.
            continue;   // a quotient exactly halfway: ours goes to even, the reference either way
        }
        if (seenA != seenB) {
            ++mismatches;
            ADD_FAILURE() << label << "\n  ours:      " << seenA << "\n  reference: " << seenB;
        }
        // Slots are replaced only in pairs and only after the tie check has read theirs[i] and
        // theirs[j]. A reported mismatch is stored too, so later failures may stem from the first.
        if (a && b) {
            std::size_t slot = operands.Pick(Pool);
            ours[slot] = *a;
            theirs[slot] = *b;
        }
    }
    EXPECT_LT(ties, 100) << "halfway quotients should be rare";
}

}  // namespace
}  // namespace starcue
