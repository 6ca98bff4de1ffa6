#include "game/shell/GlobalValues_Ovaro.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {
constexpr const char* kOwedKey = "PileCoinsOwed";

int Owed() { return PlayerPrefs::GetIntInRange(kOwedKey, 0, 0, GlobalValues_Ovaro::kMaxCoins); }
}  // namespace

int GlobalValues_Ovaro::Coins() { return PlayerPrefs::GetInt("Coins", 100); }
void GlobalValues_Ovaro::SetCoins(int value) { PlayerPrefs::SetInt("Coins", value); }

void GlobalValues_Ovaro::AddCoins(int amount) {
  if (amount < 0) {
    Log::Warning("coins: a payment of " + std::to_string(amount) + " coins was refused; the balance stays " +
                 std::to_string(Coins()));
    return;
  }
  SetCoins(std::min(SaturatingAdd(Coins(), amount), kMaxCoins));
}

int GlobalValues_Ovaro::GameLevel() { return PlayerPrefs::GetInt("GameLevel", 0); }
void GlobalValues_Ovaro::SetGameLevel(int value) { PlayerPrefs::SetInt("GameLevel", value); }

void GlobalValues_Ovaro::PromiseCoins(int amount) {
  if (amount > 0) PlayerPrefs::SetInt(kOwedKey, SaturatingAdd(Owed(), amount));
}

void GlobalValues_Ovaro::LandCoins(int credit, int promised) {
  PlayerPrefs::Transaction landing;
  AddCoins(credit);
  const int left = std::max(0, Owed() - std::max(0, promised));
  if (left > 0) PlayerPrefs::SetInt(kOwedKey, left);
  else if (PlayerPrefs::HasKey(kOwedKey)) PlayerPrefs::DeleteKey(kOwedKey);
  landing.Commit();
}

void GlobalValues_Ovaro::PayOwedCoins() {
  const int owed = Owed();
  if (owed <= 0 && !PlayerPrefs::HasKey(kOwedKey)) return;
  PlayerPrefs::Transaction paying;
  AddCoins(owed);
  PlayerPrefs::DeleteKey(kOwedKey);
  paying.Commit();
  if (owed > 0) Log::Info("coins: " + std::to_string(owed) + " coins of a pile cut short are paid");
}

void GlobalValues_Ovaro::Awake() {
  if (!Instance) Instance = this;
}
