#pragma once
// DailyCalendarView: draws the daily-rewards calendar: claimed days ticked, the day that can be claimed
// now lit with its claim button, and otherwise the time until the next day.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DailyRewards;

class DailyCalendarView : public Behaviour {
 public:
  Ref<DailyRewards> calendar;
  std::vector<Ref<Image>> tiles;
  std::vector<Ref<GameObject>> ticks;
  Ref<GameObject> claimBtn;
  Ref<Text> nextTxt;

  void Refresh();
  void Update() override;
};
