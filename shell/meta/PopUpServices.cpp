/*
 * Builds a queue of due pop-ups for one map position, within a small budget, and opens them one at
 * a time as NextPopUp is called.
 */
#include "shell/meta/PopUpServices.h"

#include <algorithm>

#include "shell/foundation/ProConst.h"

void PopUpServices::AddPopUp(const std::vector<std::string>& positions, int priority, std::function<bool()> judge,
                             Action turnOn) {
  for (const std::string& position : positions) _List.push_back({priority, position, judge, turnOn});
}

// The budget is spent in the order of registration; the priorities only order what was let in.
void PopUpServices::InitPopUp(std::string_view position) {
  _PopupNum = position == ProConst::LONG_MAP ? 1 : 2;
  ClearPopUp();
  for (const PopUpData& popUp : _List) {
    if (popUp.Position != position || !popUp.Judge()) continue;
    const bool isFree = popUp.Priority == PopUpData::kFirst || popUp.Priority == PopUpData::kLast;
    // The loop goes on without budget, because a free entry may still follow.
    if (!isFree && _PopupNum <= 0) continue;
    if (!isFree) --_PopupNum;
    _PrepareList.push_back(popUp);
  }
  std::ranges::stable_sort(_PrepareList, {}, &PopUpData::Priority);
}

void PopUpServices::NextPopUp() {
  if (_PrepareList.empty()) return;
  // Taken off the queue before it is opened, since an opener may itself call NextPopUp and must
  // find the following entry.
  const PopUpData next = std::move(_PrepareList.front());
  _PrepareList.pop_front();
  next.TurnOn();
}
