/*
 * Holds the shipped levels to their rules as a set and the level readers to one another. The first
 * tests take the parsed levels from Shipped(): no two alike, ideas and pull counts growing along
 * the list, and each level passing CheckLevelBuild, which must also report faults planted in a
 * copy. The LevelFile tests work on text: ReadWrittenLevel may decline a text by returning
 * nothing, ParseLevelDocument is the reference, and ParseLevel has to agree with it in result and
 * error words. Level indices in the code count from 0, so index 4 is level 5.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <set>

#include "scenes/game/level/LevelCheck.h"
#include "scenes/game/level/LevelData.h"
#include "support/ShippedLevels.h"

namespace {

const std::vector<LevelData>& Shipped() { return ShippedLevels(); }

TEST(ShippedLevels, TwoHundredSixtyAndNoTwoAlike) {
  ASSERT_GE(Shipped().size(), 260u);
  std::set<std::string> seen;
  // Taken by value, because the name is cleared below and the shared list must stay as it was
  // read.
  for (auto l : Shipped()) {
    // With the name left in, two levels of the same layout would write different texts and pass as
    // distinct.
    l.name.clear();
    EXPECT_TRUE(seen.insert(WriteLevel(l)).second) << "a level repeats another";
  }
}

// The progression: three tutorials with their hands, then a new idea every 10 to 20 levels up to level
// 150, difficulty (pins to pull) rising from block to block of 20 levels with short easy breathers, and
// the bonus things met early and often: golden pins and puzzle pieces.
TEST(ShippedLevels, TutorialsFirstThenNewIdeasAndMorePinsAsTheyGoOn) {
  const auto& all = Shipped();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(all[i].tutorial) << i;
    // One hand for each pull, so a tutorial guides the player through its whole solution.
    EXPECT_EQ(all[i].hands.size(), all[i].solution.size()) << i;
    for (std::size_t h = 0; h < all[i].hands.size(); ++h) {
      // A hand holds an index into the level's pins, not a pinID; the pin it names must be marked
      // as a tutorial pin too.
      const auto& pin = all[i].pins[static_cast<std::size_t>(all[i].hands[h])];
      EXPECT_TRUE(pin.tutorial);
      EXPECT_LT(pin.pinID, static_cast<int>(all[i].hands.size()));
    }
  }
  // Indices of first appearances, with -1 for not met yet. A bound from below, as on firstHard,
  // fails by itself when the thing never appears; a bound from above, as on firstGolden, would
  // pass at -1, and the counts of golden pins and pieces cover that case.
  int lastNew = 0, firstHard = -1, firstBomb = -1, firstBalloon = -1, golden = 0, pieces = 0;
  int firstGolden = -1, firstPiece = -1;
  std::set<std::string> ideas;
  for (int i = 0; i < static_cast<int>(all.size()); ++i) {
    const auto& l = all[i];
    if (i >= 3) {
      EXPECT_FALSE(l.tutorial) << i;
    }
    // The insert succeeds only for a kind not seen before, so the gap is measured from one new
    // idea to the next: after one at index 30, the next may come at 50 but not at 51.
    if (ideas.insert(l.kind).second) {
      if (i < 150) {
        EXPECT_LE(i - lastNew, 20) << "level " << i + 1 << " is the first new idea since " << lastNew + 1;
      }
      lastNew = i;
    }
    if (l.hard && firstHard < 0) firstHard = i;
    if (!l.bombs.empty() && firstBomb < 0) firstBomb = i;
    if (!l.balloons.empty() && firstBalloon < 0) firstBalloon = i;
    const bool hasGolden = std::any_of(l.pins.begin(), l.pins.end(), [](auto& p) { return p.golden; });
    golden += hasGolden;
    pieces += l.puzzlePiece.has_value();
    if (hasGolden && firstGolden < 0) firstGolden = i;
    if (l.puzzlePiece && firstPiece < 0) firstPiece = i;
    for (const auto& s : l.solution) EXPECT_FALSE(l.pins[static_cast<std::size_t>(s.pin)].golden) << i;
    if (l.hard) {
      // The level's time has to outlast the last pull by more than 4 seconds: a last pull at 10
      // needs a time above 14. The solution must not be empty here.
      EXPECT_GT(l.time, l.solution.back().at + 4) << i;
    }
    if (!l.bombs.empty()) {
      EXPECT_FALSE(l.cup.blastTargets.empty()) << i;
    }
    EXPECT_LT(l.minCoins, l.maxCoins) << i;
  }
  // Gaps are measured only when a new idea turns up, so a list that ran out of ideas early would
  // pass the loop; this line demands one at index 140 or later.
  EXPECT_GE(lastNew, 140);
  EXPECT_GT(firstHard, 3);
  EXPECT_GT(firstBomb, 3);
  EXPECT_GT(firstBalloon, firstBomb);
  EXPECT_GE(golden, 10);
  EXPECT_GE(pieces, 10);
  EXPECT_LT(firstGolden, 15);
  EXPECT_LT(firstPiece, 8);
  // Pins to pull per block of 20 levels: each of the first six blocks asks more than the one before.
  auto meanPulls = [&](int block) {
    double n = 0;
    // Block 0 is indices 0 to 19, block 1 is 20 to 39; 60 pulls in a block give a mean of 3.
    for (int i = block * 20; i < block * 20 + 20; ++i) n += static_cast<double>(all[static_cast<std::size_t>(i)].solution.size());
    return n / 20;
  };
  for (int block = 1; block < 6; ++block) EXPECT_GT(meanPulls(block), meanPulls(block - 1)) << "block " << block;
}

// Every shipped level is sound as built; and the check finds what it looks for, each fault made in a
// copy of a shipped level.
TEST(ShippedLevels, EveryLevelIsSoundAndTheCheckFindsEachFault) {
  // An empty report means the level is sound.
  for (const auto& l : Shipped()) EXPECT_EQ(CheckLevelBuild(l), "") << l.name;
  // The faults are planted in the first level with a balloon, since the spike cases need a level
  // that has a spike to remove or to crowd.
  const LevelData* withBalloon = nullptr;
  for (const auto& l : Shipped())
    if (!l.balloons.empty() && !withBalloon) withBalloon = &l;
  ASSERT_NE(withBalloon, nullptr);
  const struct {
    const char* fault;
    std::function<void(LevelData&)> make;
    // A part of the report that has to appear; the report may say more.
    const char* found;
  } cases[] = {
      {"a small cup", [](LevelData& l) { l.cup.width = 1.0f; }, "the cup holds"},
      {"the entry high in the cup's mouth",
       [](LevelData& l) {
         for (auto& z : l.zones)
           if (z.tag == "CupEntry") z.box = {{z.box.pos.x, l.cup.pos.y + l.cup.height - 0.35f}, {z.box.size.x, 0.3f}, 0};
       },
       "entry zone"},
      {"no spike", [](LevelData& l) { l.spikes.clear(); }, "no spike"},
      {"a spike two balls from a wall",
       [](LevelData& l) {
         auto& s = l.spikes.front();
         // The wall is placed by its centre: 0.1 is half its width of 0.2, so its near face stands
         // 0.95 to the right of the spike's position.
         l.walls.push_back({{s.pos.x + 0.35f + 0.6f + 0.1f, s.pos.y}, {0.2f, 1.0f}, 0});
       },
       "too little room"},
      {"a side wall gone",
       [](LevelData& l) {
         // The tallest wall is taken as the side wall; of equally tall ones, max_element gives the
         // first.
         auto tall = std::max_element(l.walls.begin(), l.walls.end(), [](auto& a, auto& b) { return a.size.y < b.size.y; });
         l.walls.erase(tall);
       },
       "can leave the board"},
      {"no solution", [](LevelData& l) { l.solution.clear(); }, "no solution"},
      {"two golden pins at one spot",
       [](LevelData& l) {
         for (int k = 0; k < 2; ++k) {
           // Same place, but lengths of 0.9 and 1.2. Added at the end, the pins leave the indices
           // used by the solution and the hands unchanged.
           l.pins.push_back({{2.35f, -4.85f}, 0.9f + 0.3f * static_cast<float>(k), 0, {4.1f, -4.85f}});
           l.pins.back().golden = true;
         }
       },
       "2 golden pins"},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so that faults don't add up.
    LevelData l = *withBalloon;
    c.make(l);
    EXPECT_NE(CheckLevelBuild(l).find(c.found), std::string::npos) << c.fault << ": " << CheckLevelBuild(l);
  }
}

// The quick reader takes every shipped file, and reads it to the same last bit as the general reader.
TEST(LevelFile, EveryShippedFileIsReadQuicklyAndTheSame) {
  std::vector<std::filesystem::path> files;
  for (auto& e : std::filesystem::directory_iterator(LevelFolder()))
    if (e.path().extension() == ".json") files.push_back(e.path());
  // Guards the loop below against passing on an empty or partial listing.
  ASSERT_EQ(files.size(), Shipped().size());
  for (const auto& f : files) {
    std::ifstream in(f);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto general = ParseLevelDocument(text.str(), error);
    ASSERT_TRUE(general) << f << ": " << error;
    const auto quick = ReadWrittenLevel(text.str());
    ASSERT_TRUE(quick) << f << " was left to the general reader";
    EXPECT_TRUE(*quick == *general) << f;
  }
}

// Whatever the text, a level reads as the general reader reads it, or fails with its words; the quick
// reader takes the plain variations and declines the ones whose meaning is the general reader's call.
TEST(LevelFile, AnyTextReadsAsTheGeneralReaderReadsIt) {
  const std::string base =
      R"({"name": "L", "pins": [{"pos": [0, 1], "end": [2, 1.5], "angle": 90.0}], "cup": {"pos": [0, -4]},)"
      R"( "bombs": [[0.5, 2]], "solution": [{"pin": 0, "at": 0.5}], "hands": [0], "coins": [3, 9],)"
      R"( "zones": [{"tag": "CupEntry", "pos": [0, 0], "size": [1, 1]}]})";
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string t = base;
    // Replaces the first occurrence only. The searched text must be in base: otherwise find gives
    // npos and replace throws std::out_of_range.
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  const struct {
    const char* what;
    std::string text;
    bool quick;  // taken by the quick reader
  } cases[] = {
      {"compact, integers where floats go, a cup without its rise", base, true},
      {"laid out on lines", "\n\t{\r\n" + base.substr(1) + "\n", true},
      {"an unknown key with values of every kind", with(R"("name": "L")", R"("name": "L", "x": {"a": [1, null, true, false, "s", -2.5e-3, {}]})"), true},
      {"a negative zero written as an integer", with("[0.5, 2]", "[-0, 2]"), true},
      {"exponents", with("[0.5, 2]", "[5E-1, 0.02e+2]"), true},
      {"a list key given twice", with(R"("bombs": [[0.5, 2]])", R"("bombs": [[0.5, 2]], "bombs": [[1, 1]])"), false},
      {"a fraction where an integer goes", with("[3, 9]", "[3.7, 9]"), false},
      {"a flag where a number goes", with("\"angle\": 90.0", "\"angle\": true"), false},
      {"a number where a flag goes", with("\"name\": \"L\"", "\"name\": \"L\", \"hard\": 1"), false},
      {"an escape in a string", with("\"L\"", R"("L\u00e9")"), false},
      {"a byte past ASCII", with("\"L\"", "\"L\xc3\xa9\""), false},
      {"a byte-order mark", "\xef\xbb\xbf" + base, false},
      {"three coin counts", with("[3, 9]", "[3, 9, 4]"), false},
      {"a point of three numbers", with("[0.5, 2]", "[0.5, 2, 7]"), false},
      {"an object where a list goes", with(R"("bombs": [[0.5, 2]])", R"("bombs": {})"), false},
      {"null where a point goes", with(R"("cup": {"pos": [0, -4]})", R"("cup": {"pos": null})"), false},
      {"an integer past what a double holds", with("[0.5, 2]", "[12345678901234567, 2]"), false},
      {"a pin without its end", with(", \"end\": [2, 1.5]", ""), false},
      {"a zone without its tag", with("\"tag\": \"CupEntry\", ", ""), false},
      {"a pull of a missing pin", with("{\"pin\": 0,", "{\"pin\": 3,"), false},
      {"a hand at a missing pin", with("\"hands\": [0]", "\"hands\": [-1]"), false},
      {"text after the level", base + " x", false},
      {"cut short", base.substr(0, base.size() / 2), false},
      {"empty", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string generalError, error;
    const auto general = ParseLevelDocument(c.text, generalError);
    const auto read = ParseLevel(c.text, error);
    // The table doesn't say which texts are valid; the two readers only have to agree on it, and
    // on the error words.
    ASSERT_EQ(read.has_value(), general.has_value()) << error << generalError;
    EXPECT_EQ(error, generalError);
    if (read) {
      EXPECT_TRUE(*read == *general);
      if (!read->bombs.empty()) {
        // Negative zero equals zero under ==, so the comparison above can't see a lost sign.
        EXPECT_EQ(std::signbit(read->bombs[0].x), std::signbit(general->bombs[0].x));
      }
    }
    // False covers both valid texts left to the general reader and texts that are no level at all.
    EXPECT_EQ(ReadWrittenLevel(c.text).has_value(), c.quick);
  }
}

TEST(LevelFile, RoundTripsAndRejectsBadReferences) {
  std::string error;
  auto l = ParseLevel(WriteLevel(Shipped()[4]), error);
  ASSERT_TRUE(l) << error;
  // Compared as written text, so the level has to survive writing, reading and writing again
  // unchanged.
  EXPECT_EQ(WriteLevel(*l), WriteLevel(Shipped()[4]));
  EXPECT_TRUE(l->puzzlePiece.has_value());  // level 5 carries a puzzle piece
  // With no pins at all, even index 0 is out of range.
  EXPECT_FALSE(ParseLevel(R"({"pins": [], "solution": [{"pin": 0, "at": 1}]})", error));
  EXPECT_NE(error.find("missing pin"), std::string::npos);
  EXPECT_FALSE(ParseLevel("{not json", error));
}

}  // namespace
