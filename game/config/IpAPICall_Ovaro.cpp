/*
 * Awake builds the address and starts getData, which repeats until a request succeeds and then
 * hands the body to processJsonData; that fills the inherited fields and calls the install report.
 */
#include "game/config/IpAPICall_Ovaro.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/json/JsonFields.h"
#include "engine/net/WebRequest.h"
#include "game/config/ApiCalling_Ovaro.h"

std::string IpAPICall_Ovaro::LookupAddress() {
  const Settings& s = Settings::Current();
  // 536608767: every field of the service except bit 18.
  return s.GetString("geolocation.host") + "/json/?fields=536608767&key=" + s.GetString("geolocation.accessKey");
}

void IpAPICall_Ovaro::Awake() {
  if (!instash) instash = this;
  // Set before the coroutine starts, since getData reads it.
  jsonURL = LookupAddress();
  StartCoroutine(getData());
}

Task IpAPICall_Ovaro::getData() {
  auto request = WebRequest::Get(jsonURL);
  co_await WebRequest::SendAndWait(request);
  if (request->result() != WebRequestResult::Success) {
    // Offline this fails once a frame until the network is back; say so once, not every frame.
    if (failedInARow_++ == 0) Log::Warning("config: geolocation lookup failed, retrying: " + request->error());
    StartCoroutine(getData());
    co_return;
  }
  // Reset so that a later run of failures is logged again.
  failedInARow_ = 0;
  Log::Info("77777777777");
  processJsonData(request->text());
}

void IpAPICall_Ovaro::processJsonData(const std::string& _url) {
  auto answer = jsonDataClass_Ovaro::Fields().ParseFresh(_url);
  if (!answer) throw std::runtime_error("config: geolocation answer: " + answer.error());
  // Assigns only the record base, and only after the parse has succeeded, so a bad answer leaves
  // the old fields as they were. The fields are stored before the report is started.
  static_cast<jsonDataClass_Ovaro&>(*this) = std::move(answer).value();
  if (!ApiCalling_Ovaro::Instash) throw std::runtime_error("config: no install report component to start");
  ApiCalling_Ovaro::Instash->CallApi();
}
