#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "support/StoredPrefs.h"
#include "tools/devbackend/DevBackendProcess.h"

// The game program with the stand-in backend answering ad type "3" (Audience Network, then Yandex) and
// Audience Network filling nothing, so every kind is handed over to Yandex. Level 21 is a hard 10-s
// level: waiting loses it, and the lose screen asks for an interstitial and offers a rewarded skip.
namespace {
class YandexProgram : public testing::Test {
 protected:
  YandexProgram() : folder("yandex_program"), documents(MakeDocuments(folder.path() / "documents")),
                    backend(folder.path(), documents) {
    EXPECT_TRUE(backend.ready());
    EXPECT_TRUE(PlayerPrefs::Open(folder.path()));
    PlayerPrefs::SetInt("GameLevel", 20);
    PlayerPrefs::Close();
  }

  /// The shipped answer documents with ad type "3" and a 5-s pause between interstitials.
  static std::filesystem::path MakeDocuments(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    const std::filesystem::path shipped = std::string(OVARO_SOURCE_DIR) + "/tools/devbackend/documents";
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
      std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
    auto answer = nlohmann::json::parse(ReadWholeFile(dir / "appdata.json"));
    answer["other_settings"]["adtype"] = "3";
    answer["other_settings"]["interTimer"] = "5";
    std::ofstream(dir / "appdata.json") << answer.dump(2);
    return dir;
  }

  /// Runs the script headless; returns the game's log.
  std::string Play(const std::string& script) {
    std::ofstream(folder.path() / "script.txt") << script;
    const std::string cmd = std::string(OVARO_BINARY_DIR) + "/ovaro --headless --seed 5 --run-for 90 --data-dir '" +
                            folder.path().string() + "'" + backend.GameSettings() +
                            " --set loading.reviewPopup=false --set adNetwork.audience.interstitial.fill=never" +
                            " --set adNetwork.audience.rewarded.fill=never --set adNetwork.audience.banner.fill=never" +
                            " --script '" + (folder.path() / "script.txt").string() + "' > '" +
                            (folder.path() / "run.out").string() + "' 2>&1";
    code = std::system(cmd.c_str());
    return ReadWholeFile(folder.path() / "logs" / "ovaro.log");
  }
  static int Count(const std::string& log, const std::string& text) {
    int n = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }

  TempFolder folder;
  std::filesystem::path documents;
  DevBackendProcess backend;
  int code = -1;
};
}  // namespace

TEST_F(YandexProgram, ServesEveryKindAfterAudienceNetworkAndShowsAnAppOpenAdOnReturn) {
  // Loading ends on the Yandex app-open ad; the lose screen's interstitial and the skip's rewarded ad come
  // from Yandex; leaving the game and coming back shows the next app-open ad.
  const std::string log = Play(
      "wait 25\n"        // loading and the app-open ad
      "click closeDailyBtn\n"
      "wait 15\n"        // the level's 10 s and the lose screen's delay
      "wait 5\n"         // the interstitial of the lose screen runs its course
      "click skipBtn\n"
      "wait 10\n"        // the rewarded ad, then the next level
      "app background\n"
      "wait 1\n"
      "app foreground\n"
      "wait 5\n");
  ASSERT_EQ(code, 0) << ReadWholeFile(folder.path() / "run.out");
  EXPECT_GE(Count(log, "AppOpenAd is requested"), 2) << "a new one loads after each dismissal";
  EXPECT_GE(Count(log, "Interstitial is requested"), 1) << "Audience Network handed the interstitial over";
  EXPECT_GE(Count(log, "Rewarded Ad is requested"), 1) << "Audience Network handed the rewarded ad over";
  EXPECT_EQ(Count(log, "HandleRewarded event received: amout = "), 1);
  EXPECT_EQ(StoredInt(folder.path(), "GameLevel"), 21) << "the skip was paid";
  EXPECT_GE(Count(log, "Banner is requested"), 1) << "the Audience Network banner failed";
  // Shown: the app-open ad at the end of loading, the interstitial, the rewarded ad, the app-open on return.
  EXPECT_GE(Count(log, "HandleAdShown event received"), 4) << log;
  const auto returned = log.find("yandex app state foreground");
  ASSERT_NE(returned, std::string::npos);
  EXPECT_NE(log.find("HandleAdShown event received", returned), std::string::npos) << "an app-open ad on return";
}
