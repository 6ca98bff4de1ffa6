#include "scenes/game/level/LevelPrefab.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levels/pin/Ball_Ovaro.h"
#include "game/levels/pin/BallonBall_Ovaro.h"
#include "game/levels/pin/BalloonBallManager_Ovaro.h"
#include "game/levels/pin/BallsCreator_Ovaro.h"
#include "game/levels/pin/Bomb_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/levels/pin/PinController_Ovaro.h"
#include "game/levels/pin/Tag.h"
#include "scenes/game/BoardFraming.h"
#include "scenes/game/PinReach.h"
#include "scenes/game/level/BoardLooks.h"
#include "scenes/game/art/PuzzleArt.h"
#include "scenes/game/level/HandTap.h"
#include "scenes/game/level/LevelLook.h"
#include "scenes/game/level/WorldFollower.h"

namespace {

constexpr float kDepth = 1.0f;  // z extent of walls, pins and the cup

GameObject* Make(const std::string& name, Transform* parent, glm::vec2 pos, float angle = 0) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->localPosition = {pos.x, pos.y, 0.0f};
  if (angle != 0) go->transform()->SetLocalEulerAngles({0, 0, angle});
  return go;
}

MeshRenderer* Look(GameObject* go, MeshShape shape, glm::vec2 size, std::shared_ptr<Material> m, int order = 0) {
  auto* r = go->AddComponent<MeshRenderer>();
  r->shape = shape;
  r->size = size;
  r->material = std::move(m);
  r->sortingOrder = order;
  return r;
}

void Box(GameObject* go, glm::vec2 size, bool trigger = false) {
  auto* c = go->AddComponent<BoxCollider>();
  c->SetSize({size.x, size.y, kDepth});
  c->SetIsTrigger(trigger);
}

Rigidbody* Body(GameObject* go, float mass) {
  auto* rb = go->AddComponent<Rigidbody>();
  rb->SetMass(mass);
  // The board is flat: bodies stay in its plane until a blast or the cup sets them free.
  rb->SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                     RigidbodyConstraints::FreezeRotationY);
  return rb;
}

struct BurstLook {
  int count;
  glm::vec4 color;
  float speed, size, lifetime, gravity;
  int order;
};

ParticleSystem* Burst(GameObject* go, const BurstLook& b) {
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->burstCount = b.count;
  ps->startColor = b.color;
  ps->startSpeed = b.speed;
  ps->startSize = b.size;
  ps->startLifetime = b.lifetime;
  ps->gravity = b.gravity;
  ps->sortingOrder = b.order;
  return ps;
}

GameObject* BuildBomb(Transform* parent, glm::vec2 pos) {
  const auto& look = LevelLook::Get();
  GameObject* go = Make("Bomb", parent, pos);
  go->tag = TagName(Tag::Bomb);
  go->transform()->localScale = glm::vec3(0.55f);
  Look(go, MeshShape::Sphere, {1, 1}, look.bomb, 2);
  go->AddComponent<SphereCollider>()->SetRadius(0.5f);
  Body(go, 2.0f);
  go->AddComponent<BombFuse>()->sortingOrder = 3;
  auto* bomb = go->AddComponent<Bomb_Ovaro>();
  bomb->blastMat = look.blast;
  bomb->force = 60.0f;
  // Armed, the bomb throbs between its own black and a hot red while it swells.
  bomb->Color1 = look.bomb->color;
  bomb->Color2 = {0.95f, 0.22f, 0.16f, 1.0f};
  bomb->Speed = 30.0f;
  bomb->explosionFX = [](Transform* p) {
    GameObject* fx = GameObject::Create("Explosion", p);
    Burst(fx, {36, {1.0f, 0.55f, 0.2f, 1.0f}, 6.0f, 0.34f, 0.8f, 2.0f, 10});
    Burst(GameObject::Create("Sparks", fx->transform()), {24, {1.0f, 0.93f, 0.55f, 1.0f}, 10.0f, 0.12f, 0.5f, 6.0f, 12});
    // Smoke rises.
    Burst(GameObject::Create("Smoke", fx->transform()), {14, {0.42f, 0.42f, 0.46f, 0.7f}, 2.0f, 0.7f, 1.2f, -1.0f, 9});
    fx->AddComponent<BlastFlash>();
    return fx;
  };
  return go;
}

void BuildPin(Transform* parent, const LevelPin& p, int index) {
  const auto& look = LevelLook::Get();
  GameObject* go = Make("Pin_" + std::to_string(index + 1), parent, p.pos, p.angle);
  Box(go, {p.length, 0.2f});
  auto* rb = go->AddComponent<Rigidbody>();
  rb->SetIsKinematic(true);
  auto* pin = go->AddComponent<PinController_Ovaro>();
  pin->isTutorial = p.tutorial;
  pin->pinID = p.pinID;
  pin->isGoldenPin = p.golden;
  // Children: the stick, the handle the player takes hold of, and the end point of the slide (the pin
  // slides toward its third child); then the dark rims under the stick and the handle, so that a pin
  // stands out on every background and over the walls. A door's bolt is a square bar with a square knob
  // in the bolt's colour; every other pin a round stick with a round ring.
  const glm::vec2 dir = glm::length(p.end - p.pos) > 0 ? glm::normalize(p.end - p.pos) : glm::vec2(1, 0);
  const float rad = glm::radians(p.angle);
  const glm::vec2 axis{std::cos(rad), std::sin(rad)};
  const float side = glm::dot(dir, axis) >= 0 ? 1.0f : -1.0f;
  const bool bolt = p.exit && !p.golden;
  const auto& face = p.golden ? look.goldenPin : bolt ? look.bolt : look.pin;
  const auto& rim = p.golden ? look.goldenRim : look.pinRim;
  const MeshShape bar = bolt ? MeshShape::Box : MeshShape::Capsule, knob = bolt ? MeshShape::Box : MeshShape::Sphere;
  const glm::vec2 handleAt{side * (p.length * 0.5f + 0.1f), 0};
  Look(Make("Stick", go->transform(), {0, 0}), bar, {p.length, bolt ? 0.14f : 0.12f}, face, 4);
  Look(Make("Ring", go->transform(), handleAt), knob, glm::vec2(bolt ? 0.36f : 0.4f), face, 4);
  GameObject* end = Make("End", go->transform(), {0, 0});
  Look(Make("StickRim", go->transform(), {0, 0}), bar, {p.length + 0.06f, bolt ? 0.24f : 0.22f}, rim, 3);
  Look(Make("RingRim", go->transform(), handleAt), knob, glm::vec2(bolt ? 0.46f : 0.5f), rim, 3);
  end->transform()->SetPosition({p.end.x, p.end.y, 0});
}

// A pointing hand under the pin, its fingertip on the stick near the ring the pin is pulled by (the
// ring itself sticks out past the part that takes the finger).
void BuildHand(Transform* parent, const LevelPin& p, std::size_t index, GameLevel_Ovaro* gl) {
  const auto& look = LevelLook::Get();
  GameObject* hand = Make("Hand_" + std::to_string(index + 1), parent, PinStickPoint(p, 0.35f), -18.0f * PinPullSide(p));
  hand->transform()->localScale = glm::vec3(0.85f);
  GameObject* pointer = Make("Pointer", hand->transform(), {0, 0});
  Look(Make("Finger", pointer->transform(), {0, -0.3f}), MeshShape::Capsule, {0.2f, 0.6f}, look.hand, 8);
  Look(Make("Palm", pointer->transform(), {0.1f, -0.78f}), MeshShape::Capsule, {0.56f, 0.62f}, look.hand, 8);
  Look(Make("Thumb", pointer->transform(), {-0.22f, -0.66f}, 35.0f), MeshShape::Capsule, {0.16f, 0.36f}, look.hand, 8);
  Look(Make("Cuff", pointer->transform(), {0.1f, -1.14f}), MeshShape::Box, {0.58f, 0.16f}, look.cuff, 8);
  auto* tap = pointer->AddComponent<HandTap>();
  tap->rest = {0.0f, -0.32f, 0.0f};
  tap->toward = {0.0f, 0.28f, 0.0f};
  gl->hands.push_back(hand);
}

}  // namespace

GameObject* SolidUnderPointer(glm::vec2 screen) {
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  // A pin takes a press anywhere on what is drawn of it, or beside it within a fingertip.
  if (GameObject* pin = PinUnderFinger(*cam, screen)) return pin;
  RaycastHit hit;
  if (!Physics::Raycast(cam->ScreenPointToRay(screen), hit, 1e30f, Physics::AllLayers, QueryTriggerInteraction::Ignore))
    return nullptr;
  return hit.collider ? hit.collider->gameObject() : nullptr;
}

GameObject* BuildBall(Transform* parent) {
  const auto& look = LevelLook::Get();
  GameObject* go = GameObject::Create("Ball", parent);
  go->tag = TagName(Tag::Ball);
  auto* r = Look(go, MeshShape::Sphere, {1, 1}, look.grey, 1);
  go->AddComponent<SphereCollider>()->SetRadius(0.5f);
  Body(go, 1.0f);
  auto* ball = go->AddComponent<Ball_Ovaro>();
  ball->ballMat = r;
  ball->colors = look.ballColors;
  ball->noColorMat = look.grey;
  return go;
}

namespace {

// The level object: the level controller with the level's settings, and the outline of its board.
GameLevel_Ovaro* BuildLevelRoot(Transform* parent, const LevelData& level) {
  GameObject* root = GameObject::Create(level.name.empty() ? "Level" : level.name, parent);
  auto* gl = root->AddComponent<GameLevel_Ovaro>();
  root->AddComponent<BoardOutline>()->area = LevelBounds(level);
  gl->isTutorial = level.tutorial;
  gl->isHardLevel = level.hard;
  gl->levelTime = level.time;
  gl->minCoins = level.minCoins;
  gl->maxCoins = level.maxCoins;
  gl->backgroundNo = level.background;
  return gl;
}

// The balls the level places, in a holder of the spawner.
void PlaceBalls(Transform* holder, const std::vector<glm::vec2>& at, bool isColored, float ballScale) {
  for (auto p : at) {
    GameObject* b = BuildBall(holder);
    b->transform()->localPosition = {p.x, p.y, 0};
    auto* ball = b->GetComponent<Ball_Ovaro>();
    ball->isColored = isColored;
    ball->ballSize = ballScale;
  }
}

// The ball spawner, its holders for coloured and grey balls, and the balls the level places in them.
void BuildBallsCreator(Transform* rt, const LevelData& level) {
  GameObject* creator = GameObject::Create("BallsCreator", rt);
  auto* bc = creator->AddComponent<BallsCreator_Ovaro>();
  bc->colorBallsSize = level.spawnColored;
  bc->noColorBallsSize = level.spawnGrey;
  bc->colorBallScale = level.ballScale;
  bc->noColorBallsScale = level.ballScale;
  bc->ballPrefab = BuildBall;
  GameObject* colored = GameObject::Create("coloredballHolder", creator->transform());
  GameObject* grey = GameObject::Create("noColoredballHolder", creator->transform());
  bc->coloredballHolder = colored->transform();
  bc->noColoredballHolder = grey->transform();
  PlaceBalls(colored->transform(), level.coloredBalls, true, level.ballScale);
  PlaceBalls(grey->transform(), level.greyBalls, false, level.ballScale);
}

// What makes the balls a burst balloon lets go, at the level's ball size.
void BuildBalloonBallManager(Transform* rt, float ballScale) {
  const auto& look = LevelLook::Get();
  auto* bm = GameObject::Create("BalloonBallManager", rt)->AddComponent<BalloonBallManager_Ovaro>();
  bm->blastBallPrefab = [ballScale](Transform* p) {
    GameObject* b = BuildBall(p);
    b->GetComponent<Ball_Ovaro>()->ballSize = ballScale;
    return b;
  };
  bm->colors = look.ballColors;
  bm->noColorMat = look.grey;
}

void BuildWall(Transform* rt, const LevelBox& w) {
  GameObject* go = Make("Wall", rt, w.pos, w.angle);
  Box(go, w.size);
  Look(go, MeshShape::Box, w.size, LevelLook::Get().wall, 0);
}

void BuildBalloon(Transform* rt, const LevelBalloon& b) {
  const auto& look = LevelLook::Get();
  GameObject* go = Make("BalloonBall", rt, b.pos);
  go->tag = TagName(Tag::BalloonBall);
  go->transform()->localScale = glm::vec3(b.scale);
  auto* r = Look(go, MeshShape::Sphere, {1, 1}, look.grey, 1);
  // Drawn as a balloon by its own drawing, in the colour this renderer is given.
  r->enabled = false;
  auto* tail = go->AddComponent<BalloonTail>();
  tail->body = r;
  tail->sortingOrder = 1;
  go->AddComponent<SphereCollider>()->SetRadius(0.5f);
  Body(go, 3.0f);
  auto* bb = go->AddComponent<BallonBall_Ovaro>();
  bb->ballMat = r;
  bb->colors = look.ballColors;
  bb->noColorMat = look.grey;
  bb->isColored = b.colored;
  bb->blastBallsNo = b.balls;
  bb->blastBallSize = b.ballSize;
}

void BuildSpike(Transform* rt, const LevelBox& s) {
  GameObject* go = Make("Spike", rt, s.pos, s.angle);
  go->tag = TagName(Tag::Spike);
  Box(go, s.size);
  go->AddComponent<SpikeRenderer>()->size = s.size;
}

// The cup's walls and floor as colliders; a front and a back keep freed balls inside.
void BuildCupWalls(Transform* cup, const LevelCup& c) {
  auto part = [&](const char* name, glm::vec3 at, glm::vec3 size) {
    GameObject* go = GameObject::Create(name, cup);
    go->transform()->localPosition = at;
    go->AddComponent<BoxCollider>()->SetSize(size);
  };
  part("CupFloor", {0, 0.1f, 0}, {c.width, 0.2f, kDepth});
  part("CupLeft", {-c.width * 0.5f + 0.1f, c.height * 0.5f, 0}, {0.2f, c.height, kDepth});
  part("CupRight", {c.width * 0.5f - 0.1f, c.height * 0.5f, 0}, {0.2f, c.height, kDepth});
  part("CupFront", {0, c.height * 0.5f, -0.35f}, {c.width, c.height, 0.1f});
  part("CupBack", {0, c.height * 0.5f, 0.35f}, {c.width, c.height, 0.1f});
}

// The fill mark that rises as balls arrive, from its place on the floor to its target, with the win
// effect on its last child.
void BuildFillMark(Transform* cup, const LevelCup& c, GameLevel_Ovaro* gl) {
  GameObject* holder = GameObject::Create("ballHolder", cup);
  holder->transform()->localPosition = {0, 0.25f, 0.2f};
  Look(holder, MeshShape::Box, {c.width - 0.45f, 0.08f}, LevelLook::Get().holder, 0);
  GameObject* winFx = GameObject::Create("WinEffect", holder->transform());
  auto* ps = winFx->AddComponent<ParticleSystem>();
  ps->burstCount = 40;
  ps->startColor = {1.0f, 0.9f, 0.35f, 1.0f};
  ps->sortingOrder = 10;
  GameObject* target = GameObject::Create("ballHolderTarget", cup);
  target->transform()->localPosition = {0, 0.25f + c.holderRise, 0.2f};
  gl->ballHolder = holder;
  gl->ballHolderTarget = target->transform();
}

// What the cup shows once the level is lost: a burst over its mouth, and from the first grey ball in,
// a mark where the tick would have shown.
void BuildFailMarks(Transform* cup, const LevelCup& c, GameLevel_Ovaro* gl) {
  GameObject* failFx = GameObject::Create("FailedEffect", cup);
  failFx->transform()->localPosition = {0, c.height, 0};
  auto* fps = failFx->AddComponent<ParticleSystem>();
  fps->startColor = {0.85f, 0.2f, 0.25f, 1.0f};
  fps->burstCount = 30;
  fps->startSpeed = 3.5f;
  fps->sortingOrder = 10;
  auto* spoiled = cup->gameObject()->AddComponent<CupSpoiledMark>();
  spoiled->offset = {0.0f, c.height + 0.6f, 0.0f};
  spoiled->sortingOrder = 5;
  gl->failedPs = fps;
}

// The cup: its colliders, the fill mark, what shows a loss, and where a blast throws the fill mark.
GameObject* BuildCup(Transform* rt, const LevelCup& c, GameLevel_Ovaro* gl) {
  const auto& look = LevelLook::Get();
  GameObject* cup = Make("cupMesh", rt, c.pos);
  cup->tag = TagName(Tag::Cup);
  // The cup shape is drawn about its object's centre while the cup's object sits on its floor, so a
  // child at half height draws it. The cup keeps a renderer of its own, not drawn, that carries the
  // shared material the level colours when it starts.
  Look(cup, MeshShape::Cup, {c.width, c.height}, look.cup, 1)->enabled = false;
  Look(Make("CupBody", cup->transform(), {0, c.height * 0.5f}), MeshShape::Cup, {c.width, c.height}, look.cup, 1)
      ->wallThickness = 0.2f;
  BuildCupWalls(cup->transform(), c);
  BuildFillMark(cup->transform(), c, gl);
  BuildFailMarks(cup->transform(), c, gl);
  gl->cupMesh = cup;
  for (auto t : c.blastTargets) gl->holderBlastTarget.push_back(Make("holderBlastTarget", rt, t)->transform());
  return cup;
}

// A trigger zone: the cup's entry and its border, and the destroyers round the board.
void BuildZone(Transform* rt, const LevelZone& z) {
  GameObject* go = Make(z.tag, rt, z.box.pos, z.box.angle);
  go->tag = z.tag;
  Box(go, z.box.size, true);
}

// The tick over the cup that shows the level won.
void BuildCheckMark(Transform* rt, const LevelCup& c, GameLevel_Ovaro* gl) {
  GameObject* check = Make("checkMark", rt, {c.pos.x, c.pos.y + c.height + 0.6f});
  check->AddComponent<TickRenderer>()->sortingOrder = 5;
  gl->checkMark = check;
}

// The piece floats over the board, bobbing gently, until the win sends it to the puzzle button.
void BuildPuzzlePiece(Transform* rt, glm::vec2 at, GameLevel_Ovaro* gl) {
  GameObject* piece = Make("puzzlePiece", rt, at);
  auto* sr = piece->AddComponent<SpriteRenderer>();
  sr->sprite = PuzzlePieceIcon();
  sr->sortingOrder = 6;
  piece->transform()->localScale = glm::vec3(0.32f);
  tween::LocalMoveY(piece->transform(), at.y + 0.12f, 0.8f).SetLoops(-1, tween::LoopType::Yoyo).SetEase(tween::Ease::InOutSine);
  gl->isPuzzlePiece = true;
  gl->puzzlePiece = piece;
}

// The percentage label sits in the cup, on the level's own canvas, wherever the camera puts the cup.
void BuildScoreLabel(Transform* rt, Transform* cup, const LevelCup& c, GameLevel_Ovaro* gl) {
  GameObject* canvasGo = GameObject::CreateWith<RectTransform>("LevelCanvas", rt);
  canvasGo->AddComponent<Canvas>()->sortingOrder = -1;
  GameObject* label = GameObject::CreateWith<RectTransform>("ballScoreTxt", canvasGo->transform());
  auto* lr = static_cast<RectTransform*>(label->transform());
  lr->sizeDelta = {200, 60};
  auto* follow = label->AddComponent<WorldFollower>();
  follow->target = cup;
  follow->offset = {0.0f, c.height * 0.5f, 0.0f};
  auto* text = label->AddComponent<Text>();
  text->text = "0%";
  text->fontSize = 40;
  text->bold = true;
  text->color = {0.22f, 0.20f, 0.28f, 1.0f};  // dark: the cup is see-through, over a pale sky
  gl->ballScoreTxt = text;
}

}  // namespace

Prefab MakeLevelPrefab(LevelData level) {
  // Shared, not copied: each load of the game scene hands the level manager all the prefabs.
  return [data = std::make_shared<const LevelData>(std::move(level))](Transform* parent) -> GameObject* {
    const LevelData& level = *data;
    GameLevel_Ovaro* gl = BuildLevelRoot(parent, level);
    Transform* rt = gl->transform();
    // Ball spawner first, so its count of the balls is made before the balloons add theirs.
    BuildBallsCreator(rt, level);
    BuildBalloonBallManager(rt, level.ballScale);
    for (const auto& w : level.walls) BuildWall(rt, w);
    for (std::size_t i = 0; i < level.pins.size(); ++i) BuildPin(rt, level.pins[i], static_cast<int>(i));
    for (auto p : level.bombs) BuildBomb(rt, p);
    for (const auto& b : level.balloons) BuildBalloon(rt, b);
    for (const auto& s : level.spikes) BuildSpike(rt, s);
    GameObject* cup = BuildCup(rt, level.cup, gl);
    for (const auto& z : level.zones) BuildZone(rt, z);
    BuildCheckMark(rt, level.cup, gl);
    if (level.puzzlePiece) BuildPuzzlePiece(rt, *level.puzzlePiece, gl);
    for (std::size_t i = 0; i < level.hands.size(); ++i) BuildHand(rt, level.pins.at(static_cast<std::size_t>(level.hands[i])), i, gl);
    BuildScoreLabel(rt, cup->transform(), level.cup, gl);
    return gl->gameObject();
  };
}
