#pragma once
// Application: what the game may ask about the app and the device, and the few services the
// game asks of it. The platform layer installs the handlers (URL opener, reachability) at start-up.
#include <functional>
#include <string>

enum class RuntimePlatform { LinuxPlayer, Android };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
 public:
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform p);  // tests run some paths "as Android"
  static std::string identifier();             // package identifier, from settings
  static std::string version();                // from settings
  static std::string deviceUniqueIdentifier();
  static void SetIdentity(std::string identifier, std::string version, std::string deviceId);
  /// The data folder: preferences, logs, analytics, notifications.
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);

  static NetworkReachability internetReachability();
  static void SetReachabilityProvider(std::function<NetworkReachability()> provider);

  /// Opens an address in the desktop's browser or store app. Only http and https are opened.
  static void OpenURL(const std::string& url);
  static void SetUrlOpener(std::function<void(const std::string&)> opener);

  static void Quit(int code = 0);

  /// Whether the game keeps running while it has no focus; the desktop build always runs.
  static inline bool runInBackground = true;
  /// Frames per second the game asks for; -1 leaves it to the platform.
  static inline int targetFrameRate = -1;
};
