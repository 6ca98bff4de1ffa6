#include "game/config/GetData_Ovaro.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/crypto/Aes.h"
#include "engine/json/JsonFields.h"
#include "engine/net/DownloadTexture.h"
#include "engine/net/WebRequest.h"
#include "game/config/NetwrokPopUpUI.h"
#include "game/config/PictureSprite.h"

namespace {
Bytes SettingBytes(const char* key) {
  std::string text = Settings::Current().GetString(key);
  return Bytes(text.begin(), text.end());
}

void OpenNetworkWindow() {
  NetwrokPopUpUI* window = NetwrokPopUpUI::Instance.get();
  if (!window) throw std::runtime_error("config: no network window to open");
  window->OpenWindow();
}
}  // namespace

const Bytes& GetData_Ovaro::Key() {
  static const Bytes key = SettingBytes("config.aesKey");
  return key;
}

const Bytes& GetData_Ovaro::IV() {
  static const Bytes iv = SettingBytes("config.aesIv");
  return iv;
}

std::string GetData_Ovaro::ProductionAddress() {
  return Settings::Current().GetString("config.host") + "/Udrel/kwandri/data.json";
}

std::string GetData_Ovaro::TestAddress() {
  return Settings::Current().GetString("config.testHost") + "/Vintor_Game_Json/Tamblix/Test_GameData.json";
}

void GetData_Ovaro::Awake() {
  URL = isTestJson ? TestAddress() : ProductionAddress();
  homeScene_ = SceneManager::GetActiveSceneIndex();
  // One of these lives per loading scene; a live one here was kept from an earlier loading scene.
  if (GetData_Ovaro* earlier = Instance.get(); earlier && earlier != this) Destroy(earlier->gameObject());
  Instance = this;
  DontDestroyOnLoad(gameObject());
}

void GetData_Ovaro::Start() {
  if (updatePopUp) updatePopUp->SetActive(false);
  if (redirectPopUp) redirectPopUp->SetActive(false);
  StartCoroutine(GetJsonData(URL));
}

void GetData_Ovaro::FixedUpdate() {
  // The watch belongs to the loading scene; the kept component only serves the record afterwards.
  if (SceneManager::GetActiveSceneIndex() != homeScene_) return;
  if (Application::internetReachability() == NetworkReachability::NotReachable) {
    OpenNetworkWindow();
    NetworkAvailabilty(false);
  } else {
    NetworkAvailabilty(true);
  }
}

Task GetData_Ovaro::GetJsonData(std::string uri) { return Download(std::move(uri), records_); }

Task GetData_Ovaro::Download(std::string uri, std::shared_ptr<Records> records) {
  auto request = WebRequest::Get(uri);
  co_await WebRequest::SendAndWait(request);
  if (request->result() == WebRequestResult::ConnectionError) {
    OpenNetworkWindow();
    Log::Error("config: configuration download failed: " + request->error());
    co_return;
  }
  // An error status still brings a body, and it is read like any other; a failure then names the status.
  try {
    auto raw = RawData::Fields().ParseOver(request->text(), records->raw);
    if (!raw) throw std::runtime_error("config: configuration document: " + raw.error());
    ReadDocument(records->raw.data, records->data);
  } catch (const std::runtime_error& e) {
    if (request->result() != WebRequestResult::ProtocolError) throw;
    throw std::runtime_error(std::string(e.what()) + " (served with " + request->error() + ")");
  }
}

void GetData_Ovaro::EncryptAndDecryptJson(const std::string& JsonData) { ReadDocument(JsonData, jsnData); }

void GetData_Ovaro::ReadDocument(const std::string& JsonData, NewData& into) {
  auto cipher = Base64::Decode(JsonData);
  if (!cipher) throw std::runtime_error("config: configuration document: " + cipher.error());
  std::string text = DecryptStringFromBytes(cipher.value(), Key(), IV());
  auto read = NewData::Fields().ParseOver(text, into);
  if (!read) throw std::runtime_error("config: configuration document: " + read.error());
}

std::string GetData_Ovaro::DecryptStringFromBytes(const Bytes& cipherText, const Bytes& key, const Bytes& iv) {
  auto plain = Aes::DecryptCbc(cipherText, key, iv);
  if (!plain) throw std::runtime_error("config: configuration document: " + plain.error());
  return std::string(plain.value().begin(), plain.value().end());
}

bool GetData_Ovaro::IsWebAddress(const std::string& url) {
  std::string scheme = url.substr(0, url.find(':'));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return url.find(':') != std::string::npos && (scheme == "http" || scheme == "https") &&
         url.compare(scheme.size(), 3, "://") == 0 && url.size() > scheme.size() + 3;
}

void GetData_Ovaro::UpdateGame() { Application::OpenURL(Settings::Current().GetString("app.updatePageAddress")); }

void GetData_Ovaro::RedirectGame() {
  const std::string& url = jsnData.Game_Redirect_ButtonURL;
  if (!IsWebAddress(url)) {
    Log::Warning("config: the redirect address is not a web address; not opened");
    return;
  }
  Application::OpenURL(url);
}

void GetData_Ovaro::CloseRedirect() {
  if (redirectPopUp) redirectPopUp->SetActive(false);
  Time::timeScale = 1;
}

std::vector<std::shared_ptr<Sprite>>* GetData_Ovaro::SpriteList(int adType) {
  switch (adType) {
    case 0: return &bannerSprites;
    case 1: return &interSprites;
    case 2: return &rewardSprites;
    default: return nullptr;
  }
}

Task GetData_Ovaro::LoadImages(std::vector<std::string> urls, int adType) {
  if (auto* list = SpriteList(adType)) list->clear();
  Ref<GetData_Ovaro> self = this;  // the task ends with the component; the Ref says so after each wait
  for (const std::string& url : urls) {
    auto request = DownloadTexture::Get(url);
    co_await WebRequest::SendAndWait(request);
    if (!self) co_return;
    if (request->result() != WebRequestResult::Success) {
      Log::Warning("Error loading image: " + request->error());
      continue;
    }
    auto picture = DownloadTexture::GetContent(*request);
    if (!picture) {
      Log::Warning("Error loading image: " + picture.error());
      continue;
    }
    DecodedPicture& pixels = picture.value();
    auto sprite = PictureSprite::FromPixels(pixels.width, pixels.height, std::move(pixels.rgba));
    if (auto* list = self->SpriteList(adType)) list->push_back(std::move(sprite));
  }
}
