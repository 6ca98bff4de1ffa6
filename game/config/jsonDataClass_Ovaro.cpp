/*
 * Lists the geolocation answer's keys in one table, built on the first call and shared afterwards.
 * IpAPICall_Ovaro parses the answer through it and moves the result into its own base.
 */
#include "game/config/jsonDataClass_Ovaro.h"

#include "engine/json/JsonFields.h"

const JsonFields<jsonDataClass_Ovaro>& jsonDataClass_Ovaro::Fields() {
  using R = jsonDataClass_Ovaro;
  // Marks a member that takes the value's JSON text, so a number or a true/false can fill a
  // string. mobile goes without the mark because its member is a real bool.
  constexpr JsonAsText text{};
  static const JsonFields<R> f{
      {"asname", &R::asname, text},
      {"as", &R::as, text},
      {"city", &R::city, text},
      {"country", &R::country, text},
      {"countryCode", &R::countryCode, text},
      {"hosting", &R::hosting, text},
      {"isp", &R::isp, text},
      {"lat", &R::lat, text},
      {"lon", &R::lon, text},
      {"mobile", &R::mobile},
      {"org", &R::org, text},
      {"proxy", &R::proxy, text},
      {"query", &R::query, text},
      {"region", &R::region, text},
      {"regionName", &R::regionName, text},
      {"reverse", &R::reverse, text},
      {"status", &R::status, text},
      {"timezone", &R::timezone, text},
      {"zip", &R::zip, text},
      {"continent", &R::continent, text},
      {"continentCode", &R::continentCode, text},
      {"countryCode3", &R::countryCode3, text},
      {"district", &R::district, text},
      {"offset", &R::offset, text},
      {"currentTime", &R::currentTime, text},
      {"currency", &R::currency, text},
      {"callingCode", &R::callingCode, text},
  };
  return f;
}
