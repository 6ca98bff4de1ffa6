#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "scenes/game/RaceTrack.h"

// The race panel's tokens: however the standings bunch, the tokens of a lane never meet and the order
// along the track is the order of the standings.
namespace {

constexpr RaceTrackShape kShape{.start = -178, .end = 262, .upperLane = 22, .lowerLane = -26, .tokenSize = 56};

void ExpectApartAndInOrder(const std::vector<float>& along) {
  const auto at = SpreadRaceTokens(along, kShape);
  ASSERT_EQ(at.size(), along.size());
  for (std::size_t a = 0; a < along.size(); ++a) {
    EXPECT_GE(at[a].x, kShape.start - 0.01f);
    EXPECT_LE(at[a].x, kShape.end + 0.01f);
    for (std::size_t b = 0; b < along.size(); ++b) {
      if (a == b) continue;
      if (along[a] > along[b]) {
        EXPECT_GE(at[a].x, at[b].x) << a << " is ahead of " << b;
      }
      if (a < b && at[a].y == at[b].y) {
        EXPECT_GE(std::abs(at[a].x - at[b].x), kShape.tokenSize - 0.01f) << a << " and " << b << " meet in a lane";
      }
    }
  }
}

}  // namespace

TEST(RaceTrack, TokensOfALaneNeverMeetAndTheStandingsKeepTheirOrder) {
  const std::vector<std::vector<float>> cases = {
      {-178, -178, -178, -178, -178},  // a fresh race: everyone on the start line
      {-125, -156, -152, -147, -130},  // after the first win, bunched near the start
      {262, 262, 250, 245, 240},       // a close finish
      {-100, -40, 20, 80, 140},        // well apart
      {-140, -140, 0, 0, 0},           // two ties
  };
  for (const auto& along : cases) {
    SCOPED_TRACE(::testing::PrintToString(along));
    ExpectApartAndInOrder(along);
  }
  std::mt19937 random(26);
  std::uniform_real_distribution<float> place(kShape.start, kShape.end);
  for (int i = 0; i < 500; ++i) {
    std::vector<float> along(5);
    // Half the cases bunch within a token's width, where spreading matters.
    const float middle = place(random);
    for (float& x : along) x = i % 2 ? place(random) : std::clamp(middle + place(random) * 0.1f, kShape.start, kShape.end);
    SCOPED_TRACE(::testing::PrintToString(along));
    ExpectApartAndInOrder(along);
  }
}

TEST(RaceTrack, TheLeaderHasTheUpperLaneAndRacersFarApartStandWhereTheyAre) {
  const std::vector<float> along = {140, 80, 20, -40, -100};
  const auto at = SpreadRaceTokens(along, kShape);
  for (std::size_t i = 0; i < along.size(); ++i) {
    EXPECT_FLOAT_EQ(at[i].x, along[i]);
    EXPECT_EQ(at[i].y, i % 2 == 0 ? kShape.upperLane : kShape.lowerLane);
  }
  // A bunch spreads around its middle: the leader of two tied racers moves ahead as far as the other
  // moves back, and the lanes part them rather than the track.
  const auto tied = SpreadRaceTokens({0, 0}, kShape);
  EXPECT_FLOAT_EQ(tied[0].x, 0);
  EXPECT_FLOAT_EQ(tied[1].x, 0);
  EXPECT_NE(tied[0].y, tied[1].y);
  const auto three = SpreadRaceTokens({0, 0, 0}, kShape);
  EXPECT_FLOAT_EQ(three[0].x, -three[2].x);
}
