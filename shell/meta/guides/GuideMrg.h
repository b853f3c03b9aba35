#pragma once

#include <map>

#include "platform/base/Event.h"
#include "platform/base/OrderedMap.h"
#include "shell/foundation/ServiceMgr.h"
#include "shell/foundation/Sheets.h"

// The one-time tutorials of the screens outside a level, by the name of the form that each belongs to.
class GuideMrg : public Service {
 public:
  void Init() override;

  // Whether a guide of that form is due.
  bool IsGuide(std::string_view WndName) const { return FirstDue(WndName) != nullptr; }
  // Starts the first that is due, if any. From then on it counts as seen, and what it unlocks is unlocked.
  void IsStartGuide(std::string_view WndName);
  // Grants the guide's gift and shows its window.
  void StartGuide(int key, const Guide::Sheet1& sheet);
  // What to do whenever a guide of that form ends, until it is replaced.
  void AddActionDic(const std::string& windowName, Handler<> action) { _ActionDic[windowName] = std::move(action); }

 private:
  const Guide::Sheet1* FirstDue(std::string_view windowName) const;

  OrderedMap<int, Guide::Sheet1> _GuideDic;  // By id, in the sheet's order.
  std::map<std::string, Handler<>> _ActionDic;
};
