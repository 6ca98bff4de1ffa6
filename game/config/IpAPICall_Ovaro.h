#pragma once
// IpAPICall_Ovaro: asks the IP-geolocation service where the device's public address is, keeps the
// answer's 27 fields (inherited from the answer record, so each has its namesake) and then starts the
// install report.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/config/jsonDataClass_Ovaro.h"

class IpAPICall_Ovaro : public Behaviour, public jsonDataClass_Ovaro {
 public:
  /// The first lookup component that woke while none was alive.
  static inline Ref<IpAPICall_Ovaro> instash;

  /// The lookup address; it carries the access key, so it never goes to the log.
  std::string jsonURL;

  void Awake() override;

  /// One lookup; on a failed request another starts at once.
  Task getData();
  /// Stores the fields of the answer body `_url` and starts the install report.
  void processJsonData(const std::string& _url);

  /// The service's address with the field mask and the access key from settings.
  static std::string LookupAddress();

 private:
  int failedInARow_ = 0;
};
