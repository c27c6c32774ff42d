#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/animation/AnimationNumbers.h"
#include "ui/animation/InterpolatorFactory.h"
#include "ui/animation/KeyFrameAnimation.h"
#include "ui/animation/UIAnimationFrame.h"

namespace bubble {
namespace {

struct TimeCase {
  const char* text;
  float expected;
};

class TimeValues : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeValues, ReadByTheTimeRule) {
  EXPECT_FLOAT_EQ(KeyFrameAnimation::parseFloat(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, TimeValues,
                         ::testing::Values(TimeCase{"1-12", 36.f}, TimeCase{"0-6", 6.f}, TimeCase{"2-0", 48.f},
                                           TimeCase{"-12", -12.f}, TimeCase{"50%", 0.5f}, TimeCase{"-25%", -0.25f},
                                           TimeCase{" 7 ", 7.f}, TimeCase{"", 0.f}, TimeCase{"   ", 0.f},
                                           TimeCase{"2.5", 2.5f}, TimeCase{"-1-12", -12.f}));

TEST(TimeValuesTest, UnreadableTextsAreRefused) {
  for (const char* bad : {"abc", "1-x", "1-2-3", "%", "1,5", "nan", "inf", "1e-5"})
    EXPECT_THROW(KeyFrameAnimation::parseFloat(bad), KeyFrameAnimation::FormatError) << bad;
}

// A two-entry track (time, value) eased linearly unless a curve is given.
UIAnimationFrame Track(std::vector<float> keys, std::string_view curve = "linear", int component = 2) {
  UIAnimationFrame f;
  f.Init("test", component, std::make_shared<const std::vector<float>>(std::move(keys)), 0,
         InterpolatorFactory::Get(curve));
  return f;
}

TEST(TrackTest, PlaysKeysInOrderAndHoldsBothEnds) {
  auto f = Track({5, 10, 15, 20, 25, 0});
  EXPECT_FLOAT_EQ(f.Interpolate(-3.f)[0], 10.f);  // start delay: the first key's value
  EXPECT_FLOAT_EQ(f.Interpolate(2.f)[0], 10.f);   // before the first key
  EXPECT_FLOAT_EQ(f.Interpolate(10.f)[0], 15.f);
  EXPECT_FLOAT_EQ(f.Interpolate(20.f)[0], 10.f);
  EXPECT_FLOAT_EQ(f.Interpolate(99.f)[0], 0.f);   // after the last key
}

TEST(TrackTest, OneKeyHoldsItsValueThroughout) {
  auto f = Track({4, 7});
  for (float t : {-1.f, 0.f, 4.f, 50.f}) EXPECT_FLOAT_EQ(f.Interpolate(t)[0], 7.f);
}

TEST(TrackTest, ThreeEntryKeysGiveTwoValues) {
  auto f = Track({0, 0, 100, 10, 50, -100}, "linear", 3);
  const auto& v = f.Interpolate(5.f);
  EXPECT_FLOAT_EQ(v[0], 25.f);
  EXPECT_FLOAT_EQ(v[1], 0.f);
}

TEST(TrackTest, WithoutCurveEveryPairOfKeysEasesInAndOut) {
  UIAnimationFrame f;
  f.Init("test", 2, std::make_shared<const std::vector<float>>(std::vector<float>{0, 0, 10, 1, 20, 0}), 0, nullptr);
  EXPECT_FLOAT_EQ(f.Interpolate(2.5f)[0], 0.125f);
  EXPECT_FLOAT_EQ(f.Interpolate(17.5f)[0], 0.125f);
}

TEST(TrackTest, ALastKeyEarlierThanTheLargestLoopsFromIt) {
  // Keys 0, 10, 20, then a last key at 10: past frame 20 the stretch 10..20 repeats.
  auto loop = Track({0, 0, 10, 1, 20, 2, 10, 99});
  EXPECT_FLOAT_EQ(loop.wrapFrame(), 10.f);
  EXPECT_FLOAT_EQ(loop.lastFrame(), 20.f);
  EXPECT_FLOAT_EQ(loop.Interpolate(25.f)[0], 1.5f);
  EXPECT_FLOAT_EQ(loop.Interpolate(35.f)[0], 1.5f);
  for (float t = 0; t < 100; t += 0.7f) EXPECT_LE(loop.Interpolate(t)[0], 2.f);  // 99 never shows

  // The loop rule applies from the start: at 3 with a last key at 15 the remainder of -12 by 5
  // keeps its sign, so the track is read at 13.
  auto early = Track({0, 0, 10, 10, 20, 20, 15, 99});
  EXPECT_FLOAT_EQ(early.Interpolate(3.f)[0], 13.f);
}

}  // namespace
}  // namespace bubble
