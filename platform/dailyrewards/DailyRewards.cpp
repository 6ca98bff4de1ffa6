#include "platform/dailyrewards/DailyRewards.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

constexpr const char* kLastDayKey = "DailyRewardsLastDay";
constexpr const char* kLastTimeKey = "DailyRewardsLastTime";

/// Seconds since the epoch, now.
long long NowSeconds() {
  return std::chrono::floor<std::chrono::seconds>(WallClock::Now()).time_since_epoch().count();
}

/// Seconds since the epoch of the last claim, kept as text: an int would end in 2038. A time before
/// 1970 or more than a day ahead of now is no claim this game made; it reads as none, with a warning
/// (once per stored text), so a damaged store never locks the calendar.
std::optional<long long> LastClaimSeconds() {
  const std::string text = PlayerPrefs::GetString(kLastTimeKey);
  if (text.empty()) return std::nullopt;
  long long seconds = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, seconds);
  const long long latest = NowSeconds() + std::chrono::seconds(DailyRewards::kClaimEvery).count();
  if (ec == std::errc() && ptr == end && seconds >= 0 && seconds <= latest) return seconds;
  static std::string warnedAbout;  // once per program, as the store it reads is the program's
  if (text != warnedAbout) {
    warnedAbout = text;
    Log::Warning(std::string("dailyrewards: stored ") + kLastTimeKey + " '" + text +
                 "' is no claim time; a day is claimable");
  }
  return std::nullopt;
}

}  // namespace

void DailyRewards::Awake() {
  if (!instance) instance = this;
}

void DailyRewards::Start() {
  const bool show = availableReward() > 0 || keepOpen;
  if (canvas) canvas->SetActive(show);
  shownAvailable_ = availableReward();
  if (onRefresh) onRefresh();
  if (show && onOpen) onOpen();
}

void DailyRewards::Update() {
  // A day that comes due while the screen is up is offered at once.
  const int now = availableReward();
  if (now != shownAvailable_) {
    shownAvailable_ = now;
    if (onRefresh) onRefresh();
  }
}

int DailyRewards::lastReward() const {
  return PlayerPrefs::GetIntInRange(kLastDayKey, 0, 0, static_cast<int>(rewards.size()));
}

std::chrono::seconds DailyRewards::timeLeft() const {
  const auto last = LastClaimSeconds();
  if (!last) return std::chrono::seconds(0);
  // In whole seconds: both ends lie within a day of now, so nothing here can overflow.
  return std::chrono::seconds(*last + std::chrono::seconds(kClaimEvery).count() - NowSeconds());
}

int DailyRewards::availableReward() const {
  if (rewards.empty() || timeLeft().count() > 0) return 0;
  const int last = lastReward();
  return last >= 1 && last < static_cast<int>(rewards.size()) ? last + 1 : 1;
}

int DailyRewards::rewardOf(int day) const {
  return day >= 1 && day <= static_cast<int>(rewards.size()) ? rewards[day - 1] : 0;
}

void DailyRewards::ClaimPrize() {
  const int day = availableReward();
  if (day <= 0) {
    Log::Error("Error! The player is trying to claim the same reward twice.");
    return;
  }
  // The claim and what the game's steps promise for it commit together: a kill at any moment leaves
  // the day claimed and paid, or neither; a step that fails undoes the claim.
  PlayerPrefs::Transaction claim;
  PlayerPrefs::SetInt(kLastDayKey, day);
  PlayerPrefs::SetString(kLastTimeKey, std::to_string(NowSeconds()));
  shownAvailable_ = availableReward();
  if (onRefresh) onRefresh();
  if (onClaimPrize) onClaimPrize(day);
  claim.Commit();
}
