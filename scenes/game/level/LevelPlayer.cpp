#include "scenes/game/level/LevelPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/levels/pin/Ball_Ovaro.h"
#include "game/levels/pin/BallonBall_Ovaro.h"
#include "game/levels/pin/BallsCreator_Ovaro.h"
#include "game/levels/pin/Bomb_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/levels/pin/PinController_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "game/shell/LevelManager_Ovaro.h"
#include "game/shell/SoundManager.h"
#include "platform/haptics/ShakeFeedback.h"
#include "scenes/game/BoardFraming.h"
#include "scenes/game/level/LevelPrefab.h"

namespace {

// A stored level with no race, no tutorial and no random choice: the level manager plays the test level.
constexpr int kNeutralStoredLevel = 5;
// How long the game waits after the last pin before it calls the level lost (the pin's count comes
// 0.56 s after the pull, the loss 6 s later), and the pace of a player pulling what is left.
constexpr double kLastPinWait = 6.56;
constexpr double kRestGap = 1.8;

// A wall or pin, with its turn worked out once: the pass-through check asks about every ball every frame.
struct Solid {
  glm::vec2 pos, half;
  float c, s;  // cosine and sine of minus its angle
  Solid(glm::vec2 p, glm::vec2 h, float angle)
      : pos(p), half(h), c(std::cos(-glm::radians(angle))), s(std::sin(-glm::radians(angle))) {}
};

bool Inside(const Solid& s, glm::vec2 p, float shrink) {
  const glm::vec2 d = p - s.pos;
  if (glm::dot(d, d) > glm::dot(s.half, s.half)) return false;  // too far to be inside, however turned
  const glm::vec2 local{d.x * s.c - d.y * s.s, d.x * s.s + d.y * s.c};
  return std::abs(local.x) < s.half.x - shrink && std::abs(local.y) < s.half.y - shrink;
}

Text* Label(const char* name, Transform* parent) { return GameObject::Create(name, parent)->AddComponent<Text>(); }

}  // namespace

glm::vec2 PinPressPoint(const LevelPin& pin) {
  const float rad = glm::radians(pin.angle);
  const glm::vec2 axis{std::cos(rad), std::sin(rad)};
  const float side = glm::dot(pin.end - pin.pos, axis) >= 0 ? 1.0f : -1.0f;
  return pin.pos + axis * (side * std::max(0.0f, pin.length * 0.5f - 0.3f));
}

glm::vec2 PinScreenPoint(const LevelPin& pin) {
  const glm::vec2 at = PinPressPoint(pin);
  const glm::vec3 screen = Camera::main()->WorldToScreenPoint({at.x, at.y, 0.0f});
  return {screen.x, screen.y};
}

bool PinFinger::Lift() {
  if (!down_) return false;
  Input::FeedMouse(at_.x, at_.y, false);
  down_ = false;
  return true;
}

void PinFinger::Press(glm::vec2 screen) {
  Input::FeedMouse(screen.x, screen.y, true);
  at_ = screen;
  down_ = true;
}

void LevelPlayer::BuildScene(const LevelData& level) {
  if (!Camera::main()) {
    auto* framing = GameObject::Create("Main Camera")->AddComponent<Camera>()->gameObject()->AddComponent<BoardFraming>();
    framing->board = kBoardArea;
  }
  GameObject::Create("AdManager")->AddComponent<AdManager_Ovaro>();
  GameObject::Create("AppMetEvents")->AddComponent<AppMetEvents_Ovaro>();
  GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  GameObject* root = GameObject::Create("GameManager");
  auto* gm = root->AddComponent<GameManager>();
  gm->coinLimit = 5000;
  gm->totalBallsTxt = Label("totalBallsTxt", root->transform());
  gm->totalBallInCupTxt = Label("totalBallInCupTxt", root->transform());
  gm->levelTimerTxt = Label("levelTimerTxt", root->transform());
  gm->coinTxt = Label("coinTxt", root->transform());
  gm->levelTxt = Label("levelTxt", root->transform());
  gm->hardLevelLabel = GameObject::Create("hardLevelLabel", root->transform());
  gm->shakeFeedback = GameObject::Create("shakeFeedback", root->transform());
  gm->shakeFeedback->AddComponent<ShakeFeedback>();
  auto* lm = GameObject::Create("LevelManager")->AddComponent<LevelManager_Ovaro>();
  lm->isTestLevel = true;
  lm->levelNo = 1;
  lm->gameLevels.push_back(MakeLevelPrefab(level));
}

namespace {

// Where the balls that are not in the cup lie: "(1.9, -1.5)", "(1.9, -1.5) and 3 more".
std::string StuckBalls() {
  if (!BallsCreator_Ovaro::Instance) return "";
  auto& creator = *BallsCreator_Ovaro::Instance;
  std::vector<glm::vec2> out;
  for (Transform* holder : {creator.coloredballHolder.get(), creator.noColoredballHolder.get()})
    for (Transform* ball : holder->children())
      if (auto* b = ball->gameObject()->GetComponent<Ball_Ovaro>(); b && !b->isInCup) out.push_back(glm::vec2(ball->position()));
  if (out.empty()) return "";
  char first[48];
  std::snprintf(first, sizeof first, " at (%.1f, %.1f)", out[0].x, out[0].y);
  return first + (out.size() > 1 ? " and " + std::to_string(out.size() - 1) + " more" : std::string());
}

// Balls at rest out of the cup with nothing a pin holds under them. Every body (ball, balloon, bomb) is
// held when it rests on a pin still in place or on a held body; what is left at rest is named by what it
// finally stands on, the lowest such ball first: "3 balls at rest on a spike's tip at (0.0, 1.2)". A ball
// is at rest once its body sleeps or it barely moves.
std::string RestingOut(const LevelData& level, const std::vector<Ref<PinController_Ovaro>>& pins) {
  if (!BallsCreator_Ovaro::Instance) return "";
  struct Body {
    glm::vec2 at;
    float radius;
    bool ball, resting, held = false;
    int ground = -1;  // what it stands on when not held: 0 a spike, 1 a wall; -1 nothing under it (wedged)
  };
  std::vector<Body> bodies;
  const float r = level.ballScale * 0.5f;
  auto& creator = *BallsCreator_Ovaro::Instance;
  for (Transform* holder : {creator.coloredballHolder.get(), creator.noColoredballHolder.get()})
    for (Transform* t : holder->children()) {
      auto* b = t->gameObject()->GetComponent<Ball_Ovaro>();
      if (!b || b->isInCup || t->gameObject()->destroying()) continue;
      const bool still = !b->ballRb || b->ballRb->IsSleeping() || glm::length(b->ballRb->velocity()) < 0.05f;
      bodies.push_back({glm::vec2(t->position()), r, true, still});
    }
  for (auto* bl : FindObjectsOfType<BallonBall_Ovaro>())
    if (!bl->gameObject()->destroying())
      bodies.push_back({glm::vec2(bl->transform()->position()), bl->transform()->localScale.x * 0.5f, false, true});
  for (auto* bomb : FindObjectsOfType<Bomb_Ovaro>())
    if (!bomb->gameObject()->destroying()) bodies.push_back({glm::vec2(bomb->transform()->position()), 0.3f, false, true});
  std::vector<Solid> standing, spikes, walls;
  for (std::size_t i = 0; i < pins.size(); ++i)
    if (pins[i] && !pins[i]->MoveThePin) standing.emplace_back(level.pins[i].pos, glm::vec2(level.pins[i].length * 0.5f, 0.1f), level.pins[i].angle);
  for (auto& s : level.spikes) spikes.emplace_back(s.pos, s.size * 0.5f, s.angle);
  for (auto& w : level.walls) walls.emplace_back(w.pos, w.size * 0.5f, w.angle);
  // A solid under a body: its closest point lies within reach of the body's lower half.
  auto under = [](const Solid& s, glm::vec2 p, float radius) {
    const glm::vec2 d = p - s.pos;
    const glm::vec2 local{d.x * s.c - d.y * s.s, d.x * s.s + d.y * s.c};
    const glm::vec2 clamped = glm::clamp(local, -s.half, s.half);
    const glm::vec2 back{clamped.x * s.c + clamped.y * s.s, -clamped.x * s.s + clamped.y * s.c};
    const glm::vec2 closest = s.pos + back;
    return glm::distance(closest, p) < radius + 0.04f && closest.y < p.y - radius * 0.3f;
  };
  const LevelCup& cup = level.cup;
  for (auto& b : bodies) {
    const bool inCup = std::abs(b.at.x - cup.pos.x) < cup.width * 0.5f && b.at.y > cup.pos.y && b.at.y < cup.pos.y + cup.height;
    b.held = inCup || std::any_of(standing.begin(), standing.end(), [&](auto& s) { return under(s, b.at, b.radius); });
    if (std::any_of(spikes.begin(), spikes.end(), [&](auto& s) { return under(s, b.at, b.radius); })) b.ground = 0;
    else if (std::any_of(walls.begin(), walls.end(), [&](auto& s) { return under(s, b.at, b.radius); })) b.ground = 1;
  }
  // Held from below spreads upward, and so does what the unheld stand on, lowest body first.
  std::vector<std::size_t> up(bodies.size());
  for (std::size_t i = 0; i < up.size(); ++i) up[i] = i;
  std::sort(up.begin(), up.end(), [&](auto a, auto b) { return bodies[a].at.y < bodies[b].at.y; });
  for (std::size_t k = 0; k < up.size(); ++k) {
    Body& b = bodies[up[k]];
    for (std::size_t j = 0; j < k; ++j) {
      const Body& o = bodies[up[j]];
      if (glm::distance(o.at, b.at) > o.radius + b.radius + 0.04f || o.at.y > b.at.y - b.radius * 0.3f) continue;
      b.held |= o.held;
      if (b.ground < 0) b.ground = o.ground;
    }
  }
  const Body* lowest = nullptr;
  int count = 0;
  for (std::size_t i : up) {
    const Body& b = bodies[i];
    if (!b.ball || b.held || !b.resting) continue;
    if (!lowest) lowest = &b;
    count += b.ground == lowest->ground;
  }
  if (!lowest) return "";
  char at[48];
  std::snprintf(at, sizeof at, " at (%.1f, %.1f)", lowest->at.x, lowest->at.y);
  const char* on = lowest->ground == 0 ? " on a spike's tip" : lowest->ground == 1 ? " on a wall" : " wedged between walls and balls";
  return (count == 1 ? std::string("1 ball") : std::to_string(count) + " balls") + " at rest" + on + at;
}

std::string LossReason(bool bombWent, const LevelData& level, double sinceLastPull) {
  auto& gm = *GameManager::Instance;
  if (bombWent) return "a bomb went off";
  if (level.hard && GameLevel_Ovaro::Instance && GameLevel_Ovaro::Instance->levelTime <= 0) return "time ran out";
  if (gm.noColorBallsinCup > 0) return "a grey ball reached the cup";
  if (gm.totalBallsCount > gm.totalBallsinCup + gm.noColorBallsinCup) return "balls fell out";
  if (sinceLastPull >= 6.0) return "balls stuck after the last pin" + StuckBalls();
  return "lost";
}

}  // namespace

std::vector<LevelPull> LevelPlayer::Reorder(const LevelData& level, const std::vector<int>& pinOrder) {
  std::vector<LevelPull> out;
  for (std::size_t i = 0; i < pinOrder.size() && i < level.solution.size(); ++i)
    out.push_back({pinOrder[i], level.solution[i].at});
  return out;
}

PlayResult LevelPlayer::Play(const LevelData& level, const std::vector<LevelPull>& pulls, const PlayOptions& options) {
  Time::Reset();
  Random::InitState(options.seed);
  GlobalValues_Ovaro::SetGameLevel(kNeutralStoredLevel);
  PlayResult result;
  {
    Engine engine;
    {
      Engine::BuildScope scope(engine);
      BuildScene(level);
    }
    std::vector<Solid> solids, pinSolids;
    for (auto& p : level.pins) pinSolids.emplace_back(p.pos, glm::vec2(p.length * 0.5f, 0.1f), p.angle);
    for (auto& w : level.walls) solids.emplace_back(w.pos, w.size * 0.5f, w.angle);
    std::vector<LevelPull> pending = pulls;
    std::sort(pending.begin(), pending.end(), [](auto& a, auto& b) { return a.at < b.at; });
    double lastPull = pending.empty() ? 0.0 : pending.back().at;
    bool restPulled = !options.pullTheRest;
    const float dt = 1.0f / 60.0f;
    std::size_t next = 0;
    // Looked up once: bombs are only ever destroyed, and every ball lives under the spawner's holders.
    std::vector<Ref<Bomb_Ovaro>> bombs;
    std::vector<Ref<PinController_Ovaro>> pins;
    std::size_t bombsAlive = 0;
    bool first = true;
    PointerRouter::SetColliderPicker(SolidUnderPointer);
    engine.GetSystem<PointerRouter>();
    Input::Reset();
    PinFinger finger;
    while (true) {
      if (!finger.Lift() && next < pending.size() && Time::time >= pending[next].at) {
        const int index = pending[next].pin;
        ++next;
        const std::string name = "Pin_" + std::to_string(index + 1);
        GameObject* pin = GameObject::Find(name);
        auto* pc = pin ? pin->GetComponent<PinController_Ovaro>() : nullptr;
        if (pc && !pc->MoveThePin) {
          const glm::vec2 screen = PinScreenPoint(level.pins[static_cast<std::size_t>(index)]);
          GameObject* under = SolidUnderPointer(screen);
          if (under != pin) {
            result.reason = "the press on pin " + std::to_string(index + 1) + " met " + (under ? under->name : "nothing");
            result.seconds = Time::time;
            break;
          }
          finger.Press(screen);
        }
      }
      engine.Frame(dt);
      ++result.frames;
      if (first) {
        first = false;
        for (auto* b : FindObjectsOfType<Bomb_Ovaro>()) bombs.emplace_back(b);
        for (std::size_t i = 0; i < level.pins.size(); ++i) {
          GameObject* pin = GameObject::Find("Pin_" + std::to_string(i + 1));
          pins.emplace_back(pin ? pin->GetComponent<PinController_Ovaro>() : nullptr);
        }
        bombsAlive = bombs.size();
      }
      auto& gm = *GameManager::Instance;
      const std::size_t bombsNow = static_cast<std::size_t>(
          std::count_if(bombs.begin(), bombs.end(), [](auto& b) { return b && !b->gameObject()->destroying(); }));
      const bool bombWent = bombsNow < bombsAlive;
      bombsAlive = bombsNow;
      if (gm.gameState == Game_State::Win) {
        result.win = true;
        result.reason = "win";
        break;
      }
      if (gm.gameState == Game_State::Fail) {
        result.reason = LossReason(bombWent, level, Time::time - lastPull);
        break;
      }
      if (options.checkPassThrough && BallsCreator_Ovaro::Instance) {
        // Pins still in place are solid too; a pulled one is on its way out.
        std::vector<const Solid*> now;
        for (auto& s : solids) now.push_back(&s);
        for (std::size_t i = 0; i < pins.size(); ++i)
          if (pins[i] && !pins[i]->MoveThePin) now.push_back(&pinSolids[i]);
        auto& creator = *BallsCreator_Ovaro::Instance;
        for (Transform* holder : {creator.coloredballHolder.get(), creator.noColoredballHolder.get()}) {
          for (Transform* ball : holder->children()) {
            const glm::vec3 p = ball->position();
            if (std::abs(p.z) > 0.05f) continue;
            for (const Solid* s : now)
              if (Inside(*s, {p.x, p.y}, 0.02f)) {
                result.reason = "a ball passed through a wall or pin";
                result.seconds = Time::time;
              }
          }
        }
        if (result.seconds > 0) break;
      }
      if (!restPulled && next == pending.size() && !finger.down() && Time::time > lastPull + kLastPinWait) {
        restPulled = true;
        double at = Time::time;
        for (std::size_t i = 0; i < pins.size(); ++i)
          if (pins[i] && !pins[i]->MoveThePin && !level.pins[i].golden) {
            pending.push_back({static_cast<int>(i), static_cast<float>(at)});
            lastPull = at;
            at += kRestGap;
          }
      }
      if (Time::time > lastPull + options.settleSeconds) {
        result.reason = "no result" + StuckBalls();
        break;
      }
    }
    if (result.seconds == 0) result.seconds = Time::time;
    if (!result.win) {
      bool allPulled = true;
      for (std::size_t i = 0; i < pins.size(); ++i) allPulled &= !pins[i] || pins[i]->MoveThePin || level.pins[i].golden;
      result.jammed = allPulled && !StuckBalls().empty() && result.reason.rfind("balls stuck", 0) == 0;
      // Only a play that waited after its last pull has balls that came to rest; one lost at once (a bomb,
      // a grey ball in the cup) leaves them where the loss found them.
      if (result.reason.rfind("balls stuck", 0) == 0 || result.reason.rfind("no result", 0) == 0)
        result.restingOut = RestingOut(level, pins);
    }
    PointerRouter::SetColliderPicker(nullptr);
  }
  return result;
}
