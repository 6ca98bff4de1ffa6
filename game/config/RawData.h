#pragma once
// RawData: the outer configuration document, the Base64 text of the encrypted inner one.
#include <string>

#include "engine/json/JsonFieldsFwd.h"

struct RawData {
  std::string data;
  static const JsonFields<RawData>& Fields();
};
