#include "game/shell/GlobalValues_Ovaro.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/core/Saturating.h"

int GlobalValues_Ovaro::Coins() { return PlayerPrefs::GetInt("Coins", 100); }
void GlobalValues_Ovaro::SetCoins(int value) { PlayerPrefs::SetInt("Coins", value); }
void GlobalValues_Ovaro::AddCoins(int amount) { SetCoins(SaturatingAdd(Coins(), amount)); }
int GlobalValues_Ovaro::GameLevel() { return PlayerPrefs::GetInt("GameLevel", 0); }
void GlobalValues_Ovaro::SetGameLevel(int value) { PlayerPrefs::SetInt("GameLevel", value); }

void GlobalValues_Ovaro::Awake() {
  if (!Instance) Instance = this;
}
