#include "engine/maths.h"

#include <climits>

namespace engine {

namespace {

// One body for both vector sizes; the operators work per component, so each
// component is computed exactly as if written out.
template <class V>
V NormalizedOf(V v) {
  float m = v.Magnitude();
  return m > kNormalizeEpsilon ? v / m : V{};
}

template <class V>
V LerpOf(V a, V b, float t) {
  return a + (b - a) * Mathf::Clamp01(t);
}

template <class V>
V MoveTowardsOf(V current, V target, float maxDistanceDelta) {
  V to = target - current;
  float sq = to.SqrMagnitude();
  if (sq == 0 || (maxDistanceDelta >= 0 && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + to / std::sqrt(sq) * maxDistanceDelta;
}

}  // namespace

Vector2 Vector2::Normalized() const { return NormalizedOf(*this); }
Vector3 Vector3::Normalized() const { return NormalizedOf(*this); }
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpOf(a, b, t); }
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpOf(a, b, t); }
Vector2 Vector2::MoveTowards(Vector2 c, Vector2 t, float d) { return MoveTowardsOf(c, t, d); }
Vector3 Vector3::MoveTowards(Vector3 c, Vector3 t, float d) { return MoveTowardsOf(c, t, d); }

float Mathf::Round(float v) {
  float r = std::round(v);
  // std::round sends halves away from zero; a half goes to the even side.
  if (Abs(v - std::trunc(v)) == 0.5f) r = 2.0f * std::round(v * 0.5f);
  return r;
}

int Mathf::RoundToInt(float v) {
  if (std::isnan(v)) return 0;
  float r = Round(v);
  // 2^31 is exact in float; INT_MIN is -2^31 and so representable too.
  if (r >= 2147483648.0f) return INT_MAX;
  if (r <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(r);
}

namespace {

Quaternion AboutAxis(int axis, float degrees) {
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half), c = std::cos(half);
  return {axis == 0 ? s : 0, axis == 1 ? s : 0, axis == 2 ? s : 0, c};
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  return AboutAxis(1, yDegrees) * AboutAxis(0, xDegrees) * AboutAxis(2, zDegrees);
}

Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
  // v + 2w(u x v) + 2u x (u x v), with u the vector part of q.
  Vector3 u{q.x, q.y, q.z};
  auto cross = [](Vector3 a, Vector3 b) {
    return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  Vector3 t = cross(u, v) * 2.0f;
  return v + t * q.w + cross(u, t);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float d = Dot(a, b);
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa, wb;
  if (d > 0.9995f) {
    // Nearly the same rotation: the arc is too short for its sine to divide by.
    wa = 1 - t;
    wb = t;
  } else {
    float theta = std::acos(d), s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  Quaternion r{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
  float n = std::sqrt(Dot(r, r));
  return {r.x / n, r.y / n, r.z / n, r.w / n};
}

}  // namespace engine
