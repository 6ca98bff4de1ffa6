/*
 * Builds the game scene: camera, background, managers, then the layers of the main canvas from the
 * HUD upward. BuildGameScene runs the steps, and the builders share state through the GameManager,
 * whose fields the earlier steps fill and the later ones read. Order matters twice over: a step
 * may look up what a previous one made, and later children of the canvas cover earlier ones.
 */
#include "scenes/game/GameScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/services/NewNotificationManager.h"
#include "game/shell/BackgroundManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TutorialManager_Ovaro.h"
#include "platform/dailyrewards/DailyRewards.h"
#include "scenes/SceneUi.h"
#include "scenes/game/GameSounds.h"
#include "scenes/game/LevelObjects.h"
#include "scenes/game/PuzzleScreens.h"
#include "scenes/game/RewardScreens.h"

void BuildSoundManager() {
  auto* go = GameObject::Create("SoundManager");
  auto* sm = go->AddComponent<SoundManager>();
  // The two tables run in parallel, and their index is also the sound number given to
  // MakeGameSoundClip. Entry 3 is bombSound, and clip 3 is the explosion; moving an entry in one
  // table alone would put a clip on the wrong source.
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

namespace {

/// A soft vertical gradient, top colour to bottom colour.
std::shared_ptr<Sprite> GradientPicture(const std::string& name, glm::vec4 top, glm::vec4 bottom) {
  // Colour changes only from top to bottom, so two columns are enough and the sprite is stretched
  // sideways later.
  constexpr int kWidth = 2, kHeight = 128;
  std::vector<std::uint8_t> rgba(kWidth * kHeight * 4);
  for (int y = 0; y < kHeight; ++y) {
    // Dividing by kHeight - 1 makes row 0 exactly the top colour and row 127 exactly the bottom
    // one. The 0.5 added below rounds to the nearest byte instead of cutting off: 0.78 * 255 =
    // 198.9 is stored as 199.
    const glm::vec4 c = glm::mix(top, bottom, static_cast<float>(y) / (kHeight - 1));
    for (int x = 0; x < kWidth; ++x)
      for (int k = 0; k < 4; ++k) rgba[(y * kWidth + x) * 4 + k] = static_cast<std::uint8_t>(c[k] * 255.0f + 0.5f);
  }
  // The pixels per unit are chosen so that the picture is as tall as the background: 128 / 24 =
  // 5.33, which makes 128 pixels cover 24 units.
  return Sprite::Create(name, Texture::Create(kWidth, kHeight, std::move(rgba)), {0.5f, 0.5f},
                        kHeight / kBackgroundSize.y);
}

}  // namespace

void BuildBackground() {
  auto* bgManager = GameObject::Create("BackgroundManager")->AddComponent<BackgroundManager_Ovaro>();
  bgManager->bgSprites = {
      GradientPicture("bgSky", {0.53f, 0.78f, 0.96f, 1}, {0.93f, 0.97f, 1.00f, 1}),
      GradientPicture("bgLavender", {0.72f, 0.64f, 0.93f, 1}, {0.99f, 0.86f, 0.92f, 1}),
      GradientPicture("bgMint", {0.55f, 0.86f, 0.74f, 1}, {0.99f, 0.97f, 0.80f, 1}),
      GradientPicture("bgPeach", {1.00f, 0.75f, 0.60f, 1}, {1.00f, 0.95f, 0.86f, 1}),
      GradientPicture("bgLagoon", {0.40f, 0.78f, 0.84f, 1}, {0.82f, 0.93f, 0.99f, 1}),
  };
  // In the world, far behind the board: a screen-space image would be drawn over the level.
  auto* go = GameObject::Create("bgImage");
  go->transform()->localPosition = {0.0f, 0.0f, 50.0f};
  auto* renderer = go->AddComponent<SpriteRenderer>();
  renderer->sortingOrder = -100;
  // Needs at least one picture in bgSprites, as front() of an empty list is undefined.
  renderer->sprite = bgManager->bgSprites.front();
  const glm::vec2 pictureUnits = renderer->sprite->size() / renderer->sprite->pixelsPerUnit;
  // Height already fits, so only x is scaled. The picture is 2 / 5.33 = 0.375 units wide, and 48 /
  // 0.375 gives a scale of 128. The figure comes from the first picture but suits the others too,
  // since they share one size.
  go->transform()->localScale = {kBackgroundSize.x / pictureUnits.x, 1.0f, 1.0f};
  bgManager->bgImage = renderer;
}

void BuildNotificationManager() {
  auto* nm = GameObject::Create("NotificationManager")->AddComponent<NewNotificationManager>();
  nm->dailyTitles = {"Your daily reward is ready!", "Free coins are waiting", "A gift for you today"};
  nm->dailyDescriptions = {"Open the game and claim today's coins.",
                           "A new day, a new reward: tap to collect it.",
                           "Your daily coins are ready. Keep your streak going!"};
  nm->transactionTitles = {"Wallet Transaction Update", "Your transfer moved on"};
  // Looks up the calendar at the time of the call, so this manager does not depend on the
  // calendar's lifetime. With no calendar the time left is zero.
  nm->dailyRewardTimeLeft = []() -> std::chrono::duration<double> {
    if (!DailyRewards::instance) return std::chrono::duration<double>(0);
    return DailyRewards::instance->timeLeft();
  };
  nm->transactionDesc = {"The status of a transaction you sent has changed. Open your wallet to see it.",
                         "There is news about your transfer. Check the history in your wallet."};
}

void BuildGameScene() {
  // Made first because BuildLevelObjects asks for the main camera and sets up the board's framing
  // only if there is one.
  GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = ui_palette::kSky;

  BuildBackground();

  auto* sceneRoot = GameObject::Create("GameManager");
  auto* gm = sceneRoot->AddComponent<GameManager>();
  gm->coinLimit = 5000;
  LoadPuzzlePictures(gm);
  GameObject::Create("GlobalValues")->AddComponent<GlobalValues_Ovaro>();
  GameObject::Create("TutorialManager")->AddComponent<TutorialManager_Ovaro>();
  BuildSoundManager();

  auto* canvas = MakeCanvas("Canvas");
  BuildHud(canvas->transform(), gm);
  // Under every screen, the win and lose screens included, so an open screen covers the icon.
  BuildSurpriseIcon(canvas->transform(), gm);
  // Finds the GameManager on the scene root and the HUD's rows by name on the canvas, so both must
  // exist by now; a row it cannot find is left out of the framing. It also aims the burst of added
  // seconds at the timer text made by the HUD.
  BuildLevelObjects(sceneRoot->transform(), canvas->transform());
  BuildOverlayScreens(canvas->transform(), gm);
  BuildDailyRewardScreen(canvas->transform(), gm);
  // Over the day's calendar and every other screen: a wallet opened by a tapped transaction reminder is
  // what the player came to see. The calendar waits beneath it until the wallet slides away.
  gm->walletScreen->transform()->SetAsLastSibling();
  // Last, so it starts after the level manager has closed every screen: a wallet opened by a tapped
  // transaction reminder stays open.
  BuildNotificationManager();
}
