#include "game/rewards/TransactionRecord.h"

#include <array>
#include <cstdio>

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
