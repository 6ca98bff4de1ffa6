#pragma once
// LooseScreen_Ovaro: the screen that ends a lost level: a random emoji with its line, retry, a skip
// through a rewarded ad and, on hard levels, more seconds through a rewarded ad.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class LooseScreen_Ovaro : public Behaviour {
 public:
  std::vector<Ref<GameObject>> emojis;
  Ref<GameObject> addMoreSecondsBtn;
  Ref<GameObject> bubbleAnim;
  Ref<Text> looseTxt;
  int randNo = 0;

  void OnEnable() override;
  void retryGame();
  void skipLevel();
  void AddMoreSeconds();
  void setText();
};
