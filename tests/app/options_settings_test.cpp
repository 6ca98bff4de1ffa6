/*
 * Calls the option parser, the settings loader and checker and the script parser and runner
 * directly, inside the test process. Parser tests feed tables of bad input and look for the
 * offending option, key or line in the message, because that text is what the player gets to act
 * on. Runner tests parse a script, hand the steps and a fake ScriptActions to the engine's
 * ScriptRunner, then advance the engine by seconds or frames and read what the fake recorded. The
 * fakes build on one another: a plain one that refuses its second click, one that records calls,
 * and one that also answers which objects are present. Time::timeScale is static and shared by the
 * tests, so one that stops game time has to set it back to 1.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/Options.h"
#include "app/Script.h"
#include "app/SettingsCheck.h"
#include "engine/core/Settings.h"

namespace fs = std::filesystem;

namespace {

// Number parsing has to refuse more than leftover text: inf, nan and infinity are spellings the
// standard conversions accept as numbers, yet a run length or a screenshot moment cannot be one.
TEST(Options, BadOptionsNameTheOption) {
  struct Case {
    std::vector<std::string> args;
    // Text the message must contain; an error that names another option fails the case.
    std::string mentions;
  } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--run-for"}, "--run-for"},
      {{"--run-for", "soon"}, "--run-for"},
      {{"--seed", "-3"}, "--seed"},
      {{"--set", "novalue"}, "--set"},
      {{"--data-dir"}, "--data-dir"},
      {{"--run-for", "inf"}, "--run-for"},
      {{"--run-for", "nan"}, "--run-for"},
      {{"--screenshot-at", "infinity"}, "--screenshot-at"},
  };
  for (auto& c : cases) {
    Options o;
    auto err = ParseOptions(c.args, o);
    ASSERT_TRUE(err) << c.args[0];
    EXPECT_NE(err->message.find(c.mentions), std::string::npos) << err->message;
    // The message has to stay on one line, so the parser may not append the usage text to it.
    EXPECT_EQ(err->message.find('\n'), std::string::npos);
  }
  Options o;
  // ParseOptions returns the error, so an empty result is success. The values behind runFor and
  // seed are optionals, and reading them below relies on the parser having filled them.
  EXPECT_FALSE(ParseOptions({"--headless", "--run-for", "2.5", "--seed", "7", "--set", "a=b", "--set", "c=d"}, o));
  EXPECT_TRUE(o.headless);
  EXPECT_DOUBLE_EQ(*o.runFor, 2.5);
  EXPECT_EQ(*o.seed, 7u);
  EXPECT_EQ(o.sets.size(), 2u);
}

TEST(Options, ScreenshotOptionsThatCannotBeDoneAreRefused) {
  // The parent folder does not exist, so the file could not be created there; the refusal has to
  // come while parsing, before a run is spent on a picture that cannot be saved.
  const std::string missing = (fs::temp_directory_path() / "ovaro-no-such-folder" / "shot.png").string();
  struct Case {
    std::vector<std::string> args;
    // A phrase from the reason, not just the option's name, since several cases share --screenshot
    // and differ only in why they are refused.
    std::string mentions;
  } cases[] = {
      {{"--screenshot-at", "3"}, "needs --screenshot"},
      {{"--screenshot", "s.png", "--screenshot-at", "8", "--run-for", "5"}, "after --run-for"},
      {{"--screenshot", "s.png", "--run-for", "0.5"}, "after --run-for"},  // the default moment is 1 s
      {{"--screenshot", missing}, "cannot write"},
      {{"--screenshot", fs::temp_directory_path().string()}, "is a folder"},
      {{"--headless", "--screenshot", "s.png"}, "--headless"},
  };
  for (auto& c : cases) {
    Options o;
    auto err = ParseOptions(c.args, o);
    ASSERT_TRUE(err) << c.mentions;
    EXPECT_NE(err->message.find(c.mentions), std::string::npos) << err->message;
  }
  Options o;
  // Equal moments are allowed: a picture at 5 s in a run of 5 s passes, while 8 s in a run of 5 s
  // is refused above.
  EXPECT_FALSE(ParseOptions({"--screenshot", "s.png", "--screenshot-at", "5", "--run-for", "5"}, o));
}

TEST(Options, HelpHasALineForEveryOption) {
  const std::string usage = UsageText();
  for (const char* option : {"--headless", "--data-dir", "--settings", "--set", "--run-for", "--seed", "--script",
                             "--screenshot", "--screenshot-at", "--opened-by-notification", "--help"}) {
    // The line break and two spaces pin the option to the start of its own line, so a mention
    // inside another option's description does not count. The space after it keeps --set from
    // being satisfied by --settings, and --screenshot by --screenshot-at.
    const std::string line = std::string("\n  ") + option + " ";
    EXPECT_NE(usage.find(line), std::string::npos) << option;
  }
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart. Tests within one process
    // run in turn and reuse the name, which works because TearDown removes the folder after each.
    dir = fs::temp_directory_path() / ("ovaro-settings-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Write(const std::string& name, const std::string& text) {
    auto p = dir / name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the path is handed out. Writing the same name again replaces the old text.
    std::ofstream(p) << text;
    return p.string();
  }
  fs::path dir;
};

// Later sources win, key by key: the time-out goes from 30 to 10 with the user file and to 5 with
// Set. The ratio, 0.5 by default, also shows that a whole number in the file is accepted where the
// default has a fraction.
TEST_F(SettingsTest, UserFileThenSetOverrideTheDefaults) {
  auto defaults = Write("d.json", R"({"net": {"caFile": "ca.pem", "timeoutSeconds": 30}, "ratio": 0.5})");
  auto user = Write("u.json", R"({"net": {"timeoutSeconds": 10}, "ratio": 2})");
  Settings s = Settings::LoadDefaults(defaults);
  s.MergeFile(user);
  EXPECT_EQ(s.GetInt("net.timeoutSeconds"), 10);
  EXPECT_DOUBLE_EQ(s.GetDouble("ratio"), 2.0);
  s.Set("net.timeoutSeconds=5");
  s.Set("net.caFile=other.pem");
  EXPECT_EQ(s.GetInt("net.timeoutSeconds"), 5);
  EXPECT_EQ(s.GetString("net.caFile"), "other.pem");
  EXPECT_EQ(s.GetString("net.caFile"), "other.pem");
  s.MergeFile((dir / "missing.json").string());  // no user file is fine
}

// The type of the loaded default matters: here the time-out is the whole number 30, so 1.5 and the
// text "30" are refused, whereas 0.25 is accepted against the shipped settings further down. The
// two huge values lie outside a 32-bit int, which ends at 2147483647 and -2147483648, and must be
// refused rather than wrapped.
TEST_F(SettingsTest, UnknownKeysAndWrongTypesNameTheKey) {
  auto defaults = Write("d.json", R"({"net": {"timeoutSeconds": 30, "caFile": "x"}})");
  struct Case {
    std::string user;      // a user file, or
    std::string assignment;  // a --set
    std::string mentions;
  } cases[] = {
      {R"({"net": {"proxy": "x"}})", "", "net.proxy"},
      {R"({"net": {"timeoutSeconds": "30"}})", "", "net.timeoutSeconds"},
      {R"({"net": 3})", "", "net"},
      {"not json", "", "not valid JSON"},
      {"", "net.timeoutSeconds=1.5", "net.timeoutSeconds"},
      {"", "net.nothing=1", "net.nothing"},
      {"", "net=1", "net"},
      {"", "net.timeoutSeconds=5000000000", "net.timeoutSeconds"},
      {R"({"net": {"timeoutSeconds": -3000000000}})", "", "net.timeoutSeconds"},
  };
  for (auto& c : cases) {
    // Loaded afresh for each case, so nothing merged by one case can affect the next.
    Settings s = Settings::LoadDefaults(defaults);
    try {
      // Each case fills either user or assignment, so one of these two lines has to throw.
      if (!c.user.empty()) s.MergeFile(Write("u.json", c.user));
      if (!c.assignment.empty()) s.Set(c.assignment);
      // Reached only when nothing was thrown. ADD_FAILURE does not leave the test, so the
      // remaining cases still run; an exception of another type would escape the catch and fail
      // the test.
      ADD_FAILURE() << "accepted " << c.user << c.assignment;
    } catch (const SettingsError& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
}

TEST(Script, ParsesStepsAndNamesTheLineOfABadOne) {
  std::optional<ScriptError> err;
  auto steps = ParseScript("# play\nwait 1.5\nclick \"Claim\"\npress Pin_1\npress 10 20\nkey space\n", "s.txt", err);
  ASSERT_FALSE(err);
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(steps[1].target, "Claim");
  EXPECT_EQ(steps[2].kind, ScriptStep::Kind::Press);
  EXPECT_EQ(steps[3].kind, ScriptStep::Kind::PressAt);
  EXPECT_EQ(steps[3].line, 5);

  // Covers a missing argument, one that is no number, a negative or endless wait, a time-out of 0,
  // an empty list of names and words left over after the last argument.
  for (const char* bad : {"wait soon", "jump 3", "click", "wait -1", "wait nan", "wait inf", "ad", "ad dismiss", "waitfor",
                          "waitfor |", "waitfor Pin_1 soon", "waitfor Pin_1 0", "waitfor Pin_1 5 more", "clickif"}) {
    std::optional<ScriptError> e;
    ParseScript(std::string("wait 1\n") + bad + "\n", "s.txt", e);
    ASSERT_TRUE(e) << bad;
    EXPECT_NE(e->message.find("s.txt:2"), std::string::npos) << e->message;
  }
}

// A step that cannot be done ends the run with code 4 and names its line.
class RefusingActions : public ScriptActions {
 public:
  // An empty string means the step was done, and other text is the reason it was not. The count is
  // compared before it goes up, so the first click succeeds and later ones are refused.
  std::string Click(const std::string& w) override { return clicks++ == 0 ? "" : "no clickable element \"" + w + "\""; }
  std::string PressObject(const std::string&) override { return ""; }
  std::string PressAt(float, float) override { return ""; }
  std::string Key(const std::string&) override { return ""; }
  std::string Screenshot(const std::string&) override { return ""; }
  int clicks = 0;
};

TEST(Script, RealTimeWaitGoesOnWhileGameTimeIsStopped) {
  // Accepts each click, because the inherited Click would refuse the second one and end the run
  // before the waits could be compared.
  struct Counting : RefusingActions {
    std::string Click(const std::string&) override {
      ++clicks;
      return "";
    }
  };
  Engine e;
  std::optional<ScriptError> err;
  auto steps = ParseScript("click a\nwaitreal 0.3\nclick b\nwait 0.3\nclick c\n", "t.txt", err);
  ASSERT_FALSE(err);
  auto actions = std::make_unique<Counting>();
  // Taken before the move below empties the unique_ptr. The runner owns the object from then on,
  // so this pointer is good only while the engine and its runner live.
  Counting* seen = actions.get();
  e.GetSystem<ScriptRunner>().Load(std::move(steps), "t.txt", std::move(actions));
  Time::timeScale = 0;  // a pop-up has stopped the game
  // With game time stopped, click a runs, the 0.3 s real-time wait passes and click b runs, which
  // makes two; the game-time wait then holds back click c until the scale is 1 again.
  e.RunFor(1.0);
  EXPECT_EQ(seen->clicks, 2) << "the real-time wait ends, the game-time one does not";
  Time::timeScale = 1;
  e.RunFor(0.5);
  EXPECT_EQ(seen->clicks, 3);
}

TEST(Script, FailedStepStopsTheEngineWithCodeFour) {
  Engine e;
  ScopedLogRecorder log;
  std::optional<ScriptError> err;
  auto steps = ParseScript("click a\nwait 0.5\nclick b\n", "t.txt", err);
  auto& runner = e.GetSystem<ScriptRunner>();
  runner.Load(std::move(steps), "t.txt", std::make_unique<RefusingActions>());
  e.RunFor(0.3);
  EXPECT_FALSE(e.quitRequested()) << "the wait is not over yet";
  e.RunFor(1.0);
  EXPECT_TRUE(e.quitRequested());
  EXPECT_EQ(e.exitCode(), 4);
  EXPECT_NE(runner.failure().find("t.txt:3"), std::string::npos) << runner.failure();
}

// Records what the runner asks for, with the frame ticks between.
class RecordingActions : public ScriptActions {
 public:
  std::string Click(const std::string& w) override { return Note("click " + w); }
  std::string PressObject(const std::string& w) override { return Note("press " + w); }
  std::string PressAt(float, float) override { return Note("press-at"); }
  std::string Key(const std::string& k) override { return Note("key " + k); }
  std::string Screenshot(const std::string&) override { return ""; }
  // Goes into the same list as the steps, so the list shows which calls had a frame boundary
  // between them.
  bool Tick() override {
    calls.push_back("tick");
    return false;
  }
  std::vector<std::string> calls;

 private:
  // Returns the empty string that stands for success, so the runner carries on to the next step.
  std::string Note(std::string what) {
    calls.push_back(std::move(what));
    return "";
  }
};

TEST(Script, EveryKeyIsReleasedBeforeTheNextStep) {
  // A key goes down for one frame: two keys in a row must not leave the first one held.
  Engine e;
  std::optional<ScriptError> err;
  auto steps = ParseScript("key a\nkey b\nclick x\n", "k.txt", err);
  ASSERT_FALSE(err);
  auto actions = std::make_unique<RecordingActions>();
  auto* rec = actions.get();
  e.GetSystem<ScriptRunner>().Load(std::move(steps), "k.txt", std::move(actions));
  e.RunFrames(4);
  // Four frames give four ticks, with one step after each of the first three. Two keys with no
  // tick between them would mean the second went down before the first was released.
  std::vector<std::string> want{"tick", "key a", "tick", "key b", "tick", "click x", "tick"};
  EXPECT_EQ(rec->calls, want);
}

// Answers "present" for the names in `showing`, which a test changes between frames.
class ShowingActions : public RecordingActions {
 public:
  bool Present(const std::string& name) override { return showing.count(name) > 0; }
  std::set<std::string> showing;
};

TEST(Script, WaitForEndsOnAnyNamedObjectAndTimesOutInRealTime) {
  Engine e;
  ScopedLogRecorder log;
  std::optional<ScriptError> err;
  auto steps = ParseScript("waitfor Prompt|Pin_1 2\nclickif Close\nwaitfor Pin_1 0.5\nclick go\n", "w.txt", err);
  ASSERT_FALSE(err);
  // The bar separates alternatives, and the number after them is the time-out, not another name.
  ASSERT_EQ(steps[0].names, (std::vector<std::string>{"Prompt", "Pin_1"}));
  auto actions = std::make_unique<ShowingActions>();
  auto* a = actions.get();
  auto& runner = e.GetSystem<ScriptRunner>();
  runner.Load(std::move(steps), "w.txt", std::move(actions));
  Time::timeScale = 0;  // the prompt stops game time; the time-outs still run out
  e.RunFor(1.0);
  // The number of ticks equals the number of calls, so no step has clicked or pressed anything
  // yet.
  EXPECT_EQ(std::count(a->calls.begin(), a->calls.end(), "tick"), static_cast<long>(a->calls.size()));
  a->showing = {"Prompt"};  // not "Close": clickif goes on without a click
  e.RunFor(1.0);
  EXPECT_TRUE(e.quitRequested()) << "Pin_1 never showed";
  EXPECT_EQ(e.exitCode(), 4);
  EXPECT_NE(runner.failure().find("w.txt:3"), std::string::npos) << runner.failure();
  EXPECT_EQ(std::count(a->calls.begin(), a->calls.end(), "click Close"), 0);
  // The scale is static and outlives this engine; left at 0 it would stop game time in the tests
  // that follow.
  Time::timeScale = 1;
}

// A waitfor without a number is accepted, and both names are showing before the script is loaded,
// so three frames are enough for it to finish. The last argument of Load asks for the engine to
// quit when the steps run out.
TEST(Script, ClickIfClicksWhatShowsAndTheEndOfTheScriptQuitsWithZero) {
  Engine e;
  std::optional<ScriptError> err;
  auto steps = ParseScript("waitfor Pin_1\nclickif Close\n", "q.txt", err);
  auto actions = std::make_unique<ShowingActions>();
  auto* a = actions.get();
  a->showing = {"Pin_1", "Close"};
  e.GetSystem<ScriptRunner>().Load(std::move(steps), "q.txt", std::move(actions), true);
  e.RunFrames(3);
  EXPECT_NE(std::find(a->calls.begin(), a->calls.end(), "click Close"), a->calls.end());
  EXPECT_TRUE(e.quitRequested());
  EXPECT_EQ(e.exitCode(), 0);
}

}  // namespace

TEST_F(SettingsTest, EverySettingIsCheckedAtStartAndAProblemNamesTheKey) {
  const Settings shipped = Settings::LoadDefaults(std::string(OVARO_SOURCE_DIR) + "/settings.json");
  // The shipped settings have to pass first; otherwise a refusal below could come from them and
  // not from the value under test.
  EXPECT_EQ(CheckSettings(shipped, shipped), std::nullopt);
  struct Case {
    std::string set;  // empty: the shipped value
    // Empty when the value must be accepted. Pairs on either side of a limit show where it lies:
    // port 65535 passes, 65536 does not.
    std::string named;
  } cases[] = {
      {"net.timeoutSeconds=0", "net.timeoutSeconds"},     {"net.timeoutSeconds=-1", "net.timeoutSeconds"},
      {"net.timeoutSeconds=0.25", ""},                    {"backend.port=0", "backend.port"},
      {"backend.port=65536", "backend.port"},             {"devbackend.configPort=65535", ""},
      {"config.host=http://localhost:8443", "config.host"}, {"geolocation.host=https://", "geolocation.host"},
      {"backend.host=localhost", "backend.host"},         {"net.maxAnswerBytes=0", "net.maxAnswerBytes"},
  };
  EXPECT_EQ(UncheckedSettings(shipped), std::vector<std::string>{}) << "a setting without its line in the table";

  // Hostile values, each refused by its key (a secret is never repeated in the message).
  struct Hostile {
    std::string key;
    // A braced list becomes a JSON array, so {50} is an array of one number. The empty array has
    // to be written with nlohmann::json::array(), since plain braces would give null.
    nlohmann::json value;
    // Rows that leave this out are refusals. The accepted ones mark the edges, such as a reward of
    // 1000000, a time-out of 3600 and an ad shown for 0 seconds.
    bool refused = true;
  } hostile[] = {
      {"dailyRewards.rewards", {1e10, 100, 150, 200, 250, 300, 500}},
      {"dailyRewards.rewards", {-500, 100, 150, 200, 250, 300, 500}},
      {"dailyRewards.rewards", {"a", 100, 150, 200, 250, 300, 500}},
      {"dailyRewards.rewards", {nullptr, 100, 150, 200, 250, 300, 500}},
      {"dailyRewards.rewards", {0, 100, 150, 200, 250, 300, 500}},
      {"dailyRewards.rewards", {50}},
      {"dailyRewards.rewards", nlohmann::json::array()},
      {"dailyRewards.rewards", {1, 2, 3, 4, 5, 6, 1000000}, false},
      {"adNetwork.google.rewarded.showSeconds", 1e10},
      {"adNetwork.audiomob.audio.showSeconds", 1e10},
      {"adNetwork.default.showSeconds", -1.0},
      {"adNetwork.yandex.banner.loadSeconds", 1e300},
      {"adNetwork.audience.interstitial.showSeconds", 0.0, false},
      {"net.timeoutSeconds", 1e300},
      {"net.timeoutSeconds", 3600.0, false},
      {"net.maxAnswerBytes", 2147483647},
      {"window.width", 100},
      {"window.height", 100000},
      {"config.aesKey", "too short"},
      {"backend.aesIv", "seventeen bytes!!"},
      {"notifications.permissionAnswer", "maybe"},
      {"audioAds.results", "finished, bogus"},
      {"audioAds.results", ""},
      {"audioAds.results", "skipped, canceled", false},
      {"adNetwork.fillAll", "sometimes"},
      {"adNetwork.fillAll", "never", false},
      {"adNetwork.yandex.banner.fill", "2"},
      {"adNetwork.google.appOpen.fill", "fail,fill", false},
      {"loading.reviewPopup", "yes"},
      {"debug.walletShow", "on"},
      {"app.packageId", ""},
      {"app.storeAddress", "http://play.google.com"},
  };
  for (const auto& h : hostile) {
    SCOPED_TRACE(h.key + " = " + h.value.dump());
    nlohmann::json doc = shipped.Document();
    Settings s(doc);
    // This form of Set has to let even mistyped values in, because judging them is left to
    // CheckSettings; a throw here would end the test.
    s.Set(h.key, h.value);
    const auto problem = CheckSettings(s, shipped);
    if (!h.refused) {
      EXPECT_EQ(problem, std::nullopt);
      continue;
    }
    // Stops the whole test, not just this case, because the lines below read through the optional.
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("\"" + h.key + "\""), std::string::npos) << *problem;
    EXPECT_EQ(problem->find('\n'), std::string::npos) << *problem;
    if (h.key.ends_with("aesKey") || h.key.ends_with("aesIv")) {
      // The whole value must be absent, so the refusal of the key "too short" cannot use those two
      // words to describe it.
      EXPECT_EQ(problem->find(h.value.get<std::string>()), std::string::npos) << *problem;
    }
  }
  for (const auto& c : cases) {
    // A copy, so that one case's value does not carry over into the next or into the reference
    // passed to CheckSettings.
    Settings s = shipped;
    s.Set(c.set);
    auto problem = CheckSettings(s, shipped);
    if (c.named.empty()) {
      EXPECT_EQ(problem, std::nullopt) << c.set;
    } else {
      ASSERT_TRUE(problem) << c.set;
      EXPECT_NE(problem->find("\"" + c.named + "\""), std::string::npos) << *problem;
    }
  }

  // A settings file of its own lacking a key read only when a scene is built, or holding it mistyped.
  nlohmann::json thin = shipped.Document();
  // Settings is built straight from this document, not merged over the defaults, so the erased key
  // stays missing and CheckSettings has to notice it.
  thin["loading"].erase("reviewPopup");
  auto missing = CheckSettings(Settings(thin), shipped);
  ASSERT_TRUE(missing);
  EXPECT_NE(missing->find("\"loading.reviewPopup\" is missing"), std::string::npos) << *missing;
  nlohmann::json mistyped = shipped.Document();
  // The text "yes" is not converted to true; the message has to state the expected type along with
  // the key.
  mistyped["debug"]["startupNetwork"] = "yes";
  auto wrong = CheckSettings(Settings(mistyped), shipped);
  ASSERT_TRUE(wrong);
  EXPECT_NE(wrong->find("\"debug.startupNetwork\" must be a boolean"), std::string::npos) << *wrong;
}
