#include "game/shell/LevelHolder_Ovaro.h"

#include "engine/core/GameObject.h"
#include "game/shell/LevelBtn_Ovaro.h"
#include "game/shell/LevelManager_Ovaro.h"

void LevelHolder_Ovaro::Start() {
  const int count = LevelManager_Ovaro::Instance ? LevelManager_Ovaro::Instance->totalLevels() : 0;
  for (int i = 0; i < count; ++i) {
    GameObject* go = Instantiate(btnPrefab, transform());
    auto* btn = go->GetComponent<LevelBtn_Ovaro>();
    btn->levelNo = i;
    if (btn->levelNoTxt) btn->levelNoTxt->text = std::to_string(i + 1);
  }
}
