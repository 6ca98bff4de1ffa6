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
  const float rad = glm::radians(p.angle);
  const glm::vec2 axis{std::cos(rad), std::sin(rad)};
  const float side = glm::dot(p.end - p.pos, axis) >= 0 ? 1.0f : -1.0f;
  const glm::vec2 tip = p.pos + axis * (side * std::max(0.0f, p.length * 0.5f - 0.35f));
  GameObject* hand = Make("Hand_" + std::to_string(index + 1), parent, tip, -18.0f * side);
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

Prefab MakeLevelPrefab(LevelData level) {
  // Shared, not copied: each load of the game scene hands the level manager all the prefabs.
  return [data = std::make_shared<const LevelData>(std::move(level))](Transform* parent) -> GameObject* {
    const LevelData& level = *data;
    const auto& look = LevelLook::Get();
    GameObject* root = GameObject::Create(level.name.empty() ? "Level" : level.name, parent);
    auto* gl = root->AddComponent<GameLevel_Ovaro>();
    root->AddComponent<BoardOutline>()->area = LevelBounds(level);
    gl->isTutorial = level.tutorial;
    gl->isHardLevel = level.hard;
    gl->levelTime = level.time;
    gl->minCoins = level.minCoins;
    gl->maxCoins = level.maxCoins;
    gl->backgroundNo = level.background;
    Transform* rt = root->transform();

    // Ball spawner first, so its count of the balls is made before the balloons add theirs.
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
    auto place = [&](Transform* holder, const std::vector<glm::vec2>& at, bool isColored) {
      for (auto p : at) {
        GameObject* b = BuildBall(holder);
        b->transform()->localPosition = {p.x, p.y, 0};
        auto* ball = b->GetComponent<Ball_Ovaro>();
        ball->isColored = isColored;
        ball->ballSize = level.ballScale;
      }
    };
    place(colored->transform(), level.coloredBalls, true);
    place(grey->transform(), level.greyBalls, false);

    auto* bm = GameObject::Create("BalloonBallManager", rt)->AddComponent<BalloonBallManager_Ovaro>();
    bm->blastBallPrefab = [scale = level.ballScale](Transform* p) {
      GameObject* b = BuildBall(p);
      b->GetComponent<Ball_Ovaro>()->ballSize = scale;
      return b;
    };
    bm->colors = look.ballColors;
    bm->noColorMat = look.grey;

    for (std::size_t i = 0; i < level.walls.size(); ++i) {
      auto& w = level.walls[i];
      GameObject* go = Make("Wall", rt, w.pos, w.angle);
      Box(go, w.size);
      Look(go, MeshShape::Box, w.size, look.wall, 0);
    }
    for (std::size_t i = 0; i < level.pins.size(); ++i) BuildPin(rt, level.pins[i], static_cast<int>(i));
    for (auto p : level.bombs) BuildBomb(rt, p);
    for (auto& b : level.balloons) {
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
    for (auto& s : level.spikes) {
      GameObject* go = Make("Spike", rt, s.pos, s.angle);
      go->tag = TagName(Tag::Spike);
      Box(go, s.size);
      go->AddComponent<SpikeRenderer>()->size = s.size;
    }

    // The cup: walls and floor as its colliders (a front and a back keep freed balls inside), the fill
    // mark that rises as balls arrive, and the win effect on the mark's last child.
    const auto& c = level.cup;
    GameObject* cup = Make("cupMesh", rt, c.pos);
    cup->tag = TagName(Tag::Cup);
    // The cup shape is drawn about its object's centre while the cup's object sits on its floor, so a
    // child at half height draws it. The cup keeps a renderer of its own, not drawn, that carries the
    // shared material the level colours when it starts.
    Look(cup, MeshShape::Cup, {c.width, c.height}, look.cup, 1)->enabled = false;
    Look(Make("CupBody", cup->transform(), {0, c.height * 0.5f}), MeshShape::Cup, {c.width, c.height}, look.cup, 1)
        ->wallThickness = 0.2f;
    auto cupPart = [&](const char* name, glm::vec3 at, glm::vec3 size) {
      GameObject* go = GameObject::Create(name, cup->transform());
      go->transform()->localPosition = at;
      auto* col = go->AddComponent<BoxCollider>();
      col->SetSize(size);
    };
    cupPart("CupFloor", {0, 0.1f, 0}, {c.width, 0.2f, kDepth});
    cupPart("CupLeft", {-c.width * 0.5f + 0.1f, c.height * 0.5f, 0}, {0.2f, c.height, kDepth});
    cupPart("CupRight", {c.width * 0.5f - 0.1f, c.height * 0.5f, 0}, {0.2f, c.height, kDepth});
    cupPart("CupFront", {0, c.height * 0.5f, -0.35f}, {c.width, c.height, 0.1f});
    cupPart("CupBack", {0, c.height * 0.5f, 0.35f}, {c.width, c.height, 0.1f});
    GameObject* holder = GameObject::Create("ballHolder", cup->transform());
    holder->transform()->localPosition = {0, 0.25f, 0.2f};
    Look(holder, MeshShape::Box, {c.width - 0.45f, 0.08f}, look.holder, 0);
    GameObject* winFx = GameObject::Create("WinEffect", holder->transform());
    auto* ps = winFx->AddComponent<ParticleSystem>();
    ps->burstCount = 40;
    ps->startColor = {1.0f, 0.9f, 0.35f, 1.0f};
    ps->sortingOrder = 10;
    GameObject* target = GameObject::Create("ballHolderTarget", cup->transform());
    target->transform()->localPosition = {0, 0.25f + c.holderRise, 0.2f};
    GameObject* failFx = GameObject::Create("FailedEffect", cup->transform());
    failFx->transform()->localPosition = {0, c.height, 0};
    auto* fps = failFx->AddComponent<ParticleSystem>();
    fps->startColor = {0.85f, 0.2f, 0.25f, 1.0f};
    fps->burstCount = 30;
    fps->startSpeed = 3.5f;
    fps->sortingOrder = 10;
    // From the first grey ball in, the cup says the level is lost, where the tick would have shown.
    auto* spoiled = cup->AddComponent<CupSpoiledMark>();
    spoiled->offset = {0.0f, c.height + 0.6f, 0.0f};
    spoiled->sortingOrder = 5;
    gl->cupMesh = cup;
    gl->ballHolder = holder;
    gl->ballHolderTarget = target->transform();
    gl->failedPs = fps;
    for (auto t : c.blastTargets) gl->holderBlastTarget.push_back(Make("holderBlastTarget", rt, t)->transform());

    for (auto& z : level.zones) {
      GameObject* go = Make(z.tag, rt, z.box.pos, z.box.angle);
      go->tag = z.tag;
      Box(go, z.box.size, true);
    }

    GameObject* check = Make("checkMark", rt, {c.pos.x, c.pos.y + c.height + 0.6f});
    check->AddComponent<TickRenderer>()->sortingOrder = 5;
    gl->checkMark = check;

    if (level.puzzlePiece) {
      // The piece floats over the board, bobbing gently, until the win sends it to the puzzle button.
      GameObject* piece = Make("puzzlePiece", rt, *level.puzzlePiece);
      auto* sr = piece->AddComponent<SpriteRenderer>();
      sr->sprite = PuzzlePieceIcon();
      sr->sortingOrder = 6;
      piece->transform()->localScale = glm::vec3(0.32f);
      tween::LocalMoveY(piece->transform(), level.puzzlePiece->y + 0.12f, 0.8f).SetLoops(-1, tween::LoopType::Yoyo).SetEase(tween::Ease::InOutSine);
      gl->isPuzzlePiece = true;
      gl->puzzlePiece = piece;
    }

    for (std::size_t i = 0; i < level.hands.size(); ++i) BuildHand(rt, level.pins.at(static_cast<std::size_t>(level.hands[i])), i, gl);

    // The percentage label sits in the cup, on the level's own canvas, wherever the camera puts the cup.
    GameObject* canvasGo = GameObject::CreateWith<RectTransform>("LevelCanvas", rt);
    canvasGo->AddComponent<Canvas>()->sortingOrder = -1;
    GameObject* label = GameObject::CreateWith<RectTransform>("ballScoreTxt", canvasGo->transform());
    auto* lr = static_cast<RectTransform*>(label->transform());
    lr->sizeDelta = {200, 60};
    auto* follow = label->AddComponent<WorldFollower>();
    follow->target = cup->transform();
    follow->offset = {0.0f, c.height * 0.5f, 0.0f};
    auto* text = label->AddComponent<Text>();
    text->text = "0%";
    text->fontSize = 40;
    text->bold = true;
    text->color = {0.22f, 0.20f, 0.28f, 1.0f};  // dark: the cup is see-through, over a pale sky
    gl->ballScoreTxt = text;
    return root;
  };
}
