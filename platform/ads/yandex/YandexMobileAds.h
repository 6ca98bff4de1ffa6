#pragma once
// A stand-in for the Yandex Mobile Ads SDK: the loaders and ad objects of the interstitial, rewarded and
// app-open kinds with their events, the sticky bottom banner, the age-restricted-user setting, the
// screen's density and the app-state observer.
//
// The stand-in decides nothing about fill itself: a YandexAdSource serves its loads and shows (the
// simulated ad network in the game, a script in tests). Every event reaches the game on the main thread,
// in the order the SDK sends them: loaded or failed-to-load after a load; on a show impression, shown,
// then clicked / rewarded as they happen, then dismissed; or failed-to-show alone.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace yandex {

enum class AdKind { Interstitial, Rewarded, AppOpen, Banner };
[[nodiscard]] const char* AdKindName(AdKind kind);

/// What a request is for: the ad unit id is all the game sends.
struct AdRequestConfiguration {
  std::string adUnitId;
};
/// The banner's request, built empty by the game.
struct AdRequest {};

/// An impression report; the SDK may also send none.
struct ImpressionData {
  std::string rawData;
};
struct Reward {
  int amount = 0;
  std::string type;
};

/// One ad as its source knows it; 0 is none.
using AdTicket = std::uint64_t;

/// Serves the stand-in's requests. Callbacks come later (never inside the call), on the main thread.
class YandexAdSource {
 public:
  struct ShowEvents {
    std::function<void()> shown, clicked, dismissed;
    std::function<void(const std::string& message)> failedToShow;
    /// Empty when the impression carries no data.
    std::function<void(const std::optional<std::string>& rawData)> impression;
    std::function<void(int amount, const std::string& type)> rewarded;
  };
  struct LoadResult {
    bool filled = false;
    std::string message;  ///< why not, when not filled
  };
  virtual ~YandexAdSource() = default;
  /// Starts one load; `done` comes once.
  virtual AdTicket Load(AdKind kind, const std::string& adUnitId, std::function<void(const LoadResult&)> done) = 0;
  /// Shows a loaded full-screen ad, or puts a loaded banner on screen at the bottom centre.
  virtual void Show(AdTicket ad, ShowEvents events) = 0;
  /// Forgets the ad (a banner leaves the screen); nothing more arrives for it.
  virtual void Destroy(AdTicket ad) = 0;
};

/// The SDK's global state.
class MobileAds {
 public:
  static void SetAgeRestrictedUser(bool restricted);
  [[nodiscard]] static bool ageRestrictedUser();
  /// Who serves the running engine's requests: a test's script when set for it, otherwise the engine's
  /// simulated network.
  static void SetSource(std::shared_ptr<YandexAdSource> source);
  [[nodiscard]] static std::shared_ptr<YandexAdSource> source();
};

/// One full-screen ad the loader delivered. The game sets one handler per event before Show.
class FullscreenAd : public std::enable_shared_from_this<FullscreenAd> {
 public:
  FullscreenAd(AdKind kind, AdTicket ticket) : kind_(kind), ticket_(ticket) {}
  ~FullscreenAd();
  FullscreenAd(const FullscreenAd&) = delete;
  FullscreenAd& operator=(const FullscreenAd&) = delete;
  std::function<void()> OnAdClicked, OnAdShown, OnAdDismissed;
  std::function<void(const std::string& message)> OnAdFailedToShow;
  /// Null when the impression carries no data.
  std::function<void(const ImpressionData* data)> OnAdImpression;
  /// Rewarded ads only.
  std::function<void(const Reward& reward)> OnRewarded;

  void Show();
  /// After Destroy the ad sends nothing more.
  void Destroy();
  [[nodiscard]] AdKind kind() const noexcept { return kind_; }
  [[nodiscard]] bool destroyed() const noexcept { return destroyed_; }

 private:
  AdKind kind_;
  AdTicket ticket_;
  bool destroyed_ = false;
};

using Interstitial = FullscreenAd;
using RewardedAd = FullscreenAd;
using AppOpenAd = FullscreenAd;

/// Loads ads of one kind; the game attaches its two handlers once.
class AdLoader {
 public:
  explicit AdLoader(AdKind kind) : kind_(kind) {}
  ~AdLoader();
  AdLoader(const AdLoader&) = delete;
  AdLoader& operator=(const AdLoader&) = delete;

  std::function<void(std::shared_ptr<FullscreenAd> ad)> OnAdLoaded;
  std::function<void(const std::string& message)> OnAdFailedToLoad;
  void LoadAd(const AdRequestConfiguration& config);

 private:
  AdKind kind_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

using InterstitialAdLoader = AdLoader;
using RewardedAdLoader = AdLoader;
using AppOpenAdLoader = AdLoader;

/// A banner size in density-independent pixels.
struct BannerAdSize {
  int width = 0;
  int height = 0;
  /// The adaptive sticky size for a screen `widthDp` wide.
  [[nodiscard]] static BannerAdSize StickySize(int widthDp);
};
enum class AdPosition { BottomCenter };

/// A banner view; shows on Show after it loaded, stays until destroyed.
class Banner {
 public:
  Banner(std::string adUnitId, BannerAdSize size, AdPosition position);
  ~Banner();
  Banner(const Banner&) = delete;
  Banner& operator=(const Banner&) = delete;

  std::function<void()> OnAdLoaded, OnReturnedToApplication, OnLeftApplication, OnAdClicked;
  std::function<void(const std::string& message)> OnAdFailedToLoad;
  std::function<void(const ImpressionData* data)> OnImpression;

  void LoadAd(const AdRequest& request);
  void Show();
  void Destroy();
  [[nodiscard]] const BannerAdSize& size() const noexcept { return size_; }
  [[nodiscard]] bool loaded() const noexcept { return loaded_; }

 private:
  std::string adUnitId_;
  BannerAdSize size_;
  AdTicket ticket_ = 0;
  bool loaded_ = false;
  bool showing_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// The screen as the SDK sees it.
class ScreenUtils {
 public:
  /// Device pixels per density-independent pixel.
  [[nodiscard]] static float GetScreenScale();
  static void SetScreenScale(float scale);
};

/// Tells its handlers each time the app goes to the background or comes back.
class AppStateObserver {
 public:
  using Handler = std::function<void(bool isInBackground)>;
  /// Returns an id for Remove.
  static int Add(Handler handler);
  static void Remove(int id);
  /// Called by the app's window (minimised / focus) and by automation scripts.
  static void Report(bool isInBackground);
  [[nodiscard]] static bool inBackground();
};

}  // namespace yandex
