#include "platform/dailyrewards/DailyRewards.h"

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

constexpr const char* kLastDayKey = "DailyRewardsLastDay";
constexpr const char* kLastTimeKey = "DailyRewardsLastTime";

/// Seconds since the epoch of the last claim, kept as text: an int would end in 2038.
std::optional<WallClock::TimePoint> LastClaimTime() {
  const std::string text = PlayerPrefs::GetString(kLastTimeKey);
  if (text.empty()) return std::nullopt;
  try {
    return WallClock::TimePoint(std::chrono::seconds(std::stoll(text)));
  } catch (const std::exception&) {
    Log::Warning(std::string("dailyrewards: unreadable ") + kLastTimeKey + " '" + text + "', a day is claimable");
    return std::nullopt;
  }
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

int DailyRewards::lastReward() const { return PlayerPrefs::GetInt(kLastDayKey, 0); }

std::chrono::seconds DailyRewards::timeLeft() const {
  const auto last = LastClaimTime();
  if (!last) return std::chrono::seconds(0);
  return std::chrono::duration_cast<std::chrono::seconds>(*last + kClaimEvery - WallClock::Now());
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
  // The claim is stored before the game pays it: a step of the game that fails cannot leave the day
  // claimable a second time.
  PlayerPrefs::SetInt(kLastDayKey, day);
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(WallClock::Now().time_since_epoch());
  PlayerPrefs::SetString(kLastTimeKey, std::to_string(now.count()));
  shownAvailable_ = availableReward();
  if (onRefresh) onRefresh();
  if (onClaimPrize) onClaimPrize(day);
}
