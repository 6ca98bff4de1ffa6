#pragma once
// LockNotice: on the wallet's lock screen, says what is locked for the player as things stand each time
// it opens: sending and deposits before 25000 coins, only deposits and withdrawals once sending is open.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class LockNotice : public Behaviour {
 public:
  Ref<Text> title, text;

  void OnEnable() override;
};
