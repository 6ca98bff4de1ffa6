#include "game/config/GetData_Ovaro.h"

void GetData_Ovaro::Awake() {
  if (!Instance) Instance = this;
}
