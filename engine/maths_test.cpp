/*
 * Pins the results of the scalar, vector and rotation helpers to concrete numbers. Values that
 * come out exact, or must match a float literal, are compared with EXPECT_EQ; rounded ones use
 * EXPECT_FLOAT_EQ. Rotations are judged by turning a vector and passing it to ExpectNear, so two
 * quaternions of opposite sign that stand for the same rotation count as equal.
 */
#include "engine/maths.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace engine {
namespace {

TEST(Mathf, RoundToIntSendsHalvesToEven) {
  struct Case {
    float in;
    int out;
  };
  // 0.49999997 is just below one half, where adding 0.5 and flooring would give 1. 8388609 is 2^23
  // + 1, in the range where floats have no fraction left, and 2147483520 is the largest float
  // below 2^31, so neither may change or saturate.
  const Case cases[] = {
      {0.5f, 0},         {1.5f, 2},          {2.5f, 2},          {3.5f, 4},
      {-0.5f, 0},        {-1.5f, -2},        {-2.5f, -2},        {62.5f, 62},
      {63.5f, 64},       {0.49999997f, 0},   {0.50000006f, 1},   {57.142857f, 57},
      {-7.6f, -8},       {8388609.0f, 8388609}, {2147483520.0f, 2147483520},
      {-2147483648.0f, INT_MIN},
      {1e10f, INT_MAX},  {-1e10f, INT_MIN},  {std::numeric_limits<float>::infinity(), INT_MAX},
      {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << "in " << c.in;
}

TEST(Mathf, RoundToIntOfTheGamesSinglePrecisionProducts) {
  // 60 frames over 1.05 s show 57; a round trip of 0.0625 s shows 62 ms.
  EXPECT_EQ(Mathf::RoundToInt(60 / 1.05f), 57);
  // The product is exactly 62.5, a tie, so the even 62 wins over 63.
  EXPECT_EQ(Mathf::RoundToInt(0.0625f * 1000), 62);
  EXPECT_EQ(Mathf::Round(-0.5f), 0.0f);
}

TEST(Mathf, ScalarHelpers) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
  EXPECT_EQ(Mathf::Abs(-3), 3);
  EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX);
  // -0 equals 0 in a comparison, so the sign bit has to be read.
  EXPECT_FALSE(std::signbit(Mathf::Abs(-0.0f)));
  EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
  EXPECT_EQ(Mathf::Clamp(150 / 100.0f, 0.0f, 1.0f), 1.0f);
  EXPECT_EQ(Mathf::Clamp(-4, 0, 8), 0);
  EXPECT_EQ(Mathf::Lerp(1, 1.3f, 2.0f), 1.3f) << "t is clamped";
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.5f, 2.0f, 0.35f), 1.025f);
  EXPECT_EQ(Mathf::MoveTowards(1, 0, 0.3f), 0.7f);
  EXPECT_EQ(Mathf::MoveTowards(1, 0.9f, 0.3f), 0.9f) << "never past the target";
}

TEST(Vector, NormalizeTurnsTinyVectorsToZero) {
  EXPECT_EQ(Vector2(0.000005f, 0.000005f).Normalized(), Vector2());
  // A length equal to kNormalizeEpsilon still gives zero, because the test for dividing is
  // strictly greater.
  EXPECT_EQ(Vector3(0, 0.00001f, 0).Normalized(), Vector3());
  Vector2 n = Vector2(3, 4).Normalized();
  EXPECT_FLOAT_EQ(n.x, 0.6f);
  EXPECT_FLOAT_EQ(n.y, 0.8f);
  EXPECT_FLOAT_EQ(Vector3(0, 0.00002f, 0).Normalized().y, 1.0f);
}

TEST(Vector, MoveTowardsStopsAtTheTarget) {
  Vector3 from(0, 0, 0), to(3, 4, 0);
  EXPECT_EQ(Vector3::MoveTowards(from, to, 10), to);
  // The distance is 5, so 25 <= 25 returns the target itself rather than a computed point.
  EXPECT_EQ(Vector3::MoveTowards(from, to, 5), to);
  Vector3 step = Vector3::MoveTowards(from, to, 1);
  EXPECT_FLOAT_EQ(step.x, 0.6f);
  EXPECT_FLOAT_EQ(step.y, 0.8f);
  // A zero distance returns early, before the division by its root.
  EXPECT_EQ(Vector3::MoveTowards(to, to, 1), to);
  EXPECT_EQ(Vector2::MoveTowards({1, 1}, {1, 3}, 0.5f), Vector2(1, 1.5f));
}

TEST(Vector, LerpDotDistance) {
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 0.5f), Vector3(5, 10, 15));
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, -1), Vector3(0, 0, 0));
  EXPECT_EQ(Vector2::Lerp({90, 90}, {0, 0}, 1.5f), Vector2(0, 0));
  EXPECT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
  EXPECT_EQ(Vector2::Dot({1, 2}, {3, 4}), 11.0f);
  EXPECT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5.0f);
  EXPECT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
}

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(Quaternion, EulerTurnsAboutZThenXThenY) {
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0), {0, 1, 0});
  ExpectNear(Quaternion::Euler(0, 0, -90) * Vector3(1, 0, 0), {0, -1, 0});
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3(0, 0, 1), {0, -1, 0});
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3(0, 0, 1), {1, 0, 0});
  // x before y: the forward axis goes down and stays there.
  ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3(0, 0, 1), {0, -1, 0});
  // z before x: right turns to up, then up turns to forward.
  ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3(1, 0, 0), {0, 0, 1});
  ExpectNear(Quaternion::Identity() * Vector3(1, 2, 3), {1, 2, 3});
}

TEST(Quaternion, SlerpFollowsTheShorterArcAndClampsT) {
  Quaternion a = Quaternion::Identity(), b = Quaternion::Euler(0, 0, 90);
  ExpectNear(Quaternion::Slerp(a, b, 0.5f) * Vector3(1, 0, 0), Quaternion::Euler(0, 0, 45) * Vector3(1, 0, 0));
  Quaternion negated{-b.x, -b.y, -b.z, -b.w};
  // The dot product is about -0.707, so Slerp flips the second quaternion; without that the
  // halfway point would lie at -135 degrees instead of 45.
  ExpectNear(Quaternion::Slerp(a, negated, 0.5f) * Vector3(1, 0, 0),
             Quaternion::Euler(0, 0, 45) * Vector3(1, 0, 0));
  ExpectNear(Quaternion::Slerp(a, b, 7) * Vector3(1, 0, 0), {0, 1, 0});
  // The dot product is about 1, which selects the linear weights.
  ExpectNear(Quaternion::Slerp(b, b, 0.3f) * Vector3(1, 0, 0), {0, 1, 0});
}

}  // namespace
}  // namespace engine
