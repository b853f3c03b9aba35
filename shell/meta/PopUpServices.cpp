#include "shell/meta/PopUpServices.h"

#include <algorithm>

#include "shell/foundation/ProConst.h"

void PopUpServices::AddPopUp(const std::vector<std::string>& positions, int priority, std::function<bool()> judge,
                             Action turnOn) {
  for (const std::string& position : positions) list_.push_back({priority, position, judge, turnOn});
}

// The budget is spent in the order of registration; the priorities only order what was let in.
void PopUpServices::InitPopUp(std::string_view position) {
  int budget = position == ProConst::LONG_MAP ? 1 : 2;
  ClearPopUp();
  for (const PopUpData& popUp : list_) {
    if (popUp.Position != position || !popUp.Judge()) continue;
    const bool isFree = popUp.Priority == PopUpData::kFirst || popUp.Priority == PopUpData::kLast;
    if (isFree || budget-- > 0) prepareList_.push_back(popUp);
  }
  std::ranges::stable_sort(prepareList_, {}, &PopUpData::Priority);
}

void PopUpServices::NextPopUp() {
  if (prepareList_.empty()) return;
  const PopUpData next = std::move(prepareList_.front());
  prepareList_.pop_front();
  next.TurnOn();
}
