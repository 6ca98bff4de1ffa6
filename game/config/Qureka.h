#pragma once
// Qureka: one promoted link of the configuration document.
#include <string>
#include <vector>

#include "engine/json/JsonFieldsFwd.h"

struct Qureka {
  std::string link;
  std::string type;
  std::vector<std::string> image;
  static const JsonFields<Qureka>& Fields();
};
