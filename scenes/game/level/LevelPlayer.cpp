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
constexpr float kFrame = 1.0f / 60.0f;  // seconds: a headless frame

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

glm::vec2 PinPressPoint(const LevelPin& pin) { return PinStickPoint(pin, 0.3f); }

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

namespace {

// The level's walls and pins as solids, for the look every frame for a ball that passed through one.
struct Solids {
  std::vector<Solid> walls, pins;  ///< pins by the level's pin index

  explicit Solids(const LevelData& level) {
    for (auto& p : level.pins) pins.emplace_back(p.pos, glm::vec2(p.length * 0.5f, 0.1f), p.angle);
    for (auto& w : level.walls) walls.emplace_back(w.pos, w.size * 0.5f, w.angle);
  }

  /// A ball in the board's plane lies inside a wall or a pin still in place (a pulled one is on its way
  /// out).
  [[nodiscard]] bool BallInside(const std::vector<Ref<PinController_Ovaro>>& inPlace) const {
    if (!BallsCreator_Ovaro::Instance) return false;
    std::vector<const Solid*> now;
    for (auto& s : walls) now.push_back(&s);
    for (std::size_t i = 0; i < inPlace.size(); ++i)
      if (inPlace[i] && !inPlace[i]->MoveThePin) now.push_back(&pins[i]);
    auto& creator = *BallsCreator_Ovaro::Instance;
    for (Transform* holder : {creator.coloredballHolder.get(), creator.noColoredballHolder.get()})
      for (Transform* ball : holder->children()) {
        const glm::vec3 p = ball->position();
        if (std::abs(p.z) > 0.05f) continue;
        for (const Solid* s : now)
          if (Inside(*s, {p.x, p.y}, 0.02f)) return true;
      }
    return false;
  }
};

// The bombs and pins a play watches, looked up once after its first frame: bombs are only ever
// destroyed, and every ball lives under the spawner's holders.
struct Watched {
  std::vector<Ref<Bomb_Ovaro>> bombs;
  std::vector<Ref<PinController_Ovaro>> pins;  ///< by the level's pin index
  std::size_t bombsAlive = 0;

  void LookUp(const LevelData& level) {
    for (auto* b : FindObjectsOfType<Bomb_Ovaro>()) bombs.emplace_back(b);
    for (std::size_t i = 0; i < level.pins.size(); ++i) {
      GameObject* pin = GameObject::Find("Pin_" + std::to_string(i + 1));
      pins.emplace_back(pin ? pin->GetComponent<PinController_Ovaro>() : nullptr);
    }
    bombsAlive = bombs.size();
  }

  /// A bomb has gone off since the last call.
  bool BombWent() {
    const auto now = static_cast<std::size_t>(
        std::count_if(bombs.begin(), bombs.end(), [](auto& b) { return b && !b->gameObject()->destroying(); }));
    const bool went = now < bombsAlive;
    bombsAlive = now;
    return went;
  }

  /// Every pin the player may pull has been pulled.
  [[nodiscard]] bool AllPulled(const LevelData& level) const {
    bool all = true;
    for (std::size_t i = 0; i < pins.size(); ++i) all &= !pins[i] || pins[i]->MoveThePin || level.pins[i].golden;
    return all;
  }
};

// One play of a level in the scene `BuildScene` made: before each frame the finger presses the pin
// that is due, after it the play looks at what happened.
class Playthrough {
 public:
  Playthrough(const LevelData& level, const std::vector<LevelPull>& pulls, const PlayOptions& options)
      : level_(level), options_(options), solids_(level), pending_(pulls), restPulled_(!options.pullTheRest) {
    std::sort(pending_.begin(), pending_.end(), [](auto& a, auto& b) { return a.at < b.at; });
    lastPull_ = pending_.empty() ? 0.0 : pending_.back().at;
  }

  /// Before a frame: lifts the finger, or presses the next pin due unless it has been pulled. False when
  /// the press would meet something other than the pin, which ends the play.
  bool PressDuePull() {
    if (finger_.Lift() || next_ >= pending_.size() || Time::time < pending_[next_].at) return true;
    const int index = pending_[next_++].pin;
    GameObject* pin = GameObject::Find("Pin_" + std::to_string(index + 1));
    auto* pc = pin ? pin->GetComponent<PinController_Ovaro>() : nullptr;
    if (!pc || pc->MoveThePin) return true;
    const glm::vec2 screen = PinScreenPoint(level_.pins[static_cast<std::size_t>(index)]);
    if (GameObject* under = SolidUnderPointer(screen); under != pin) {
      result_.reason = "the press on pin " + std::to_string(index + 1) + " met " + (under ? under->name : "nothing");
      result_.seconds = Time::time;
      return false;
    }
    finger_.Press(screen);
    return true;
  }

  /// After a frame: true once the play has ended, won, lost or given up.
  bool EndedAfterFrame() {
    if (++result_.frames == 1) watched_.LookUp(level_);
    const bool bombWent = watched_.BombWent();
    if (Decided(bombWent)) return true;
    if (options_.checkPassThrough && solids_.BallInside(watched_.pins)) {
      result_.reason = "a ball passed through a wall or pin";
      result_.seconds = Time::time;
      return true;
    }
    if (!restPulled_) PullTheRestWhenOutOfMoves();
    if (Time::time > lastPull_ + options_.settleSeconds) {
      result_.reason = "no result" + StuckBalls();
      return true;
    }
    return false;
  }

  /// The result, with what was left lying once the play ended without a win.
  PlayResult Finish() {
    if (result_.seconds == 0) result_.seconds = Time::time;
    if (result_.win) return result_;
    const bool waited = result_.reason.rfind("balls stuck", 0) == 0;
    result_.jammed = watched_.AllPulled(level_) && !StuckBalls().empty() && waited;
    // Only a play that waited after its last pull has balls that came to rest; one lost at once (a bomb,
    // a grey ball in the cup) leaves them where the loss found them.
    if (waited || result_.reason.rfind("no result", 0) == 0) result_.restingOut = RestingOut(level_, watched_.pins);
    return result_;
  }

 private:
  // The game controller has called the level won or lost.
  bool Decided(bool bombWent) {
    const auto state = GameManager::Instance->gameState;
    if (state == Game_State::Win) {
      result_.win = true;
      result_.reason = "win";
      return true;
    }
    if (state == Game_State::Fail) {
      result_.reason = LossReason(bombWent, level_, Time::time - lastPull_);
      return true;
    }
    return false;
  }

  // Still undecided as long after the last pull as the game's last-pin loss waits: the pins that are
  // left (not the golden one) are pulled one by one, as a player out of moves would.
  void PullTheRestWhenOutOfMoves() {
    if (next_ != pending_.size() || finger_.down() || Time::time <= lastPull_ + kLastPinWait) return;
    restPulled_ = true;
    double at = Time::time;
    for (std::size_t i = 0; i < watched_.pins.size(); ++i)
      if (watched_.pins[i] && !watched_.pins[i]->MoveThePin && !level_.pins[i].golden) {
        pending_.push_back({static_cast<int>(i), static_cast<float>(at)});
        lastPull_ = at;
        at += kRestGap;
      }
  }

  const LevelData& level_;
  const PlayOptions& options_;
  const Solids solids_;
  std::vector<LevelPull> pending_;  ///< in time order
  std::size_t next_ = 0;
  double lastPull_ = 0;  ///< when the last pull is due, seconds
  bool restPulled_;
  PinFinger finger_;
  Watched watched_;
  PlayResult result_;
};

}  // namespace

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
    PointerRouter::SetColliderPicker(SolidUnderPointer);
    engine.GetSystem<PointerRouter>();
    Input::Reset();
    Playthrough play(level, pulls, options);
    while (play.PressDuePull()) {
      engine.Frame(kFrame);
      if (play.EndedAfterFrame()) break;
    }
    result = play.Finish();
    PointerRouter::SetColliderPicker(nullptr);
  }
  return result;
}
