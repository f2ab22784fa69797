/*
 * Provides the small value types that are passed by copy, mostly inline, with scalar helpers in
 * Mathf beneath them. Vector2 and Vector3 convert into each other implicitly, so 2D values can run
 * through 3D code and lose z on the way back. Quaternions turn vectors through operator*, and
 * Euler and eulerAngles translate to and from degrees. Every operator== here compares components
 * exactly; for a tolerance on scalars there is Mathf::Approximately.
 */
#pragma once
// Value types of the scene: vectors, colours, rotations and rectangles, with the few helpers
// the game uses. Angles are in degrees where the game deals in them (Euler angles).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.f;
constexpr float Rad2Deg = 180.f / PI;
// Far below the rounding step of ordinary values: adding it to 1 changes nothing. It serves as a
// floor for tolerances near zero.
constexpr float Epsilon = 1.17549435e-38f;
// A NaN fails both comparisons and comes back unchanged. `lo` must not exceed `hi`.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
// Because `t` is clamped, the result stays between the ends; use LerpUnclamped to go beyond them.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works with the ends reversed: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25. Equal
// ends give 0 instead of dividing by zero.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
// The tolerance is a millionth of the larger magnitude, so about 0.001 at 1000. Against exactly 0
// only the tiny floor is left, and 0 and 1e-6 count as different.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.f);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself once it is in reach stops the value from stepping back and forth
    // across it. A negative maxDelta moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Rounding down rather than towards zero makes negative input wrap upwards: Repeat(-1, 3) is -1 +
// 3 = 2. The clamp catches results that rounding puts just outside. `length` must be above zero.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }
// Folds a sawtooth of twice the length into a triangle: for PingPong(5, 3), Repeat gives 5 and the
// result is 3 - |5 - 3| = 1.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }  // halves to even
// A bare cast would truncate towards zero; flooring first turns -0.5 into -1. The result must fit
// an int.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// Zero counts as positive, so this never returns 0.
inline float Sign(float v) { return v >= 0.f ? 1.f : -1.f; }
constexpr float Infinity = std::numeric_limits<float>::infinity();
// Moves `current` towards `target` as a critically damped spring that takes about `smoothTime`
// seconds to arrive, never faster than `maxSpeed` units a second and never past the target.
// `velocity` carries the spring's state from one call to the next. A `deltaTime` of 0 or less
// changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // A vector too short to have a reliable direction becomes zero, so callers can't count on unit
    // length.
    Vector2 normalized() const { float m = magnitude(); return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{}; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = Mathf::Clamp01(t); return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    Vector2& operator+=(Vector2 b) { x += b.x; y += b.y; return *this; }
    Vector2& operator-=(Vector2 b) { x -= b.x; y -= b.y; return *this; }
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
    // Mathf::SmoothDamp on both components; the speed limit applies to the vector's length.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    // The default z lets a Vector3 be written with two numbers.
    constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit, as the game expects
    // Drops z without notice. Vector2::SmoothDamp relies on this to return its Vector3 result.
    constexpr operator Vector2() const { return {x, y}; }   // NOLINT
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when only comparing lengths; compare it with a squared limit.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const { float m = magnitude(); return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping the arguments flips the sign. Cross(right, up) is forward.
    static Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Values of `t` outside 0 to 1 extrapolate: from 0 to 10, 1.5 gives 15.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t}; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // The zero test matters when maxDelta is negative: already at the target, the division
        // below would be 0 / 0.
        if (m <= maxDelta || m == 0.f) return target;
        // Scales the unit direction, so a step of 1 from the origin towards (3, 4, 0) lands on
        // (0.6, 0.8, 0).
        return current + d / m * maxDelta;
    }
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 b) { x += b.x; y += b.y; z += b.z; return *this; }
    Vector3& operator-=(Vector3 b) { x -= b.x; y -= b.y; z -= b.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
    // Mathf::SmoothDamp on all three components; the speed limit applies to the vector's length.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
};

struct Color {
    // A default colour is opaque black, not transparent; clear() gives the transparent one.
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static Color Lerp(Color x, Color y, float t) {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(Color x, Color y) = default;
};

// Parses "#RRGGBB" or "#RRGGBBAA" (the '#' optional); false leaves `out` unchanged.
bool TryParseHtmlColor(const char* text, Color& out);

// A rotation held as its axis times the sine of half the angle in x, y, z, and the cosine in w.
// The default is no rotation. The operations here expect unit length and don't normalize.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quaternion identity() { return {}; }
    // Z, then X, then Y, as scene rotations compose.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
    // Angles may differ from those given to Euler while describing the same rotation: x comes from
    // an arcsine, so (100, 0, 0) reads back as about (80, 180, 180).
    Vector3 eulerAngles() const;  // each in [0, 360)
    // Negating the axis part undoes the rotation only for a unit quaternion; there is no division
    // by the squared length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion q, Vector3 v);
    // A quaternion and its negation turn vectors alike, yet compare unequal here.
    friend constexpr bool operator==(Quaternion a, Quaternion b) = default;
};

// Stored as the minimum corner plus a size. Width and height are expected to be non-negative;
// nothing here swaps the edges of a negative size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    Vector2 size() const { return {width, height}; }
    // Minimum edges belong to the rectangle and maximum edges don't, so a point at x = 10 between
    // neighbours spanning 0 to 10 and 10 to 20 falls only in the second. An empty rectangle
    // contains no point.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Strict comparisons: rectangles that merely share an edge don't overlap.
    bool Overlaps(const Rect& o) const { return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax(); }
    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

}  // namespace engine
