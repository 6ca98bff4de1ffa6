/*
 * Builds a single panel whose two reminder buttons call the DemoNoti_Ovaro component and whose
 * Back button loads scene 1.
 */
#include "scenes/notification/NotificationTestScene.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "game/services/DemoNoti_Ovaro.h"
#include "scenes/SceneUi.h"

using namespace ui_palette;

void BuildNotificationTestScene() {
  GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = kSky;
  auto* canvas = MakeCanvas("Canvas");
  auto* demo = GameObject::Create("DemoNoti")->AddComponent<DemoNoti_Ovaro>();
  // The reminder buttons share this Ref and test it before each call, so a click after the
  // component is gone does nothing.
  Ref<DemoNoti_Ovaro> d(demo);

  auto* window = MakePanel("Window", canvas->transform(), {0, 0}, {640, 900}, kPanel, 40)->transform();
  MakeLabel("Title", window, {0, 370}, {600, 80}, "Notifications", 48, kInk, true);
  MakeLabel("Hint", window, {0, 270}, {560, 100}, "Each button sends a reminder\nten seconds from now.", 30, kInk);
  // Starts empty and is handed to the component, its one link to this panel's widgets.
  demo->Status = MakeLabel("Status", window, {0, 170}, {560, 60}, "", 30, kPurple, true);

  MakeButton("SendDailyNotification", window, {0, 40}, {480, 110}, kPink, "Daily reward reminder",
             [d] { if (d) d->SendDailyNotification(); }, 32);
  MakeButton("SendTransactionNotification", window, {0, -110}, {480, 110}, kGreen, "Wallet reminder",
             [d] { if (d) d->SendTransactionNotification(); }, 32);
  // Needs nothing from the component, so it captures nothing and works without it.
  MakeButton("backBtn", window, {0, -370}, {240, 84}, kBlue, "Back", [] { SceneManager::LoadScene(1); });
}
