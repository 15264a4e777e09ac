// The B-spline that smooths a curve: its knots and the worked examples of
// its samples.

#include "CurveFixture.h"

#include <gtest/gtest.h>

using curvetest::Pen;

namespace {

vb::VbArray<float> controls(const QList<float>& values) {
  vb::VbArray<float> a(0, int(values.size()) - 1);
  for (int i = 0; i < values.size(); ++i) a(i) = values[i];
  return a;
}

QList<float> samplesOf(const vb::VbArray<float>& s, float count) {
  QList<float> out;
  for (int i = 1; i <= int(count); ++i) out << s(i);
  return out;
}

void expectNear(const QList<float>& actual, const QList<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (qsizetype i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5) << "sample " << i + 1;
}

// Samples the spline through the control points as the walkers do: order 3 from 0 in steps of 0.5.
void sample(Pen& p, const vb::VbArray<float>& x, const vb::VbArray<float>& y, float step = 0.5f) {
  p.splineLastIndex = float(x.UBound());
  p.setBezierArrayV(0, p.splineLastIndex, step, 3, p.splineX, p.splineY, x, y);
}

TEST(Spline, KnotsOfAClampedUniformVector) {
  Pen p;
  p.splineOrder = 3;
  p.splineLastIndex = 4;
  QList<int> knots;
  for (int i = 0; i <= 7; ++i) knots << p.Knot(i);
  EXPECT_EQ(knots, (QList<int>{0, 0, 0, 1, 2, 3, 3, 3}));
}

TEST(Spline, FourCornersOfASquare) {
  Pen p;
  sample(p, controls({0, 10, 10, 0}), controls({0, 0, 10, 10}));
  EXPECT_EQ(p.BArrayLen(), 5);
  expectNear(samplesOf(p.splineX, 5), {0, 7.5f, 10, 7.5f, 0});
  expectNear(samplesOf(p.splineY, 5), {0, 1.25f, 5, 8.75f, 10});
}

TEST(Spline, ThreePointsAreDrawnAsTheirTwoSegments) {
  Pen p;
  sample(p, controls({1, 4, 9}), controls({2, 7, 3}));
  EXPECT_EQ(p.BArrayLen(), 3);
  expectNear(samplesOf(p.splineX, 3), {1, 4, 9});
  expectNear(samplesOf(p.splineY, 3), {2, 7, 3});
}

TEST(Spline, EqualPointsStayWhereTheyAre) {
  Pen p;
  sample(p, controls({3, 3, 3, 3, 3, 3}), controls({-2, -2, -2, -2, -2, -2}));
  EXPECT_EQ(p.BArrayLen(), 9);
  expectNear(samplesOf(p.splineX, 9), QList<float>(9, 3));
  expectNear(samplesOf(p.splineY, 9), QList<float>(9, -2));
}

TEST(Spline, FivePointsOnALine) {
  Pen p;
  const auto v = controls({0, 1, 2, 3, 4});
  sample(p, v, v);
  expectNear(samplesOf(p.splineX, p.BArrayLen()), {0, 0.875f, 1.5f, 2, 2.5f, 3.125f, 4});
}

TEST(Spline, AStepThatDoesNotDivideTheRangeEndsOnItsEnd) {
  Pen p;
  const auto v = controls({0, 1, 2, 3});
  sample(p, v, v, 0.4f);
  EXPECT_EQ(p.BArrayLen(), 6) << "0, 0.4, 0.8, 1.2, 1.6 and the end, 2";
  EXPECT_NEAR(p.splineX(6), 3, 1e-6);
}

// The count is kept as a Long, not an Integer: a curve of the most points
// a diagram text allows has 2p - 3 = 65,531 samples, more than an Integer
// holds. Points along a line are sampled along it, first to last.
TEST(Spline, ACurveOfMorePointsThanAnIntegerCountsKeepsEverySample) {
  for (const int points : {16385, 16386, 32767}) {
    SCOPED_TRACE(points);
    QList<float> along;
    for (int i = 0; i < points; ++i) along << float(i);
    Pen p;
    sample(p, controls(along), controls(QList<float>(points, 7)));
    ASSERT_EQ(p.BArrayLen(), 2 * points - 3);
    EXPECT_EQ(p.splineX(1), 0);
    EXPECT_EQ(p.splineX(2 * points - 3), points - 1);
    EXPECT_EQ(p.splineX(points - 1), (points - 1) / 2.0f) << "the middle sample, at t = (p - 2) / 2";
    EXPECT_EQ(p.splineY(2 * points - 3), 7);
  }
}

TEST(Spline, TheBasisSumsToOneAlongTheRange) {
  Pen p;
  p.splineOrder = 3;
  p.splineLastIndex = 6;
  p.setBezierArrayV(0, 6, 0.5f, 3, p.splineX, p.splineY, controls({1, 1, 1, 1, 1, 1, 1}),
                    controls({1, 1, 1, 1, 1, 1, 1}));
  for (float t : {0.f, 0.3f, 1.f, 2.7f, 4.f, 5.f}) {
    float sum = 0;
    for (int i = 0; i <= 6; ++i) sum += p.Blend(i, 3, t);
    EXPECT_NEAR(sum, 1, 1e-6) << "t = " << t;
  }
}

TEST(Spline, SamplesAreTheRecursionsSumsToTheBit) {
  // The samples sum only the weights that can be non-zero, each found once
  // bottom-up; the full recursion over every control point gives the same floats.
  Pen p;
  QList<float> xs, ys;
  uint32_t seed = 12345;
  auto next = [&] { return float((seed = seed * 1103515245u + 12345u) >> 8 & 0xFFFF) / 97.0f - 300; };
  for (int i = 0; i < 40; ++i) xs << next(), ys << next();
  const auto cx = controls(xs), cy = controls(ys);
  sample(p, cx, cy);
  const float count = p.BArrayLen();
  ASSERT_EQ(count, 2 * 40 - 3);
  for (int s = 1; s <= int(count); ++s) {
    const float t = s == int(count) ? 38 : (s - 1) * 0.5f;
    float x = 0, y = 0;
    for (int i = 0; i <= 39; ++i) x += p.Blend(i, 3, t) * cx(i), y += p.Blend(i, 3, t) * cy(i);
    EXPECT_EQ(p.splineX(s), x) << "sample " << s;
    EXPECT_EQ(p.splineY(s), y) << "sample " << s;
  }
  // The same sampling again gives the same samples; other points give others.
  const vb::VbArray<float> firstX = p.splineX;
  sample(p, cx, cy);
  for (int s = 1; s <= int(count); ++s) EXPECT_EQ(p.splineX(s), firstX(s));
  auto moved = cx;
  moved(20) += 1;
  sample(p, moved, cy);
  EXPECT_NE(p.splineX(40), firstX(40));
}

TEST(Spline, LongCurvesAreTheRecursionsSumsToTheBitAtEveryStepAndOrder) {
  // Long curves, where the spans away from the ends take their weights from
  // an earlier span at the same offset: steps that fall on few offsets and
  // steps that fall on many, orders 2 to 4, each sample the full recursion's sum.
  const struct {
    int16_t order;
    float step;
  } cases[] = {{3, 0.5f}, {3, 0.3f}, {3, 0.125f}, {2, 0.5f}, {4, 0.5f}, {4, 0.7f}};
  QList<float> xs, ys;
  uint32_t seed = 777;
  auto next = [&] { return float((seed = seed * 1103515245u + 12345u) >> 8 & 0xFFFF) / 53.0f - 600; };
  for (int i = 0; i < 120; ++i) xs << next(), ys << next();
  const auto cx = controls(xs), cy = controls(ys);
  for (const auto& c : cases) {
    Pen p;
    p.splineLastIndex = float(cx.UBound());
    ASSERT_TRUE(p.setBezierArrayV(0, p.splineLastIndex, c.step, c.order, p.splineX, p.splineY, cx, cy));
    const int count = int(p.BArrayLen());
    float t = 0;
    for (int s = 1; s <= count; ++s, t += c.step) {
      const float at = s == count ? p.splineLastIndex - float(c.order) + 2 : t; // the range ends at n - k + 2
      float x = 0, y = 0;
      for (int i = 0; i <= cx.UBound(); ++i) x += p.Blend(i, c.order, at) * cx(i), y += p.Blend(i, c.order, at) * cy(i);
      ASSERT_EQ(p.splineX(s), x) << "order " << c.order << ", step " << c.step << ", sample " << s;
      ASSERT_EQ(p.splineY(s), y) << "order " << c.order << ", step " << c.step << ", sample " << s;
    }
  }
}

} // namespace
