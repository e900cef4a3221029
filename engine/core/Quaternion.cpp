/*
 * Builds rotations from an axis or Euler angles, combines them by multiplication and reads angles
 * back. The products and the matrix terms in eulerAngles share one order, qy * qx * qz, so
 * changing it in one place breaks the round trip.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr float kDeg2Rad = 3.14159265358979323846f / 180.0f;
constexpr float kRad2Deg = 180.0f / 3.14159265358979323846f;

float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself, so values this close to a full turn
    // become 0.
    if (a >= 360.0f - 1e-4f) a = 0;
    return a;
}
}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    float m = axis.Magnitude();
    if (m == 0) return identity();
    axis = axis / m;
    // A quaternion holds the half angle: 90 degrees about (0, 2, 0) gives about (0, 0.707, 0,
    // 0.707).
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(Vector3 d) {
    // z first, then x, then y: q = qy * qx * qz.
    return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = Normalized();
    // Rotation matrix entries for q = qy * qx * qz.
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    // Rounding can push the sine just past 1, where asin returns NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // With x near 90 or -90 degrees, y and z turn about the same line, so z is set to 0 and y
    // takes the whole turn: (90, 30, 10) reads back as about (90, 20, 0).
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::asin(sinX);
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        ez = 0;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Quaternion p{v.x, v.y, v.z, 0};
    // Inverse only negates x, y and z, so this needs unit length; a quaternion of length 2 would
    // also scale the vector by 4.
    Quaternion r = (*this) * p * Inverse();
    return {r.x, r.y, r.z};
}

Quaternion Quaternion::Normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m == 0) return identity();
    return {x / m, y / m, z / m, w / m};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, hence the absolute value; the cap keeps acos in its domain.
    // Angles under about 0.16 degrees then read as 0.
    dot = std::min(std::fabs(dot), 1.0f);
    return dot > 0.999999f ? 0.0f : 2.0f * std::acos(dot) * kRad2Deg;
}

}  // namespace Engine
