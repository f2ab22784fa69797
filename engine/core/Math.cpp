/*
 * Implements spring smoothing, hex colour parsing and the rotation maths. The scalar and 2D
 * SmoothDamp pad their input with zeros and run the Vector3 version, so the speed limit and the
 * arrival test exist once. Euler builds a rotation from three axis turns through the quaternion
 * product, and eulerAngles takes it apart again; both depend on the same axis order and must
 * change together.
 */
#include "engine/core/Math.h"

#include <cstring>

namespace engine {

// The spring of Game Programming Gems 4, chapter 1.10, with its exponential approximated by a
// polynomial. One form serves floats and vectors: they differ only in their number of axes.
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // Written as a negated comparison so that a NaN time step also returns here.
    if (!(deltaTime > 0.f)) return current;
    // Keeps the division below finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x. With smoothTime 0.5 and a step of 1/60, omega is 4, x is 0.0667 and decay
    // is about 0.936.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    // `target` is moved below when the speed limit applies, so the arrival test needs the real
    // one.
    const Vector3 goal = target;
    Vector3 change = current - target;
    // The limit works by shortening the distance the spring sees: at 4 units a second and 0.3 s it
    // pulls towards a point at most 1.2 units away. An infinite speed never shortens it.
    const float maxChange = std::max(0.f, maxSpeed) * smoothTime;
    const float length = change.magnitude();
    if (length > maxChange) change = length > 0.f ? change * (maxChange / length) : Vector3::zero();
    target = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 out = target + (change + temp) * decay;
    // Arrived or past: stop exactly at the goal.
    if (Vector3::Dot(goal - current, out - goal) > 0.f) {
        // The dot product is positive when `out` lies beyond the goal as seen from `current`.
        // Velocity is cleared too, or the next call would carry on past it.
        out = goal;
        velocity = Vector3::zero();
    }
    return out;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // The spring updates a copy, which has to be written back for the next call; z starts at 0 and
    // stays 0.
    Vector3 v = velocity;
    Vector3 out = Vector3::SmoothDamp(current, target, v, smoothTime, maxSpeed, deltaTime);
    velocity = v;
    return out;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    Vector3 v{velocity, 0, 0};
    Vector3 out = Vector3::SmoothDamp({current, 0, 0}, {target, 0, 0}, v, smoothTime, maxSpeed, deltaTime);
    velocity = v.x;
    return out.x;
}

bool TryParseHtmlColor(const char* text, Color& out) {
    if (!text) return false;
    if (*text == '#') ++text;
    size_t n = std::strlen(text);
    if (n != 6 && n != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n; ++i) {
        char c = text[i];
        unsigned d;
        if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
        else return false;
        // The first digit of a pair assigns, replacing the default, and the second fills the low
        // half: "80" gives 8 << 4 = 128, then | 0.
        if (i % 2 == 0) v[i / 2] = d << 4;
        else v[i / 2] |= d;
    }
    out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
    return true;
}

Quaternion Quaternion::Euler(Vector3 d) {
    auto axis = [](float deg, float ax, float ay, float az) {
        // A quaternion stores the sine and cosine of half the angle.
        float h = deg * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return Quaternion{ax * s, ay * s, az * s, std::cos(h)};
    };
    // Applied z first, then x, then y.
    return axis(d.y, 0, 1, 0) * axis(d.x, 1, 0, 0) * axis(d.z, 0, 0, 1);
}

// The product applies `b` first, then `a`; swapping them gives a different rotation in general.
Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates without building a matrix or a second quaternion; `q` must have unit length.
Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = Vector3::Cross(u, v) * 2.f;
    return v + t * q.w + Vector3::Cross(u, t);
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): rotation matrix elements for the Y * X * Z order.
    float sinX = 2.f * (w * x - y * z);
    // Rounding can push the value just past 1, where asin would return NaN.
    sinX = Mathf::Clamp(sinX, -1.f, 1.f);
    float ex, ey, ez;
    // Within about a quarter degree of x = ±90, the y and z turns share one axis and cannot be
    // told apart, so y takes the whole turn and z reads 0.
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::copysign(90.f, sinX);
        ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z)) * Mathf::Rad2Deg;
        ez = 0.f;
    } else {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    auto wrap = [](float a) {
        a = std::fmod(a, 360.f);
        if (a < 0) a += 360.f;
        // Rounding noise just below zero would otherwise read as almost 360.
        if (a >= 359.9995f) a = 0.f;
        return a;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace engine
