/*
 * Checks when reminders are scheduled, what they contain and what happens when one is opened. The
 * earlier tests use Reminders, which builds a manager and a controller and calls them directly,
 * while the later ones load scenes and step frames. In the direct tests a stored record or a
 * dailyLeft value goes in, and the resulting entries are read back from the notification service
 * as days from now. The scene tests that start from an opened notification set its channel before
 * the load, because the scene's start acts on it. Preferences and the current service are reached
 * through static calls, so a fresh TestWorld separates the cases.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "engine/prefs/PlayerPrefs.h"
#include "game/shell/RecordDate.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"
#include "game/services/DemoNoti_Ovaro.h"
#include "game/services/NewNotificationManager.h"
#include "game/shell/GameManager.h"
#include "platform/notifications/LocalNotifications.h"
#include "support/TestWorld.h"

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::seconds kDay{86400};

// Stores record i as Pending with a date that lies age in the past, which is what the manager
// works its reminder days out from.
void Transaction(int i, std::chrono::seconds age) {
  PlayerPrefs::SetString("Date_" + std::to_string(i), RecordDateText(WallClock::Now() - age));
  PlayerPrefs::SetString("Status_" + std::to_string(i), "Pending");
  // TransactionID is one past the highest index. Taking the maximum lets records be written in any
  // order: storing record 0 after record 2 leaves it at 3.
  PlayerPrefs::SetInt("TransactionID", std::max(PlayerPrefs::GetInt("TransactionID", 0), i + 1));
}

/// Days ahead of every pending reminder on `channel`, soonest first.
std::vector<double> DaysAhead(const std::string& channel) {
  std::vector<double> days;
  // The scheduled flag matters as well as the channel, since the service can also list entries
  // that are not waiting to fire.
  for (auto& e : LocalNotifications::Current().Entries())
    if (e.channel == channel && e.scheduled)
      days.push_back(std::chrono::duration<double>(e.notification.fireTime - WallClock::Now()).count() / 86400.0);
  std::sort(days.begin(), days.end());
  return days;
}

// A missing key and a value that is not a string both give "", so a wrong event fails the
// comparison in the test instead of throwing here.
std::string Param(const AnalyticsEvent& e, const std::string& key) {
  for (auto& [k, v] : e.params)
    if (k == key && std::holds_alternative<std::string>(v)) return std::get<std::string>(v);
  return "";
}

/// Shows nothing; the test clicks a shown notification's default action through it.
class ClickingPresenter : public NotificationPresenter {
 public:
  explicit ClickingPresenter(std::vector<int>* clicks) : clicks_(clicks) {}
  const char* Name() const override { return "clicking"; }
  std::uint32_t Show(const PresentedNotification&) override { return ++shown_; }
  void Close(std::uint32_t) override {}
  // The exchange empties the test's list while returning it, so a click is reported by one poll
  // and not again by the next.
  std::vector<int> PollClicks() override { return std::exchange(*clicks_, {}); }

 private:
  std::vector<int>* clicks_;
  std::uint32_t shown_ = 0;
};

// The size check returns from this helper before the loop could index past the end of got. The
// tolerance of 1e-4 days is 8.64 seconds, which absorbs rounding to whole seconds.
void ExpectDays(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << i;
}

/// The manager and the controller whose transaction pass it runs, without the rest of the scene.
struct Reminders {
  TestWorld w;
  NewNotificationManager* nm;
  GameManager* gm;
  std::chrono::duration<double> dailyLeft{0};
  Reminders() {
    w.MakePersistentServices();
    Engine::BuildScope scope(w.engine());
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->coinTxt = GameObject::Create("coinTxt")->AddComponent<Text>();
    nm = GameObject::Create("NotificationManager")->AddComponent<NewNotificationManager>();
    nm->dailyTitles = {"d0", "d1", "d2"};
    nm->dailyDescriptions = {"dd0", "dd1", "dd2"};
    nm->transactionTitles = {"t0", "t1"};
    nm->transactionDesc = {"td0"};
    // The lambda reads dailyLeft at the time of the call, so a test can change the remaining time
    // after construction. It captures this, so a Reminders object must stay where it was built.
    nm->dailyRewardTimeLeft = [this] { return dailyLeft; };
    // The direct tests call the manager without stepping a frame, so the channels are registered
    // by hand here.
    NewNotificationManager::RegisterChannels(nm->transactionChannel, nm->dailyRewardsChannel, true);
  }
};

}  // namespace

TEST(NewNotificationManager, TransactionRemindersFallOnTheDaysItsStatusChanges) {
  // Reminders fall when a record is 2, 6, 13 and 15 days old. At 3.5 days the first has passed and
  // the others are 6 - 3.5 = 2.5, 13 - 3.5 = 9.5 and 15 - 3.5 = 11.5 days ahead. At 14 days one is
  // left, and at 16 none.
  struct Case {
    double ageDays;
    std::vector<double> ahead;
  } cases[] = {{3.5, {2.5, 9.5, 11.5}}, {0, {2, 6, 13, 15}}, {16, {}}, {14, {1}}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.ageDays);
    // A new world for each case keeps the reminders and the stored record of the previous age out
    // of the count.
    Reminders r;
    Transaction(0, std::chrono::seconds(static_cast<long>(c.ageDays * 86400)));
    r.nm->CalculateNotifications(0);
    ExpectDays(DaysAhead("transaction_channel00"), c.ahead);
  }
}

TEST(NewNotificationManager, WithoutADateOnlyTheDailyReminderIsScheduled) {
  Reminders r;
  r.dailyLeft = 5h;
  r.nm->CalculateNotifications(3);
  EXPECT_TRUE(DaysAhead("transaction_channel00").empty());
  ExpectDays(DaysAhead("daily_rewards_channel11"), {5.0 / 24});
  // An unreadable date schedules no transaction reminder either; the daily one stays.
  PlayerPrefs::SetString("Date_3", "yesterday");
  EXPECT_THROW(r.nm->CalculateNotifications(3), std::runtime_error);
  // Exactly one daily entry must remain, so the call that throws may neither lose the daily
  // reminder nor leave a second one beside it.
  ExpectDays(DaysAhead("daily_rewards_channel11"), {5.0 / 24});
}

TEST(NewNotificationManager, TheTransactionPassLeavesOnlyTheOldestQualifyingTransactionsReminders) {
  Reminders r;
  // The pass runs from the highest index down, so record 0 is handled last and its reminders
  // replace those made for record 1. Its age of 3.5 days gives the three values expected below.
  Transaction(0, kDay * 3 + 12h);  // older
  Transaction(1, kDay * 1);
  Transaction(2, 30min);  // too fresh: skipped by the pass
  r.gm->CheckTransaction();
  ExpectDays(DaysAhead("transaction_channel00"), {2.5, 9.5, 11.5});
}

TEST(NewNotificationManager, DailyReminderIsRescheduledOnlyWhileARewardIsAhead) {
  Reminders r;
  auto& service = LocalNotifications::Current();
  Transaction(0, kDay);
  r.nm->CalculateNotifications(0);
  const auto pending = service.Entries().size();
  // A one-day-old record has all four reminders ahead, at 1, 5, 12 and 14 days. There is no daily
  // one, because dailyLeft is still zero.
  ASSERT_EQ(pending, 4u);

  // Claimable now: nothing cancelled, nothing added.
  r.nm->CheckDailyRewardsNotifications();
  EXPECT_EQ(service.Entries().size(), pending);

  r.dailyLeft = 90min;
  r.nm->CheckDailyRewardsNotifications();
  // One entry in total means that rescheduling the daily reminder also cleared the four
  // transaction reminders.
  ASSERT_EQ(service.Entries().size(), 1u);
  const auto& daily = service.Entries().front().notification;
  EXPECT_EQ(daily.repeatInterval, std::chrono::seconds(24h));
  EXPECT_EQ(daily.intentData, "daily_rewards_channel11");
  EXPECT_EQ(daily.largeIcon, "icon_2");
  EXPECT_EQ(daily.smallIcon, "icon_0");
  ASSERT_TRUE(daily.color);
  EXPECT_EQ(*daily.color, glm::vec4(0.6f, 0.2f, 0.6f, 1.0f));

  // A claim adds one a day ahead beside the pending one.
  r.nm->DailyRewards(24);
  // The argument counts hours, so 24 lands one day ahead. The earlier 90 minutes are 1.5 / 24 =
  // 0.0625 days, and that entry must survive the claim.
  ExpectDays(DaysAhead("daily_rewards_channel11"), {1.5 / 24, 1});
  EXPECT_EQ(r.w.log().Count("Comment her efor change"), 2);
}

TEST(NewNotificationManager, TitlesAndTextsAreDrawnAmongAllEntries) {
  Reminders r;
  r.dailyLeft = 1h;
  std::set<std::string> titles, texts;
  // Sixty draws make a missed entry very unlikely: with three equally likely titles, the chance
  // that one given title never appears is (2/3)^60, about 3 in 100 billion.
  for (int i = 0; i < 60; ++i) {
    r.nm->SendDailyNotification(1);
    r.nm->SendTransactionNotification(1);
  }
  for (auto& e : LocalNotifications::Current().Entries()) {
    titles.insert(e.notification.title);
    texts.insert(e.notification.text);
  }
  EXPECT_EQ(titles, (std::set<std::string>{"d0", "d1", "d2", "t0", "t1"}));
  // There are two transaction titles but one text, so the text needs an index of its own; reusing
  // title index 1 would run past the end of the texts.
  EXPECT_EQ(texts, (std::set<std::string>{"dd0", "dd1", "dd2", "td0"}));
}

TEST(NewNotificationManager, GameSceneStartHandlesATransactionReminderOpeningOncePerRun) {
  TestWorld w;
  w.MakePersistentServices();
  AdManager_Ovaro::instance->WalletShow = "true";
  auto& service = LocalNotifications::Current();
  // The opening channel is set before the scene loads, because the start of the game scene is what
  // reports it and opens the wallet.
  service.SetOpenedByChannel("transaction_channel00");
  w.LoadScene(1);
  ASSERT_EQ(w.Events("Notification_Open").size(), 1u);
  EXPECT_EQ(Param(w.Events("Notification_Open")[0], "Type"), "Transaction");
  EXPECT_TRUE(GameManager::Instance->walletScreen->activeSelf());
  EXPECT_TRUE(GameManager::Instance->isPopUp);
  w.Frames(1);  // the permission's answer
  EXPECT_TRUE(service.HasUserAuthorizedPermission(LocalNotifications::kPostNotifications));
  const NotificationChannel* channel = service.GetChannel("transaction_channel00");
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->name, "Transaction Status");
  EXPECT_EQ(channel->lockScreenVisibility, LockScreenVisibility::Private);
  EXPECT_TRUE(channel->enableLights && channel->enableVibration && !channel->canShowBadge);
  ASSERT_NE(service.GetChannel("daily_rewards_channel11"), nullptr);

  // The next level loads the scene again: neither the event nor the wallet comes back.
  w.LoadScene(1);
  EXPECT_EQ(w.Events("Notification_Open").size(), 1u);
  EXPECT_FALSE(GameManager::Instance->walletScreen->activeSelf());
}

TEST(NewNotificationManager, ADailyReminderOpeningReportsWithoutTheWallet) {
  TestWorld w;
  w.MakePersistentServices();
  // The wallet is switched on here too, so that its staying closed is due to the daily channel and
  // not to the switch.
  AdManager_Ovaro::instance->WalletShow = "true";
  LocalNotifications::Current().SetOpenedByChannel("daily_rewards_channel11");
  w.LoadScene(1);
  ASSERT_EQ(w.Events("Notification_Open").size(), 1u);
  EXPECT_EQ(Param(w.Events("Notification_Open")[0], "Type"), "Daily Rewards");
  EXPECT_FALSE(GameManager::Instance->walletScreen->activeSelf());
}

TEST(NewNotificationManager, ClickingATransactionReminderWhileTheGameRunsOpensTheWallet) {
  TestWorld w;
  w.MakePersistentServices();
  AdManager_Ovaro::instance->WalletShow = "true";
  std::vector<int> clicks;
  auto& service = LocalNotifications::Current();
  service.SetPresenter(std::make_unique<ClickingPresenter>(&clicks));
  w.LoadScene(1);
  GameManager::Instance->nextGame();  // the scene is loaded again, as after a level
  w.Frames(2);
  // Confirms that the wallet is closed before the click, so the final check can be credited to the
  // click alone.
  ASSERT_FALSE(GameManager::Instance->walletScreen->activeSelf());
  GameManager::Instance->nextGame();
  w.Frames(2);
  // A delay of 0 makes the reminder due at once, and the next frame can present it. Instance is
  // looked up again here because the scene has been reloaded since the start.
  NewNotificationManager::Instance->SendTransactionNotification(0);
  w.Frames(1);
  ASSERT_EQ(service.Entries().size(), 1u);
  // The click carries the id of the service's entry, not the counter that Show returned.
  clicks.push_back(service.Entries().front().id);
  w.Frames(1);
  EXPECT_EQ(Param(w.Events("Notification_Open").at(0), "Type"), "Transaction");
  EXPECT_TRUE(GameManager::Instance->walletScreen->activeSelf());
}

TEST(NewNotificationManager, StartTakesShownRemindersOffTheShadeAndKeepsScheduledOnes) {
  TestWorld w;
  w.MakePersistentServices();
  auto& service = LocalNotifications::Current();
  // Channels and permission are set up before any scene exists, so that a reminder can already be
  // on display when the scene starts.
  NewNotificationManager::RegisterChannels("transaction_channel00", "daily_rewards_channel11", true);
  service.RequestUserPermission(LocalNotifications::kPostNotifications);
  w.Frames(1);
  LocalNotification shown;
  shown.fireTime = WallClock::Now();
  const int shownId = service.SendNotification(shown, "daily_rewards_channel11");
  w.Frames(1);
  // Delivery has to be established first; otherwise the Unknown status after the load would also
  // fit an id that had never been shown.
  ASSERT_EQ(service.CheckScheduledNotificationStatus(shownId), NotificationStatus::Delivered);
  w.LoadScene(1);
  EXPECT_EQ(service.CheckScheduledNotificationStatus(shownId), NotificationStatus::Unknown);
}

TEST(DemoNoti, TestScreenSendsBothRemindersTenSecondsAheadOnItsOwnChannelsAndLeadsBack) {
  TestWorld w;
  w.MakePersistentServices();
  auto& service = LocalNotifications::Current();
  // The demo channels have names of their own, one character longer than the game's, so the two
  // sets of reminders stay apart.
  service.SetOpenedByChannel("transaction_channel000");
  w.LoadScene(2);
  auto& ui = w.engine().GetSystem<UiSystem>();
  auto* demo = GameObject::Find("DemoNoti")->GetComponent<DemoNoti_Ovaro>();
  EXPECT_EQ(demo->Status->text, "Open with transactionChannel");
  ASSERT_NE(service.GetChannel("daily_rewards_channel111"), nullptr);
  EXPECT_FALSE(service.GetChannel("daily_rewards_channel111")->enableLights);

  ASSERT_TRUE(UiSystem::Click(ui.FindButtonByName("SendDailyNotification")));
  ASSERT_TRUE(UiSystem::Click(ui.FindButtonByName("SendTransactionNotification")));
  // Ten seconds are about 0.000116 days. With the 8.64 second tolerance, a fire time between
  // roughly 1.4 and 18.6 seconds ahead passes.
  ExpectDays(DaysAhead("daily_rewards_channel111"), {10.0 / 86400});
  ExpectDays(DaysAhead("transaction_channel000"), {10.0 / 86400});
  // Front and back rely on the service keeping entries in the order they were sent, daily first
  // and transaction second.
  EXPECT_EQ(service.Entries().front().notification.title, "Daily crypto");
  EXPECT_EQ(service.Entries().back().notification.title, "Wallet Transaction Notification");
  EXPECT_EQ(service.Entries().back().notification.intentData, "transaction_channel000");

  ASSERT_TRUE(UiSystem::Click(ui.FindButtonByName("backBtn")));
  w.Frames(2);
  EXPECT_EQ(SceneManager::GetActiveSceneIndex(), 1);
}
