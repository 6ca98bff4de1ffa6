#pragma once
// ApiCalling_Ovaro: the install report. Sends the device and geolocation fields to the backend, decrypts
// the settings document of its answer and copies the ad and feature switches and the ad unit ids into
// the loading scene, the ad facade and the ad adapters. Chooses the player's currency once per install.
#include <map>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/crypto/Base64.h"
#include "engine/tasks/Task.h"

class IpAPICall_Ovaro;

class ApiCalling_Ovaro : public Behaviour {
 public:
  /// The first report component that woke while none was alive.
  static inline Ref<ApiCalling_Ovaro> Instash;

  std::string pakageName;
  std::string deviceID;
  std::string Responsh;
  /// Names the answer's transformation; AES-CBC with PKCS#7 is what PKCS5 means for 16-byte blocks.
  std::string algorithm = "AES/CBC/PKCS5Padding";
  /// AES-256 key and IV of the answer, from settings; never logged.
  Bytes key;
  Bytes iv;
  std::string InstallReferer;
  std::string PlayInstant;
  /// False on the first run of the installation.
  bool Retantion = false;
  bool MarketingUser = false;
  /// Country code -> (exchange rate, currency symbol).
  std::map<std::string, std::pair<double, std::string>> currencyData{{"US", {1.0, "USD"}}, {"IN", {83.0, "Rs"}}};
  double exchangeRate = 0;
  std::string currencySymbol;

  void Awake() override;
  void Start() override;

  /// Starts the report for the backend's endpoint.
  void CallApi();
  /// Sends the report to `avtarurl` and applies the answer.
  Task Webavtarupdate(std::string avtarurl);
  /// The plain text of a Base64 cipher text; `algorithm` does not change what it does. Throws on bad
  /// Base64, a wrong key or IV, or bad padding.
  static std::string Decrypt(const std::string& algorithm, const std::string& cipherText, const Bytes& key,
                             const Bytes& iv);
  /// Parses the settings document and copies its values into the loading scene, facade and adapters.
  void das(const std::string& jsonString);
  /// Chooses and stores the player's currency.
  void calcurrrncy();
  /// The (rate, symbol) of a country code; codes not in the table get the "US" entry.
  [[nodiscard]] std::pair<double, std::string> GetCurrencyData(const std::string& userCurrencyCode) const;

  /// The report body from the current values and the stored lookup, members in the backend's order.
  [[nodiscard]] std::string ReportBody(const IpAPICall_Ovaro& geo) const;
  /// The backend's install-report address.
  static std::string EndpointAddress();
};
