#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sstream>

#include "StartupWorld.h"
#include "game/config/GetData_Ovaro.h"
#include "game/shell/LoadingScene_Ovaro.h"
#include "scenes/Scenes.h"

namespace {
const std::string kConfigPath = "/Udrel/kwandri/data.json";
const std::string kGeoPath = "/json/";
const std::string kReportPath = "/api/auth/userDownload";

std::vector<nlohmann::json> Reports(const DevBackendProcess& backend) {
  std::vector<nlohmann::json> out;
  std::istringstream lines(ReadWholeFile(backend.folder() / "reports.jsonl"));
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) out.push_back(nlohmann::json::parse(line));
  return out;
}

int ConfigErrors(RecordingLogSink& log) {
  int n = 0;
  for (const auto& line : log.lines()) n += line.level == LogLevel::Error && line.text.find("config:") != std::string::npos;
  return n;
}

std::string Port(int port) { return std::to_string(port); }

/// The whole loading scene, in this process, against one devbackend shared by the suite.
class StartupTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder("startup_backend");
    backend_ = new DevBackendProcess(folder_->path());
  }
  static void TearDownTestSuite() {
    delete backend_;
    delete folder_;
  }
  void SetUp() override {
    ASSERT_TRUE(backend_->ready());
    WebRequestManager::Current().Configure({backend_->caFile(), 5});
    Settings& s = Settings::Current();
    s.Set("config.host", "https://localhost:" + Port(backend_->configPort()));
    s.Set("geolocation.host", "https://localhost:" + Port(backend_->configPort()));
    s.Set("backend.port", backend_->backendPort());
    s.Set("loading.reviewPopup", std::string("false"));
    RegisterGameScenes(world.engine());
  }
  void TearDown() override {
    for (const auto& p : {kConfigPath, kGeoPath, kReportPath}) backend_->Control(p, "normal");
  }
  void Start() { world.engine().LoadSceneNow(0); }
  bool LoadsGame(double wallSeconds = 30) {
    return world.RunUntil([&] { return world.engine().activeSceneIndex() == 1; }, wallSeconds);
  }
  /// Runs until the log has `fragment` at error level.
  bool UntilError(const std::string& fragment, double wallSeconds = 20) {
    return world.RunUntil([&] { return world.log().Contains(fragment, LogLevel::Error); }, wallSeconds);
  }

  StartupWorld world;
  static TempFolder* folder_;
  static DevBackendProcess* backend_;
};
TempFolder* StartupTest::folder_ = nullptr;
DevBackendProcess* StartupTest::backend_ = nullptr;
}  // namespace

TEST_F(StartupTest, LoadingSceneReachesTheGameSceneWithTheBackendsSwitches) {
  Start();
  ASSERT_TRUE(LoadsGame());
  auto& ads = *AdManager_Ovaro::instance;
  EXPECT_EQ(ads.showaAd, "true");
  EXPECT_EQ(ads.PreLoad, "true");
  EXPECT_EQ(ads.Adtype, "1");
  EXPECT_EQ(ads.appopenshow, "true");
  EXPECT_EQ(ads.WalletShow, "true");
  EXPECT_EQ(ads.Winfailads, "true");
  EXPECT_EQ(ads.Wingetbutton, "true");
  EXPECT_FLOAT_EQ(ads.intervalTime, 30.0f);
  // The configuration record is still there for the game scene's no-ads button.
  ASSERT_TRUE(GetData_Ovaro::Instance);
  EXPECT_EQ(GetData_Ovaro::Instance->jsnData.No_Ads_URL, "https://ovaro.example/no-ads");
  EXPECT_EQ(GetData_Ovaro::Instance->jsnData.qureka.size(), 1u);
  EXPECT_EQ(PlayerPrefs::GetString("currencySymbol"), "Rs");
  EXPECT_EQ(ConfigErrors(world.log()), 0);
}

struct FailureCase {
  std::string mode, reason;
  bool window = false;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.mode; }

class BackendFailureTest : public StartupTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(BackendFailureTest, KeepsTheSwitchesAndLogsOneReason) {
  backend_->Control(kReportPath, GetParam().mode);
  Start();
  ASSERT_TRUE(UntilError(GetParam().reason));
  world.Run(1.0);
  EXPECT_EQ(ConfigErrors(world.log()), 1);
  EXPECT_EQ(LoadingScene_Ovaro::instash->PreLoad, "");
  EXPECT_EQ(AdManager_Ovaro::instance->showaAd, "");
  EXPECT_EQ(AdManager_Ovaro::instance->Adtype, "");
  EXPECT_EQ(world.engine().activeSceneIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, BackendFailureTest,
                         testing::Values(FailureCase{"status500", "no \"AppData\""},
                                         FailureCase{"garbage", "not usable"}, FailureCase{"close", "not usable"}));

TEST_F(StartupTest, ALateBackendAnswerIsStillApplied) {
  backend_->Control(kReportPath, "late", 1500);
  Start();
  ASSERT_TRUE(LoadsGame());
  EXPECT_EQ(AdManager_Ovaro::instance->Adtype, "1");
}

TEST_F(StartupTest, AWrongBackendKeyFailsAtTheDecryption) {
  Settings::Current().Set("backend.aesKey", std::string("abcdefghijklmnopqrstuvwxyzabcdef"));
  Start();
  ASSERT_TRUE(UntilError("install report answer"));
  EXPECT_EQ(ConfigErrors(world.log()), 1);
  EXPECT_EQ(AdManager_Ovaro::instance->showaAd, "");
}

class ConfigurationFailureTest : public StartupTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(ConfigurationFailureTest, KeepsTheRecordAndOnlyAConnectionErrorOpensTheWindow) {
  backend_->Control(kConfigPath, GetParam().mode);
  Start();
  ASSERT_TRUE(UntilError(GetParam().reason));
  EXPECT_EQ(ConfigErrors(world.log()), 1);
  EXPECT_EQ(GetData_Ovaro::Instance->jsnData.No_Ads_URL, "");
  EXPECT_EQ(GetData_Ovaro::Instance->isPopup, GetParam().window);
  EXPECT_EQ(world.Events("PopUp_Open"), GetParam().window ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, ConfigurationFailureTest,
                         testing::Values(FailureCase{"status500", "served with HTTP", false},
                                         FailureCase{"garbage", "configuration document", false},
                                         FailureCase{"close", "configuration download failed", true}));

TEST_F(StartupTest, AFailingLookupIsRetriedUntilItAnswersAndThenReported) {
  backend_->Control(kGeoPath, "status500");
  std::size_t before = Reports(*backend_).size();
  Start();
  world.RunUntil([] { return false; }, 0.3);
  EXPECT_EQ(Reports(*backend_).size(), before);
  backend_->Control(kGeoPath, "normal");
  ASSERT_TRUE(LoadsGame());
  auto reports = Reports(*backend_);
  ASSERT_EQ(reports.size(), before + 1);
  EXPECT_EQ(reports.back()["countryCode"], "IN");
  EXPECT_EQ(reports.back()["lat"], "28.6139");
}

TEST(StartupProgram, HeadlessRunsReachTheGameSceneAndReportRetentionOnTheSecondRun) {
  TempFolder backendData("startup_program_backend");
  TempFolder gameData("startup_program_game");
  DevBackendProcess backend(backendData.path());
  ASSERT_TRUE(backend.ready());
  // Headless frames outrun the wall clock (30 s of frames take well under a second), so the run is given
  // room for a slow TLS handshake on a busy machine; the loading scene itself waits for the answer.
  std::string command = std::string(OVARO_BINARY_DIR) + "/ovaro --headless --run-for 60 --data-dir '" +
                        gameData.path().string() + "' --set 'net.caFile=" + backend.caFile().string() + "'" +
                        backend.GameSettings() + " --set loading.reviewPopup=false > '" + (gameData.path() / "out.txt").string() + "' 2>&1";
  for (const char* retention : {"False", "True"}) {
    SCOPED_TRACE(retention);
    std::filesystem::remove(gameData.path() / "logs" / "ovaro.log");
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadWholeFile(gameData.path() / "out.txt");
    std::string log = ReadWholeFile(gameData.path() / "logs" / "ovaro.log");
    EXPECT_NE(log.find("scene: loaded Game"), std::string::npos) << log;
    EXPECT_EQ(log.find("task: config:"), std::string::npos) << log;
    auto reports = Reports(backend);
    ASSERT_EQ(reports.size(), retention == std::string("False") ? 1u : 2u);
    EXPECT_EQ(reports.back()["retention"], retention);
    EXPECT_EQ(reports.back()["installerinfo"], "False");
    EXPECT_EQ(reports.back()["installerurl"], "dddd");
  }
}
