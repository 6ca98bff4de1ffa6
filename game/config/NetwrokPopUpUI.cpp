/*
 * Shows and hides the network window, with game time and the configuration component's isPopup
 * flag changed alongside. Both OpenWindow and CloseWindow need a GetData_Ovaro instance and throw
 * without one.
 */
#include "game/config/NetwrokPopUpUI.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/config/GetData_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"

namespace {
GetData_Ovaro& ConfigComponent() {
  GetData_Ovaro* data = GetData_Ovaro::Instance.get();
  if (!data) throw std::runtime_error("config: the network window needs the configuration component");
  return *data;
}
}  // namespace

void NetwrokPopUpUI::Awake() {
  if (Instance && Instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  Instance = this;
  DontDestroyOnLoad(gameObject());
}

void NetwrokPopUpUI::Start() {
  if (!Instance) Instance = this;
  if (NetworkWindowsUI) NetworkWindowsUI->SetActive(false);
}

void NetwrokPopUpUI::OpenWindow() {
  Time::timeScale = 0;
  GetData_Ovaro& data = ConfigComponent();
  // Must run before the flag is set: a second OpenWindow while the window is open finds isPopup
  // true and sends no event.
  if (!data.isPopup) AppMetEvents_Ovaro::Instance->PopUpOpenEvent("Network_Error");
  data.isPopup = true;
  if (NetworkWindowsUI) NetworkWindowsUI->SetActive(true);
}

void NetwrokPopUpUI::CloseWindow() {
  Time::timeScale = 1;
  GetData_Ovaro& data = ConfigComponent();
  data.isPopup = false;
  if (SceneManager::GetActiveSceneIndex() == 0) SceneManager::LoadScene(0);
  // Runs on this object, which outlives the scene load asked for above.
  StartCoroutine(data.GetJsonData(data.URL));
  if (NetworkWindowsUI) NetworkWindowsUI->SetActive(false);
}
