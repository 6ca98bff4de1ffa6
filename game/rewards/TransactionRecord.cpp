#include "game/rewards/TransactionRecord.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <functional>
#include <limits>

#include "engine/prefs/PlayerPrefs.h"
#include "game/shell/RecordDate.h"

namespace transaction_record {

namespace {

struct StatusLook {
  const char* text;
  glm::vec4 color;
};

constexpr std::array<StatusLook, 6> kStatuses{{
    {"Pending", {0.8666667f, 0.6f, 0.2f, 1.0f}},
    {"In progress", {0.627451f, 0.0784314f, 0.5921569f, 1.0f}},
    {"Processing", {0.0f, 0.454902f, 0.6352941f, 1.0f}},
    {"Processed", {0.1764706f, 0.8f, 1.0f, 1.0f}},
    {"Success", {0.5058824f, 0.8431373f, 0.2588235f, 1.0f}},
    {"Failed", {0.8666667f, 0.2f, 0.2f, 1.0f}},
}};

constexpr double kFinalDays = 15.0;

}  // namespace

std::string Key(const std::string& prefix, int index) { return prefix + std::to_string(index); }

std::vector<int> HeldRecords() {
  const int count = PlayerPrefs::GetInt("TransactionID", 0);
  std::vector<int> held;
  // A record is there when any of its keys is: the send button writes three at once, and a store
  // from an older run may lack one.
  for (const char* prefix : {"Address_", "Amount_", "Date_", "Status_", "FinalStatus_"})
    for (const std::string& key : PlayerPrefs::KeysStartingWith(prefix)) {
      const std::string_view digits = std::string_view(key).substr(std::char_traits<char>::length(prefix));
      int i = 0;
      auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
      // Plain decimal only: "Amount_07" or "Amount_1x" is no record's key.
      if (ec == std::errc() && end == digits.data() + digits.size() && i >= 0 && i < count && Key(prefix, i) == key)
        held.push_back(i);
    }
  std::sort(held.begin(), held.end(), std::greater<>());
  held.erase(std::unique(held.begin(), held.end()), held.end());
  return held;
}

int NextRecordIndex() {
  const int count = std::max(0, PlayerPrefs::GetInt("TransactionID", 0));
  const auto held = HeldRecords();
  // The index after it is stored as the new count, so it must stay below int's end.
  return std::min({count, held.empty() ? 0 : held.front() + 1, std::numeric_limits<int>::max() - 1});
}

std::string DisplayAmount(long long coins) {
  const bool negative = coins < 0;
  const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(coins) : coins;
  const unsigned cents = static_cast<unsigned>(magnitude % 100);
  char text[32];
  // Whole hundreds print bare, tens of cents with one digit, the rest with two.
  if (cents == 0) std::snprintf(text, sizeof text, "%s%llu", negative ? "-" : "", magnitude / 100);
  else if (cents % 10 == 0) std::snprintf(text, sizeof text, "%s%llu.%u", negative ? "-" : "", magnitude / 100, cents / 10);
  else std::snprintf(text, sizeof text, "%s%llu.%02u", negative ? "-" : "", magnitude / 100, cents);
  return text;
}

double AgeInDays(const std::string& dateText) {
  return static_cast<double>(RecordAge(dateText, WallClock::Now()).count()) / 86400.0;
}

bool IsFinalAge(double ageDays) { return ageDays > kFinalDays; }

std::string StatusByAge(double ageDays, const std::string& finalStatus) {
  if (IsFinalAge(ageDays)) return finalStatus == "Failed" ? "Failed" : "Success";
  return ageDays > 13.0 ? "Processed" : ageDays > 6.0 ? "Processing" : ageDays > 2.0 ? "In progress" : "Pending";
}

glm::vec4 StatusColor(const std::string& status) {
  for (const auto& s : kStatuses)
    if (status == s.text) return s.color;
  return glm::vec4(1.0f);
}

bool IsStatus(const std::string& status) {
  for (const auto& s : kStatuses)
    if (status == s.text) return true;
  return false;
}

}  // namespace transaction_record
