#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/LooseScreen_Ovaro.h"
#include "support/TestWorld.h"

// The game scene's hidden screens make what their windows show when they first open. Each of them,
// opened after a retry, must be what the same screen built with the scene shows: the same objects in
// the same order, the same texts, colours, places and switches, and the same behaviours woken.
namespace {

void Describe(std::ostream& out, GameObject* go, int depth) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << go->name << (go->activeSelf() ? "" : " (hidden)");
  const Transform* t = go->transform();
  out << " at " << t->localPosition.x << "," << t->localPosition.y << " scale " << t->localScale.x;
  if (auto* rt = dynamic_cast<const RectTransform*>(t)) out << " size " << rt->sizeDelta.x << "x" << rt->sizeDelta.y;
  for (const auto& c : go->components()) {
    out << " [" << typeid(*c).name();
    if (auto* b = c->AsBehaviour()) out << (b->enabled() ? "" : " off") << (b->isActiveAndEnabled() ? " live" : "");
    if (auto* text = dynamic_cast<const Text*>(c.get())) out << " \"" << text->text << "\" " << text->fontSize;
    if (auto* graphic = dynamic_cast<const Graphic*>(c.get()))
      out << " rgba " << graphic->color.r << "," << graphic->color.g << "," << graphic->color.b << "," << graphic->color.a;
    if (auto* image = dynamic_cast<const Image*>(c.get())) out << (image->sprite ? " picture" : "");
    if (auto* sel = dynamic_cast<const Selectable*>(c.get())) out << (sel->interactable() ? "" : " shut");
    out << "]";
  }
  out << "\n";
  for (auto* child : t->children()) Describe(out, child->gameObject(), depth + 1);
}

struct Opening {
  const char* screen;
  std::function<void(GameManager&)> open;
};

/// Loads the game scene, retries its level, opens one screen and describes it a second later.
std::string OpenAfterRetry(bool madeAtOnce, const Opening& opening, bool retry = true) {
  TestWorld w;
  w.MakePersistentServices();
  AdManager_Ovaro::instance->WalletShow = "true";
  PlayerPrefs::SetInt("GmNoAd", 1);
  w.engine().SetChildrenMadeAtOnce(madeAtOnce);
  Random::InitState(7);
  w.engine().LoadSceneNow(1);
  w.Frames(2);
  if (retry) {
    GameManager::Instance->retryGame();
    w.Frames(2);
  }
  if (auto* close = w.engine().GetSystem<UiSystem>().FindButtonByName("closeDailyBtn")) UiSystem::Click(close);
  w.Frames(1);
  Random::InitState(11);  // the same draws from here on, whatever came before
  opening.open(*GameManager::Instance);
  w.Step(1.0);
  GameObject* screen = nullptr;
  w.engine().VisitObjects([&](GameObject* go) {
    if (!screen && go->name == opening.screen && !go->destroying()) screen = go;
  });
  std::ostringstream out;
  if (!screen) return "no " + std::string(opening.screen);
  Describe(out, screen, 0);
  out << "popup " << GameManager::Instance->isPopUp << " coins " << GameManager::Instance->coinTxt->text;
  return out.str();
}

}  // namespace

TEST(FirstShow, EachScreenOpenedAfterARetryIsTheScreenBuiltWithTheScene) {
  auto show = [](Ref<GameObject> GameManager::*screen) {
    return [screen](GameManager& gm) { (gm.*screen)->SetActive(true); };
  };
  // A pile that is no field of the controller, found by its name.
  auto showNamed = [](const char* name) {
    return [name](GameManager&) {
      GameObject* found = nullptr;
      Engine::Current().VisitObjects([&](GameObject* go) {
        if (!found && go->name == name && !go->destroying()) found = go;
      });
      if (found) found->SetActive(true);
    };
  };
  const Opening openings[] = {
      {"winScreen", show(&GameManager::winScreen)},
      {"looseScreen", show(&GameManager::looseScreen)},
      {"specialPinScreen", show(&GameManager::specialPinScreen)},
      {"coinGiftScreen", [](GameManager& gm) { gm.ShowGiftScreen(); }},
      {"raceStartScreen", [](GameManager& gm) { gm.showRaceScreen(); }},
      {"raceIndicator", [](GameManager& gm) { gm.startRace(); }},
      {"walletScreen", [](GameManager& gm) { gm.showWallet(); }},
      {"PuzzleHolder", show(&GameManager::PuzzleHolder)},
      {"puzzleLevelView", [](GameManager& gm) { gm.showPuzzleView(); }},
      {"puzzleLevelView", [](GameManager& gm) {  // its cards made for the puzzle screen, before it shows
         gm.PuzzleHolder->SetActive(true);
         gm.PuzzleHolder->SetActive(false);
         gm.showPuzzleView();
       }},
      {"winCoinEffect", show(&GameManager::winCoinEffect)},
      {"coinFx3", showNamed("coinFx3")},
      {"bubbleAnim", [](GameManager& gm) { gm.looseScreenInstance->bubbleAnim->SetActive(true); }},
  };
  for (const auto& opening : openings) {
    SCOPED_TRACE(opening.screen);
    const std::string built = OpenAfterRetry(true, opening);
    EXPECT_EQ(OpenAfterRetry(false, opening), built);
    EXPECT_EQ(OpenAfterRetry(false, opening, false), built) << "a fresh load";
    EXPECT_NE(built.find(" live"), std::string::npos) << built;
  }
}
