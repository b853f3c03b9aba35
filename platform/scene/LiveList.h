#pragma once

#include <vector>

#include "platform/scene/World.h"

// The live components of one class, in the order in which they became so. They enter and leave it themselves.
template <class T>
std::vector<T*>& LiveList() {
  return PerWorld<std::vector<T*>>();
}
