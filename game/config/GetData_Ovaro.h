#pragma once
// GetData_Ovaro: downloads and decrypts the configuration document and keeps its record.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/config/NewData.h"

class GetData_Ovaro : public Behaviour {
 public:
  static inline Ref<GetData_Ovaro> Instance;

  NewData jsnData;

  void Awake() override;
};
