#include "scenes/game/RaceScreens.h"

#include <array>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/levels/collection/PlayerRace_Ovaro.h"
#include "game/levels/collection/RaceEndScreen_Ovaro.h"
#include "game/rewards/RewardManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "scenes/SceneUi.h"
#include "scenes/game/ContentFile.h"
#include "scenes/game/RaceTrack.h"
#include "scenes/game/RewardScreens.h"
#include "scenes/game/art/RaceArt.h"

using namespace ui_palette;

namespace {

constexpr int kRacers = 5;
constexpr float kTrackLength = 440;  // canvas units the racers travel from start to finish
constexpr float kTrackStart = -178;   // left end of the track, panel units
constexpr float kTrackY = -2;
constexpr float kTokenSize = 44, kPlayerTokenSize = 52;
constexpr glm::vec2 kBadgeOffset{15, 15};  // on the upper lane's tokens; mirrored on the lower lane's
// Two lanes either side of the track's line, far enough apart for the player's larger token; in a lane
// the tokens keep room for a badge between them.
constexpr RaceTrackShape kTrackShape{.start = kTrackStart, .end = kTrackStart + kTrackLength,
                                     .upperLane = kTrackY + 24, .lowerLane = kTrackY - 24,
                                     .tokenSize = (kTokenSize + kPlayerTokenSize) / 2 + 8};

struct Racer {
  const char* name;
  glm::vec4 color;
};
constexpr std::array<Racer, kRacers> kRacerLook = {{{"You", kOrange},
                                                    {"A", kBlue},
                                                    {"B", kPink},
                                                    {"C", kGreen},
                                                    {"D", kPurple}}};

// Read once per run: every scene load takes its scripts from the parsed copy.
const std::vector<RankData>& RaceScripts() {
  static const std::vector<RankData> scripts = [] {
    const std::string path = ContentFile("race/scripts.json");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto parsed = ParseRaceScripts(text.str(), error);
    if (!error.empty()) Log::Error("race: " + path + ": " + error);
    return parsed;
  }();
  return scripts;
}

// One record per racer for the whole run, so a reloaded scene shows the bars where they were.
const std::vector<std::shared_ptr<PlayerRaceScriptableObject>>& RacerRecords() {
  static const std::vector<std::shared_ptr<PlayerRaceScriptableObject>> records = [] {
    std::vector<std::shared_ptr<PlayerRaceScriptableObject>> out;
    for (int i = 0; i < kRacers; ++i) {
      auto r = std::make_shared<PlayerRaceScriptableObject>();
      r->playerSibling = kRacers - 1 - i;  // the player on top until the first push
      out.push_back(std::move(r));
    }
    return out;
  }();
  return records;
}

/// A racer's face: a round token with its name; the badge sits on its shoulder. The player's own token
/// is larger and wears a gold ring, so it is found at a glance among the others.
GameObject* RacerToken(Transform* parent, const Racer& look, bool player, Image*& badge) {
  const float size = player ? kPlayerTokenSize : kTokenSize;
  auto* token = MakePanel("Token", parent, {kTrackStart, kTrackShape.upperLane}, {size, size}, player ? kGold : look.color, size / 2);
  float face = size;
  if (player) {
    face = size - 12;
    MakePanel("Face", token->transform(), {0, 0}, {face, face}, look.color, face / 2);
  }
  const float rim = face - 8;
  MakePanel("Rim", token->transform(), {0, 0}, {rim, rim}, glm::mix(look.color, glm::vec4(0, 0, 0, 1), 0.15f), rim / 2);
  MakeLabel("Name", token->transform(), {0, 0}, {size, 36}, look.name, player ? 16.0f : 22.0f, kWhite, true);
  auto* b = MakeRect("Badge", token->transform(), kBadgeOffset, {24, 24});
  badge = b->AddComponent<Image>();
  badge->raycastTarget = false;
  badge->sprite = RaceBadges().front();  // everyone starts level, sharing first place
  return token;
}

/// A finish line of chequered squares.
void FinishLine(Transform* parent, glm::vec2 at) {
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 2; ++col)
      MakePanel("Check", parent, {at.x + (col - 0.5f) * 9.0f, at.y + (2.5f - row) * 9.0f}, {9, 9},
                (row + col) % 2 ? kInk : kWhite, 0);
}

}  // namespace

std::vector<RankData> ParseRaceScripts(const std::string& json, std::string& error) {
  std::vector<RankData> out;
  try {
    const auto doc = nlohmann::json::parse(json);
    for (const auto& s : doc.at("scripts")) {
      RankData script;
      script.playerReward = s.at("reward").get<int>();
      const auto& standings = s.at("standings");
      if (standings.size() != 10) throw std::runtime_error("a script needs ten standings");
      for (std::size_t r = 0; r < standings.size(); ++r) {
        script.playerPosData[r].playerPose = standings[r].get<std::vector<float>>();
        if (script.playerPosData[r].playerPose.size() != kRacers) throw std::runtime_error("a standing needs five racers");
      }
      out.push_back(std::move(script));
    }
    if (out.empty()) throw std::runtime_error("no race script");
  } catch (const std::exception& e) {
    error = e.what();
    return {};
  }
  return out;
}

void BuildRacePanel(Transform* canvas, GameManager* gm) {
  auto* race = MakePanel("raceIndicator", canvas, {0, 356}, {640, 100}, kCream, 30);
  auto* panel = race->AddComponent<PlayerRace_Ovaro>();
  auto* track = race->AddComponent<RaceTrack>();
  track->shape = kTrackShape;
  track->badgeOffset = kBadgeOffset;
  panel->rankSprites = RaceBadges();
  panel->ranksData = RaceScripts();
  panel->playerRanksData = RacerRecords();

  // Confetti over the board when the race is over.
  auto* burst = GameObject::Create("raceWinPS");
  burst->transform()->localPosition = {0, 3.0f, -2.0f};
  auto* ps = burst->AddComponent<ParticleSystem>();
  ps->burstCount = 60;
  ps->startSpeed = 7.0f;
  ps->startColor = kGold;
  ps->sortingOrder = 20;
  panel->winPS = ps;

  race->SetActive(false);
  gm->raceIndicator = race;
  // Most levels are no race level: the track and its racers are made when the panel first shows. The
  // race reads its bars and tokens only from its own wake on.
  race->MakeChildrenOnFirstShow([panel, track](Transform* t) {
    MakeLabel("Title", t, {-262, 20}, {100, 36}, "RACE", 28, kOrange, true);
    FinishLine(t, {-262, -20});
    FinishLine(t, {kTrackStart + kTrackLength + 26, -2});
    MakePanel("Track", t, {kTrackStart + kTrackLength * 0.5f, -2}, {kTrackLength + 30, 16}, {0.91f, 0.84f, 0.74f, 1}, 8);
    for (int i = 0; i < 9; ++i)
      MakePanel("Mark", t, {kTrackStart + kTrackLength * (i + 1) / 10.0f, -2}, {3, 10}, {0.80f, 0.72f, 0.62f, 1}, 1);
    // Each racer's bar spans the track, and the track stands its token by the bar's value. The bars'
    // order under "Bars" is their drawing order, the leader last; the player's token is drawn over them
    // all, from "Front".
    auto* bars = MakeRect("Bars", t, {0, 0}, {640, 100});
    auto* front = MakeRect("Front", t, {0, 0}, {640, 100});
    for (int i = 0; i < kRacers; ++i) {
      auto* bar = MakeRect("Racer_" + std::to_string(i + 1), bars->transform(), {0, 0}, {640, 100});
      auto* slider = bar->AddComponent<Slider>();
      slider->minValue = 0;
      slider->maxValue = 100;
      slider->SetInteractable(false);
      Image* badge = nullptr;
      const bool player = i == 0;
      auto* token = RacerToken(player ? front->transform() : bar->transform(), kRacerLook[static_cast<std::size_t>(i)], player, badge);
      panel->playerSliders.emplace_back(slider);
      panel->playersRank.emplace_back(badge);
      track->bars.emplace_back(slider);
      track->tokens.emplace_back(static_cast<RectTransform*>(token->transform()));
      track->badges.emplace_back(static_cast<RectTransform*>(badge->transform()));
    }
    for (int i = 0; i < kRacers; ++i)
      panel->playerSliders[static_cast<std::size_t>(i)]->transform()->SetSiblingIndex(RacerRecords()[static_cast<std::size_t>(i)]->playerSibling);
  });
}

void FillRaceStartScreen(Transform* window) {
  auto* row = MakeRect("Racers", window, {0, 190}, {560, 120});
  for (int i = 0; i < kRacers; ++i) {
    const auto& look = kRacerLook[static_cast<std::size_t>(i)];
    auto* token = MakePanel("Racer", row->transform(), {-220.0f + 110.0f * i, 0}, {92, 92}, look.color, 46);
    MakePanel("Rim", token->transform(), {0, 0}, {78, 78}, glm::mix(look.color, glm::vec4(0, 0, 0, 1), 0.15f), 39);
    MakeLabel("Name", token->transform(), {0, 0}, {92, 60}, look.name, i == 0 ? 30.0f : 40.0f, kWhite, true);
  }
  MakeLabel("Line1", window, {0, 40}, {580, 60}, "Race four rivals to the finish!", 32, kInk, true);
  MakeLabel("Line2", window, {0, -30}, {580, 50}, "Every level you win moves you ahead.", 28, kInk);
  MakeLabel("Line3", window, {0, -80}, {580, 50}, "Win the next 10 levels and claim your prize.", 28, kInk);
  auto* trophies = MakeRect("Trophies", window, {0, -230}, {420, 170});
  for (int i = 0; i < 3; ++i) {
    static constexpr std::array<float, 3> kX = {0, -130, 130};
    static constexpr std::array<float, 3> kSize = {170, 130, 130};
    auto* img = MakeRect("Trophy", trophies->transform(), {kX[static_cast<std::size_t>(i)], (i == 0 ? 0.0f : -20.0f)},
                         {kSize[static_cast<std::size_t>(i)], kSize[static_cast<std::size_t>(i)]})
                    ->AddComponent<Image>();
    img->sprite = RaceTrophies()[static_cast<std::size_t>(i)];
    img->raycastTarget = false;
  }
}

void FillRaceEndScreen(GameObject* screen, Transform* canvas, GameManager* gm) {
  Transform* window = screen->transform()->Find("Window");
  auto* end = screen->AddComponent<RaceEndScreen_Ovaro>();
  auto* trophy = MakeRect("rankTrophy", window, {0, 170}, {300, 300})->AddComponent<Image>();
  trophy->raycastTarget = false;
  trophy->sprite = RaceTrophies().front();
  end->rankTrophy = trophy;
  end->rankTrophySprites = RaceTrophies();
  end->playerPlaceTxt = MakeLabel("playerPlaceTxt", window, {0, -30}, {600, 70}, "You came in 1st place!", 40, kInk, true);
  auto* reward = MakePanel("Reward", window, {0, -150}, {320, 110}, kCream, 36);
  MakePanel("CoinIcon", reward->transform(), {-90, 0}, {66, 66}, kGold, 33);
  end->rewardTxt = MakeLabel("rewardTxt", reward->transform(), {36, 0}, {200, 90}, "+0", 54, kInk, true);
  Ref<RaceEndScreen_Ovaro> e(end);
  MakeButton("raceClaimBtn", window, {0, -360}, {320, 110}, kGreen, "Claim", [e] {
    if (e) e->ClaimReward();
  }, 44);
  // The race's prize pays 20 coins a coin, so its ten coins add up to the 200 the scripts announce.
  auto* pile = BuildCoinPile("raceCoinEffect", canvas, gm, {0, 0});
  pile->isPuzzleCoin = true;
  end->winCoinEffect = pile->gameObject();
}
