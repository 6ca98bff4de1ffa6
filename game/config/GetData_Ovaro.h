#pragma once
// game/config: the startup's remote configuration (download, decrypt, records read through
// engine/json), the geolocation call, the reachability watch and the network window. Uses engine/,
// platform/analytics and platform/android (the VPN check).
//
// GetData_Ovaro: downloads the configuration document, decrypts it and keeps the parsed record for the
// rest of the run; watches the device's reachability each physics step and opens the network window
// when there is none; holds the update and redirect pop-ups.
//
// The game scene still reads the record (the no-ads address) after the loading scene is gone, so the
// component's object is kept across scene loads; the next loading scene's component takes over and
// retires it. The records are shared with the download tasks, which may outlive the component.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/crypto/Base64.h"
#include "engine/tasks/Task.h"
#include "game/config/NewData.h"
#include "game/config/RawData.h"

class Text;
struct Sprite;

class GetData_Ovaro : public Behaviour {
  struct Records {
    RawData raw;
    NewData data;
  };
  std::shared_ptr<Records> records_ = std::make_shared<Records>();

 public:
  /// The component that serves the system.
  static inline Ref<GetData_Ovaro> Instance;

  /// The network window is showing.
  bool isPopup = false;
  [[nodiscard]] bool NetworkAvailabilty() const noexcept { return networkAvailabilty_; }
  void NetworkAvailabilty(bool value) noexcept { networkAvailabilty_ = value; }
  /// The document address chosen when the component was created.
  std::string URL;
  RawData& jsnRawData = records_->raw;
  NewData& jsnData = records_->data;

  Ref<GameObject> updatePopUp;
  Ref<GameObject> redirectPopUp;
  Ref<GameObject> redirectPopUpCloseBtn;
  Ref<Text> redirectText;
  Ref<Text> redirectMsg;
  Ref<Text> redirectBtnText;
  /// Scene value: the test document instead of the production one.
  bool isTestJson = false;
  std::string bannerClickUrl;
  std::string interClickUrl;
  std::string rewardsClickUrl;
  std::vector<std::string> gifUrls;
  std::vector<std::shared_ptr<Sprite>> bannerSprites;
  std::vector<std::shared_ptr<Sprite>> interSprites;
  std::vector<std::shared_ptr<Sprite>> rewardSprites;

  /// AES-256 key and IV of the document, from settings, read once; never logged.
  static const Bytes& Key();
  static const Bytes& IV();
  static std::string ProductionAddress();
  static std::string TestAddress();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  /// Downloads the document at `uri` into this component's record.
  Task GetJsonData(std::string uri);
  /// Decodes the Base64 text, decrypts it and reads the document over jsnData. Throws on failure.
  void EncryptAndDecryptJson(const std::string& JsonData);
  static std::string DecryptStringFromBytes(const Bytes& cipherText, const Bytes& key, const Bytes& iv);

  void UpdateGame();
  void RedirectGame();
  void CloseRedirect();
  /// Downloads pictures into the banner (0), interstitial (1) or rewarded (2) sprite list.
  Task LoadImages(std::vector<std::string> urls, int adType);

  /// Whether an address may be opened: only http and https go to the browser or store.
  static bool IsWebAddress(const std::string& url);

 private:
  static Task Download(std::string uri, std::shared_ptr<Records> records);
  static void ReadDocument(const std::string& JsonData, NewData& into);
  std::vector<std::shared_ptr<Sprite>>* SpriteList(int adType);

  bool networkAvailabilty_ = false;
  int homeScene_ = 0;
};
