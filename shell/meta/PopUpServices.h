#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "shell/foundation/ServiceMgr.h"

struct PopUpData {
  // The order of showing. The first and the last are outside the budget.
  static constexpr int kFirst = 0, kLast = 999;

  int Priority = kFirst;
  std::string Position;
  // Whether it is due. Asked at every build of the queue, and may have effects.
  std::function<bool()> Judge;
  Action TurnOn;
};

// The short series of pop-ups that the map opens by itself: at "InitLongMap", its first showing, and at "LongMap", on
// the way back from a level. Each pop-up calls `NextPopUp` when it closes.
class PopUpServices : public Service {
 public:
  // Registers the game's pop-ups.
  void Init() override;
  void AddPopUp(const std::vector<std::string>& positions, int priority, std::function<bool()> judge, Action turnOn);

  // Replaces the queue by what is due.
  void InitPopUp(std::string_view position);
  // Does nothing when the queue is empty, so a form may call it however it was opened.
  void NextPopUp();
  void ClearPopUp() { _PrepareList.clear(); }

 private:
  std::vector<PopUpData> _List;
  std::deque<PopUpData> _PrepareList;
  int _PopupNum = 0;  // What is left of the budget while the queue is built.
};
