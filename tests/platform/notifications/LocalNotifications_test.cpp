/*
 * Drives LocalNotifications through whole game runs: a GameRun pairs a service with a recording
 * presenter, the test moves WallClock forward, and EarlyFrame is the step at which permission
 * answers, due notifications and clicks take effect. What the service shows or closes lands in a
 * ShadeRecord that the test reads. Restarts are played by ending one GameRun and making another in
 * the same TestWorld, so the second knows just what the store file kept. Further tests plant
 * damaged or out-of-range stores before the service starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Settings.h"
#include "platform/notifications/LocalNotifications.h"
#include "support/TestWorld.h"

using namespace std::chrono_literals;

namespace {

/// Records what would reach the shade; a test can click a shown notification's default action.
struct ShadeRecord {
  std::vector<PresentedNotification> shown;
  std::vector<std::uint32_t> closed;
  std::vector<int> clicks;
};

// Holds the record by shared pointer because SetPresenter takes ownership of the presenter, while
// the test still has to read what was shown and add clicks.
class RecordingPresenter : public NotificationPresenter {
 public:
  explicit RecordingPresenter(std::shared_ptr<ShadeRecord> r) : r_(std::move(r)) {}
  const char* Name() const override { return "recording"; }
  std::uint32_t Show(const PresentedNotification& n) override {
    r_->shown.push_back(n);
    // The push comes first, so the first notification gets 101. Shade ids thus differ from the
    // small ids the service hands out, and a mix-up of the two would show in the closed list.
    return static_cast<std::uint32_t>(100 + r_->shown.size());
  }
  void Close(std::uint32_t id) override { r_->closed.push_back(id); }
  // Leaves the list empty behind it, so a click is reported once and not again at the next poll.
  std::vector<int> PollClicks() override { return std::exchange(r_->clicks, {}); }

 private:
  std::shared_ptr<ShadeRecord> r_;
};

LocalNotification At(std::chrono::seconds ahead, const std::string& title = "t") {
  LocalNotification n;
  n.title = title;
  n.text = "body";
  n.largeIcon = "icon_1";
  // Measured from WallClock, which the tests advance, so no test waits in real time. With 0s ahead
  // the notification is due at the next EarlyFrame.
  n.fireTime = WallClock::Now() + ahead;
  return n;
}

/// A service as one run of the game sees it, with the permission given and one channel registered.
struct GameRun {
  std::shared_ptr<ShadeRecord> shade = std::make_shared<ShadeRecord>();
  LocalNotifications service;
  // Pass false for a restart, or for a test that makes its own request: channels and permission
  // then come from the store alone, or stay unset.
  explicit GameRun(bool firstRun = true) {
    service.SetPresenter(std::make_unique<RecordingPresenter>(shade));
    if (firstRun) {
      service.RegisterChannel({.id = "ch", .name = "Channel"});
      service.RequestUserPermission(LocalNotifications::kPostNotifications);
      // The answer to the request arrives with this frame; until then the permission still counts
      // as not requested.
      service.EarlyFrame();
    }
  }
};

}  // namespace

TEST(LocalNotifications, ScheduledThenShownWhenDueThenCancelledOffTheShade) {
  TestWorld w;
  GameRun run;
  auto& s = run.service;
  const int id = s.SendNotification(At(60s, "soon"), "ch");
  const int later = s.SendNotification(At(3600s, "later"), "ch");
  EXPECT_EQ(s.CheckScheduledNotificationStatus(id), NotificationStatus::Scheduled);
  EXPECT_EQ(s.CheckScheduledNotificationStatus(999), NotificationStatus::Unknown);

  s.EarlyFrame();
  EXPECT_TRUE(run.shade->shown.empty());
  WallClock::Advance(60s);
  s.EarlyFrame();
  ASSERT_EQ(run.shade->shown.size(), 1u);
  EXPECT_EQ(run.shade->shown[0].title, "soon");
  EXPECT_EQ(run.shade->shown[0].channelName, "Channel");
  EXPECT_EQ(s.CheckScheduledNotificationStatus(id), NotificationStatus::Delivered);

  // Removing what is shown keeps what is still ahead.
  s.CancelAllDisplayedNotifications();
  // 101 is the id that Show returned, not the one SendNotification gave.
  EXPECT_EQ(run.shade->closed, std::vector<std::uint32_t>{101});
  EXPECT_EQ(s.CheckScheduledNotificationStatus(id), NotificationStatus::Unknown);
  EXPECT_EQ(s.CheckScheduledNotificationStatus(later), NotificationStatus::Scheduled);

  // Just a notification still ahead can be replaced: the first call finds one waiting, while the
  // second names one that the cancelling above has already forgotten.
  EXPECT_TRUE(s.UpdateScheduledNotification(later, At(3600s, "replaced"), "ch"));
  EXPECT_FALSE(s.UpdateScheduledNotification(id, At(10s), "ch"));
  s.CancelNotification(later);
  EXPECT_EQ(s.CheckScheduledNotificationStatus(later), NotificationStatus::Unknown);
  // Two hours go well past the replaced one's 3600 seconds, so it would show here if the cancel
  // had missed it.
  WallClock::Advance(7200s);
  s.EarlyFrame();
  EXPECT_EQ(run.shade->shown.size(), 1u);

  // A channel nobody registered takes nothing.
  EXPECT_EQ(s.SendNotification(At(1s), "nope"), 0);
  EXPECT_TRUE(w.log().Contains("channel \"nope\" is not registered", LogLevel::Error));
}

TEST(LocalNotifications, CancelAllTakesScheduledAndShownAlike) {
  TestWorld w;
  GameRun run;
  auto& s = run.service;
  // Due at once and delivered by the frame before the second is sent, so the cancel meets one
  // notification in each state.
  const int shown = s.SendNotification(At(0s), "ch");
  s.EarlyFrame();
  const int ahead = s.SendNotification(At(100s), "ch");
  s.CancelAllNotifications();
  EXPECT_EQ(run.shade->closed.size(), 1u);
  EXPECT_EQ(s.CheckScheduledNotificationStatus(shown), NotificationStatus::Unknown);
  EXPECT_EQ(s.CheckScheduledNotificationStatus(ahead), NotificationStatus::Unknown);
  EXPECT_TRUE(s.Entries().empty());
}

TEST(LocalNotifications, KeptInTheDataFolderAndShownAtTheNextStartWhenDueMeanwhile) {
  TestWorld w;
  int due, ahead, daily;
  {
    // The block ends this service before the second one starts, leaving the store as the one link
    // between them.
    GameRun first;
    due = first.service.SendNotification(At(3600s, "while closed"), "ch");
    ahead = first.service.SendNotification(At(86400s * 3), "ch");
    LocalNotification repeating = At(1800s, "daily");
    repeating.repeatInterval = 24h;
    daily = first.service.SendNotification(repeating, "ch");
  }
  EXPECT_TRUE(std::filesystem::exists(LocalNotifications::StorePath()));

  // Two days and an hour later the game starts again: each missed one shows once, the repeating one
  // is next due at its first time still ahead.
  WallClock::Advance(86400s * 2 + 3600s);
  GameRun second(false);
  auto& s = second.service;
  // Loading shows nothing by itself: an overdue notification stays scheduled until the first
  // EarlyFrame.
  EXPECT_EQ(s.CheckScheduledNotificationStatus(due), NotificationStatus::Scheduled);
  // This run registered no channel, so finding it proves that channels are stored too.
  EXPECT_NE(s.GetChannel("ch"), nullptr);
  s.EarlyFrame();
  // The daily one was due at 0.5, 24.5 and 48.5 hours and it is now hour 49, so three missed times
  // become one showing.
  ASSERT_EQ(second.shade->shown.size(), 2u);
  EXPECT_EQ(second.shade->shown[0].title, "while closed");
  EXPECT_EQ(second.shade->shown[1].title, "daily");
  EXPECT_EQ(s.CheckScheduledNotificationStatus(due), NotificationStatus::Delivered);
  EXPECT_EQ(s.CheckScheduledNotificationStatus(ahead), NotificationStatus::Scheduled);
  EXPECT_EQ(s.CheckScheduledNotificationStatus(daily), NotificationStatus::Scheduled);
  auto kept = std::find_if(s.Entries().begin(), s.Entries().end(), [&](auto& e) { return e.id == daily; });
  ASSERT_NE(kept, s.Entries().end());
  // The next time on the daily grid is hour 72.5, which is 23.5 hours after hour 49. Counting a
  // full day from the late showing would give 24 hours instead.
  EXPECT_EQ(kept->notification.fireTime - WallClock::Now(), 24h - 1800s);
  // New ids never reuse a kept one.
  EXPECT_GT(s.SendNotification(At(1s), "ch"), daily);
}

TEST(LocalNotifications, PermissionAnswerComesAFrameLaterAndIsKept) {
  TestWorld w;
  Settings::Current().Set("notifications.permissionAnswer", "denied");
  {
    // The default run would register, ask and take the answer inside its constructor, before the
    // state between request and answer could be checked.
    GameRun run(false);
    auto& s = run.service;
    s.RegisterChannel({.id = "ch", .name = "Channel"});
    EXPECT_FALSE(s.HasUserAuthorizedPermission(LocalNotifications::kPostNotifications));
    s.RequestUserPermission(LocalNotifications::kPostNotifications);
    EXPECT_EQ(s.PermissionState(), PermissionStatus::NotRequested);
    // Sent before the answer is in but due in the same frame, so it also shows that the refusal
    // already applies to what that frame delivers.
    const int id = s.SendNotification(At(0s), "ch");
    s.EarlyFrame();
    EXPECT_EQ(s.PermissionState(), PermissionStatus::Denied);
    // Refused: still scheduled and delivered, but the shade shows nothing.
    EXPECT_TRUE(run.shade->shown.empty());
    EXPECT_EQ(s.CheckScheduledNotificationStatus(id), NotificationStatus::Delivered);
  }
  // Makes no request of its own, so the refusal must have been read from the store.
  GameRun again(false);
  EXPECT_EQ(again.service.PermissionState(), PermissionStatus::Denied);
}

TEST(LocalNotifications, OpeningNotificationFromTheOptionOrAClick) {
  TestWorld w;
  GameRun run;
  auto& s = run.service;
  s.RegisterChannel({.id = "other", .name = "Other"});
  LocalNotification n = At(0s);
  n.intentData = "payload";
  const int older = s.SendNotification(n, "ch");
  const int newer = s.SendNotification(n, "ch");
  // The latest notification of all is on another channel, so opening by "ch" has to look at the
  // channel and then take the newer of its two.
  s.SendNotification(At(0s), "other");
  s.EarlyFrame();

  EXPECT_FALSE(s.GetLastNotificationIntent());
  s.SetOpenedByChannel("ch");
  ASSERT_TRUE(s.GetLastNotificationIntent());
  EXPECT_EQ(s.GetLastNotificationIntent()->id, newer);
  EXPECT_EQ(s.GetLastNotificationIntent()->intentData, "payload");
  s.SetOpenedByChannel("never_shown");
  // A channel with nothing shown still counts as an opening, with id 0 standing for no known
  // notification.
  EXPECT_EQ(s.GetLastNotificationIntent()->id, 0);
  EXPECT_EQ(s.GetLastNotificationIntent()->channel, "never_shown");

  std::vector<std::string> opened;
  s.AddOpenedHandler([&](const OpenedNotification& o) { opened.push_back(o.channel); });
  // Clicks carry the service's ids, unlike Close, which takes the shade's. 12345 belongs to no
  // notification, so the handler must hear one opening, not two.
  run.shade->clicks = {older, 12345};
  s.EarlyFrame();
  EXPECT_EQ(opened, std::vector<std::string>{"ch"});
  EXPECT_EQ(s.GetLastNotificationIntent()->id, older);
}

TEST(LocalNotifications, AStoreThatCannotBeReadIsSetAsideOnceWithOneWarning) {
  namespace fs = std::filesystem;
  // Each case writes its own kind of damage at the store's path before a service starts there.
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
  } cases[] = {
      {"not JSON", [](const fs::path& p) { std::ofstream(p) << "{ not json"; }},
       {"nested a million deep",
       [](const fs::path& p) { std::ofstream(p) << std::string(1000000, '[') << std::string(1000000, ']'); }},
      {"larger than any store",
       [](const fs::path& p) { std::ofstream(p) << "{\"pad\": \"" << std::string(5u << 20, 'x') << "\"}"; }},
      {"a field of another type", [](const fs::path& p) { std::ofstream(p) << R"({"permission": "yes"})"; }},
      {"a list, not an object", [](const fs::path& p) { std::ofstream(p) << "[1, 2]"; }},
      {"a folder", [](const fs::path& p) { fs::create_directories(p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld w;
    const fs::path store = LocalNotifications::StorePath();
    // The folder has to exist before planting, because an ofstream creates no directories and
    // would fail without a word.
    fs::create_directories(store.parent_path());
    c.plant(store);
    {
      GameRun run(false);
      EXPECT_TRUE(run.service.Entries().empty());
      run.service.RegisterChannel({.id = "ch"});
      // Numbering starts at 1 again since nothing of the bad store was taken over, and sending
      // works straight away, which gives the next run a store to read.
      EXPECT_EQ(run.service.SendNotification(At(1s), "ch"), 1);
    }
    // Counts over the whole log, which runs on through both starts, so a count that is still 1
    // after the second means that start added no warning.
    auto warnings = [&] {
      int n = 0;
      for (const auto& line : w.log().lines()) n += line.text.find("notifications: cannot read") != std::string::npos;
      return n;
    };
    EXPECT_EQ(warnings(), 1);
    EXPECT_TRUE(w.log().Contains("set aside as " + store.string() + ".unreadable", LogLevel::Warning));
    EXPECT_TRUE(fs::exists(store.string() + ".unreadable"));
    // The next start reads the store the last run wrote, and warns of nothing.
    GameRun next(false);
    EXPECT_EQ(next.service.Entries().size(), 1u);
    EXPECT_EQ(warnings(), 1);
  }
}

TEST(NotificationIcons, TheThreeAppIconsAreDrawnAndOthersAreNot) {
  // A drawn icon is a square with four values a pixel; a name without a drawing gives an empty
  // buffer rather than an error.
  for (const char* name : {"icon_0", "icon_1", "icon_2"})
    EXPECT_EQ(NotificationIconPixels(name).size(), std::size_t(kNotificationIconSize * kNotificationIconSize * 4)) << name;
  EXPECT_TRUE(NotificationIconPixels("icon_9").empty());
}

TEST(LocalNotifications, StoredTimesAndIdsOutOfRangeAreDroppedAndIdsNeverOverflow) {
  TestWorld w;
  // The store keeps whole seconds, so the fraction is dropped before times are written into it.
  const long long now = std::chrono::floor<std::chrono::seconds>(WallClock::Now()).time_since_epoch().count();
  // The fire time is passed as text so that values no integer could hold, such as 1e300, can be
  // written as they stand.
  auto entry = [](long long id, const std::string& fire, const std::string& extra = "") {
    return "{\"id\": " + std::to_string(id) + ", \"channel\": \"ch\", \"title\": \"t" + std::to_string(id) +
           "\", \"fireTime\": " + fire + ", \"scheduled\": true" + extra + "}";
  };
  const std::string doc = "{\"nextId\": 2147483647, \"permission\": 1, \"channels\": [{\"id\": \"ch\"}], "
                          "\"notifications\": [" +
                          entry(1, "99999999999999") + ", " + entry(2, "1e300") + ", " + entry(3, "-5") + ", " +
                          entry(2147483647, std::to_string(now + 60)) + ", " +
                          // a daily reminder stored in 1970 with a one-second repeat: caught up in one step
                          entry(4, "0", ", \"repeatSeconds\": 1") + ", " +
                          entry(5, std::to_string(now + 60), ", \"repeatSeconds\": 1e300") + ", " +
                          entry(2147483646, std::to_string(now + 60)) + "]}";
  std::filesystem::create_directories(std::filesystem::path(LocalNotifications::StorePath()).parent_path());
  std::ofstream(LocalNotifications::StorePath()) << doc;

  GameRun run(false);
  auto& s = run.service;
  std::vector<int> ids;
  for (auto& e : s.Entries()) ids.push_back(e.id);
  // Entries 1, 2 and 3 go for their fire times and 2147483647 for its id. Entry 5 stays and loses
  // just its repeat, so one bad field does not always cost the whole reminder.
  EXPECT_EQ(ids, (std::vector<int>{4, 5, 2147483646}));
  for (const char* field : {"fireTime", "id", "repeatSeconds"})
    EXPECT_TRUE(w.log().Contains(std::string("notifications: a stored reminder's ") + field, LogLevel::Warning))
        << field;
  EXPECT_FALSE(s.Entries()[1].notification.repeatInterval.has_value());

  s.EarlyFrame();  // the 1970 reminder shows once and is next due within a second
  // Entry 4 keeps its place after firing because it repeats. Its next time must lie after now and
  // at most one interval ahead.
  EXPECT_GT(s.Entries()[0].notification.fireTime, WallClock::Now());
  EXPECT_LE(s.Entries()[0].notification.fireTime, WallClock::Now() + 1s);

  // The stored ids reached the last one: new ones are the lowest free ids, never past the end.
  EXPECT_EQ(s.SendNotification(At(60s), "ch"), 1);
  EXPECT_EQ(s.SendNotification(At(60s), "ch"), 2);
  EXPECT_EQ(s.SendNotification(At(60s), "ch"), 3);
  // 1, 2 and 3 were free because their entries were dropped; 4 and 5 are still held, so the search
  // steps over them to 6.
  EXPECT_EQ(s.SendNotification(At(60s), "ch"), 6);
}
