#include <gtest/gtest.h>

#include <stdexcept>

#include "game/rewards/TransactionRecord.h"
#include "game/shell/RecordDate.h"
#include "support/TestWorld.h"

using namespace transaction_record;

TEST(TransactionRecord, AmountsAreTheShortestDecimalOfAHundredthOfTheCoins) {
  struct Case { long long coins; const char* text; } cases[] = {
      {250, "2.5"}, {101, "1.01"}, {10000, "100"}, {12345, "123.45"}, {0, "0"}, {5, "0.05"}, {10, "0.1"},
      {2147483647, "21474836.47"}};
  for (auto& c : cases) EXPECT_EQ(DisplayAmount(c.coins), c.text) << c.coins;
}

TEST(TransactionRecord, DatesAreWrittenAndReadBackToTheSecond) {
  TestWorld w(false);
  const auto at = WallClock::FromLocal(2026, 1, 9, 17, 4, 5);
  EXPECT_EQ(RecordDateText(at), "01/09/2026 17:04:05");
  EXPECT_EQ(ParseRecordDate(RecordDateText(at)), at);
  EXPECT_THROW(ParseRecordDate("9 January 2026"), std::runtime_error);
  EXPECT_THROW(ParseRecordDate(""), std::runtime_error);
}

TEST(TransactionRecord, StatusFollowsTheAgeWithStrictThresholdsAndItsColour) {
  constexpr double kSecond = 1.0 / 86400.0;
  struct Case { double days; const char* finalStatus; const char* status; glm::ivec3 rgb; } cases[] = {
      {0, "", "Pending", {221, 153, 51}},
      {2, "", "Pending", {221, 153, 51}},
      {2 + kSecond, "", "In progress", {160, 20, 151}},
      {6, "", "In progress", {160, 20, 151}},
      {6 + kSecond, "", "Processing", {0, 116, 162}},
      {13, "", "Processing", {0, 116, 162}},
      {13 + kSecond, "", "Processed", {45, 204, 255}},
      {15, "Failed", "Processed", {45, 204, 255}},
      {15 + kSecond, "", "Success", {129, 215, 66}},
      {15 + kSecond, "Success", "Success", {129, 215, 66}},
      {16, "Failed", "Failed", {221, 51, 51}},
  };
  for (auto& c : cases) {
    const std::string status = StatusByAge(c.days, c.finalStatus);
    EXPECT_EQ(status, c.status) << c.days;
    const glm::ivec3 rgb = glm::ivec3(glm::round(glm::vec3(StatusColor(status)) * 255.0f));
    EXPECT_EQ(rgb, c.rgb) << status;
  }
}
