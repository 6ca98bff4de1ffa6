#include "game/shell/LevelManager_Ovaro.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/levels/pin/BallsCreator_Ovaro.h"
#include "game/levels/pin/Bomb_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"

void LevelManager_Ovaro::Awake() {
  if (!Instance) Instance = this;
}

void LevelManager_Ovaro::Start() {
  setGameLevel();
  auto& ads = *AdManager_Ovaro::instance;
  ads.isLevelLoad = true;
  auto& gm = *GameManager::Instance;
  const int level = GlobalValues_Ovaro::GameLevel();
  const bool race = (level >= 10 && level <= 19) || (level >= 30 && level <= 39) || (level >= 45 && level <= 54);
  if (gm.raceIndicator) gm.raceIndicator->SetActive(race);
  if (level == 10 || level == 30 || level == 45)
    gm.StartCoroutine(gm.showDelayRaceScreen());
  else if (gm.raceStartScreen)
    gm.raceStartScreen->SetActive(false);
}

int LevelManager_Ovaro::ChooseLevelIndex() const {
  if (isTestLevel) return levelNo - 1;
  const int level = GlobalValues_Ovaro::GameLevel();
  if (level >= 250) {
    auto& ads = *AdManager_Ovaro::instance;
    if (!ads.isLevelLoad) ads.sceneNumber = Random::Range(30, totalLevels());
    return ads.sceneNumber;
  }
  return level;
}

void LevelManager_Ovaro::setGameLevel() {
  GameManager::Instance->gameState = Game_State::Playing;
  checkLevelDestroy();
  int index = ChooseLevelIndex();
  // A stored level outside the list (a damaged or edited store) would stop every start here.
  const auto& list = levels();
  const int count = static_cast<int>(list.size());
  if ((index < 0 || index >= count) && count > 0) {
    const int valid = index < 0 ? 0 : count - 1;
    Log::Warning("level: stored level " + std::to_string(index) + " is outside the " + std::to_string(count) +
                 " levels; level " + std::to_string(valid + 1) + " is played");
    index = valid;
  }
  levelHolder = Instantiate(list.at(static_cast<std::size_t>(index)));
}

void LevelManager_Ovaro::checkLevelDestroy() {
  auto& gm = *GameManager::Instance;
  gm.gameState = Game_State::None;
  gm.enableObject();
  if (levelHolder) Destroy(levelHolder.get());
}

void LevelManager_Ovaro::TorqueBall() {
  const glm::vec3 torque = transform()->up() * 0.2f;
  auto spin = [&](GameObject* go) {
    if (auto* rb = go->GetComponent<Rigidbody>()) {
      rb->WakeUp();
      rb->AddRelativeTorque(torque);
    }
  };
  if (auto& creator = BallsCreator_Ovaro::Instance) {
    for (Transform* holder : {creator->coloredballHolder.get(), creator->noColoredballHolder.get()})
      if (holder)
        for (Transform* ball : holder->children()) spin(ball->gameObject());
  }
  for (Bomb_Ovaro* bomb : FindObjectsOfType<Bomb_Ovaro>()) spin(bomb->gameObject());
}
