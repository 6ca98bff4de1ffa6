#include "scenes/game/GameScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/services/NewNotificationManager.h"
#include "game/shell/BackgroundManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TutorialManager_Ovaro.h"
#include "scenes/SceneUi.h"
#include "scenes/game/GameSounds.h"
#include "scenes/game/LevelObjects.h"

void BuildSoundManager() {
  auto* go = GameObject::Create("SoundManager");
  auto* sm = go->AddComponent<SoundManager>();
  Ref<AudioSource>* sources[kGameSoundCount] = {&sm->pinSound,          &sm->ballSound,         &sm->destroyBallSound,
                                                &sm->bombSound,         &sm->winPsSound,        &sm->coinCollectSound,
                                                &sm->coinGenerateSound, &sm->bubbleGenerateSound, &sm->bubbleBlastSound};
  const char* names[kGameSoundCount] = {"pinSound",         "ballSound",         "destroyBallSound",
                                        "bombSound",        "winPsSound",        "coinCollectSound",
                                        "coinGenerateSound", "bubbleGenerateSound", "bubbleBlastSound"};
  for (int i = 0; i < kGameSoundCount; ++i) {
    auto* source = GameObject::Create(names[i], go->transform())->AddComponent<AudioSource>();
    source->clip = MakeGameSoundClip(i);
    *sources[i] = source;
  }
}

void BuildGameScene() {
  GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = ui_palette::kSky;

  auto* background = MakeCanvas("BackgroundCanvas", -10);
  auto* bg = MakeFullScreen("bgImage", background->transform(), ui_palette::kSky);
  auto* bgManager = GameObject::Create("BackgroundManager")->AddComponent<BackgroundManager_Ovaro>();
  bgManager->bgImage = bg->GetComponent<Image>();

  auto* sceneRoot = GameObject::Create("GameManager");
  auto* gm = sceneRoot->AddComponent<GameManager>();
  gm->coinLimit = 5000;
  GameObject::Create("GlobalValues")->AddComponent<GlobalValues_Ovaro>();
  GameObject::Create("TutorialManager")->AddComponent<TutorialManager_Ovaro>();
  GameObject::Create("NotificationManager")->AddComponent<NewNotificationManager>();
  BuildSoundManager();

  auto* canvas = MakeCanvas("Canvas");
  BuildHud(canvas->transform(), gm);
  BuildLevelObjects(sceneRoot->transform(), canvas->transform());
  BuildOverlayScreens(canvas->transform(), gm);
}
