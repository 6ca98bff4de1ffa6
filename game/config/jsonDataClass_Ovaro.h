#pragma once
// jsonDataClass_Ovaro: the IP-geolocation answer. The service sends lat, lon and offset as numbers and
// hosting and proxy as true/false; they are kept as their JSON text, since the install report sends
// every value as text.
#include <string>

#include "engine/json/JsonFieldsFwd.h"

struct jsonDataClass_Ovaro {
  std::string asname;
  std::string as;
  std::string city;
  std::string country;
  std::string countryCode;
  std::string hosting;
  std::string isp;
  std::string lat;
  std::string lon;
  bool mobile = false;
  std::string org;
  std::string proxy;
  std::string query;
  std::string region;
  std::string regionName;
  std::string reverse;
  std::string status;
  std::string timezone;
  std::string zip;
  std::string continent;
  std::string continentCode;
  std::string countryCode3;
  std::string district;
  std::string offset;
  std::string currentTime;
  std::string currency;
  std::string callingCode;

  static const JsonFields<jsonDataClass_Ovaro>& Fields();
};
