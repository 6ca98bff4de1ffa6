#pragma once
// LevelBtn_Ovaro: one button of the level menu; pressing it plays that level.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class LevelBtn_Ovaro : public Behaviour {
 public:
  int levelNo = 0;  ///< index of its level, from 0
  Ref<Text> levelNoTxt;

  void setLevel();
};
