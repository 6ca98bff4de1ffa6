#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using tween::Ease;

namespace {

struct EaseCase {
  Ease ease;
  float atHalf;
};

// Values at the middle from the classic curves; every ease starts at 0 and lands on 1.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},       {Ease::OutQuad, 0.75f},     {Ease::InQuad, 0.25f},
    {Ease::InOutQuad, 0.5f},    {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InBounce, 0.234375f}, {Ease::OutBounce, 0.765625f},
    {Ease::InOutSine, 0.5f},    {Ease::OutCubic, 0.875f},   {Ease::OutElastic, 1.015625f},
    // The Flash family at its default settings is one pass shaped like its quadratic sibling.
    {Ease::Flash, 0.5f},        {Ease::InFlash, 0.25f},     {Ease::OutFlash, 0.75f},
    {Ease::InOutFlash, 0.5f},
};

}  // namespace

TEST(Ease, StartsAtZeroLandsOnOneAndPassesTheMiddle) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(tween::ToString(c.ease));
    EXPECT_NEAR(tween::Evaluate(c.ease, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(tween::Evaluate(c.ease, 0.5f), c.atHalf, 1e-4f);
    EXPECT_NEAR(tween::Evaluate(c.ease, 1.0f), 1.0f, 1e-5f);
  }
}

TEST(Ease, FlashFamilyFollowsItsSiblingAllTheWayAtDefaultSettings) {
  const std::pair<Ease, Ease> pairs[] = {{Ease::Flash, Ease::Linear},
                                         {Ease::InFlash, Ease::InQuad},
                                         {Ease::OutFlash, Ease::OutQuad},
                                         {Ease::InOutFlash, Ease::InOutQuad}};
  for (auto [flash, sibling] : pairs) {
    for (float t = 0; t <= 1.0f; t += 0.05f)
      EXPECT_NEAR(tween::Evaluate(flash, t), tween::Evaluate(sibling, t), 1e-5f) << tween::ToString(flash) << " " << t;
  }
}

TEST(Ease, FlashCountGoesOutAndBack) {
  // Two flashes: out to the end value at the middle, back to the start at the end.
  EXPECT_NEAR(tween::Evaluate(Ease::Flash, 0.25f, 2), 0.5f, 1e-5f);
  EXPECT_NEAR(tween::Evaluate(Ease::Flash, 0.5f, 2), 1.0f, 1e-5f);
  EXPECT_NEAR(tween::Evaluate(Ease::Flash, 0.75f, 2), 0.5f, 1e-5f);
  EXPECT_NEAR(tween::Evaluate(Ease::Flash, 1.0f, 2), 0.0f, 1e-5f);
  // Three: ends out; with a period the flashes die down, never past the end value.
  EXPECT_NEAR(tween::Evaluate(Ease::Flash, 1.0f, 3), 1.0f, 1e-5f);
  for (float t = 0; t <= 1.0f; t += 0.05f) EXPECT_LE(tween::Evaluate(Ease::Flash, t, 3, 0.5f), 1.0f);
  // A fractional count is cut to whole flashes, as the library we follow does.
  EXPECT_FLOAT_EQ(tween::Evaluate(Ease::Flash, 0.3f, 2.9f), tween::Evaluate(Ease::Flash, 0.3f, 2));
}

TEST(Ease, NamesRoundTrip) {
  for (const auto& c : kCases) EXPECT_EQ(tween::EaseFromName(tween::ToString(c.ease)), c.ease);
  EXPECT_FALSE(tween::EaseFromName("Sideways").has_value());
}
