#pragma once
// AndroidActivity: the app's current Android activity, the argument plugins take to reach the system.
#include <string>

struct AndroidActivity {
  std::string name;
};
