#pragma once

#include <optional>

#include "platform/base/Ref.h"

// Reports every second that the player stays in the shop, until it is stopped or destroyed.
class StayShopCommand : public Object {
 public:
  void Start();
  void Stop();

 private:
  std::optional<int> timerTag;
  int seconds_ = 0;
};
