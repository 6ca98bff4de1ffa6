/*
 * Watches for the first loss of network in a coroutine started by Start, with demos as both loop
 * condition and switch: clearing it ends the coroutine.
 */
#include "game/config/InternetCheking_Ovaro.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "game/shell/LoadingScene_Ovaro.h"

void InternetCheking_Ovaro::Awake() { DontDestroyOnLoad(gameObject()); }

void InternetCheking_Ovaro::Start() {
  if (demos) StartCoroutine(CheckInternetConnection());
}

Task InternetCheking_Ovaro::CheckInternetConnection() {
  while (demos) {
    co_await Wait(checkInterval);
    // demos is tested again since it may have been cleared during the wait.
    if (Application::internetReachability() == NetworkReachability::NotReachable && demos) {
      if (Internetpopup) Internetpopup->SetActive(true);
      demos = false;
      // Outside the loading scene there is no loading to hold.
      if (LoadingScene_Ovaro::instash) LoadingScene_Ovaro::instash->Internet = false;
    }
  }
}

void InternetCheking_Ovaro::NotIKnternet() {
  if (Internetpopup) Internetpopup->SetActive(false);
  SceneManager::LoadScene(0);
  demos = true;
}
