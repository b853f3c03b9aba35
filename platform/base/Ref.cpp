#include "platform/base/Ref.h"

#include <stdexcept>
#include <vector>

#include "platform/base/Strings.h"

namespace {
uint32_t firstFree = 0;
}

// Slot 0 is what a null handle looks at, and stays empty.
Object::Slot Object::noSlot_;
Object::Slot* Object::slots_ = &Object::noSlot_;

Object::Object() {
  // Never freed, because an object with static storage may outlast any other static.
  static auto& table = *new std::vector<Slot>(1);
  if (firstFree == 0) {
    firstFree = uint32_t(table.size());
    table.emplace_back();
    slots_ = table.data();
  }
  Slot& slot = slots_[firstFree];
  id_ = {firstFree, slot.generation};
  slot.object = this;
  firstFree = slot.nextFree;
}

Object::~Object() {
  slots_[id_.index] = {nullptr, id_.generation + 1, firstFree};
  firstFree = id_.index;
}

void Object::ThrowGone(const std::type_info& type) {
  throw std::logic_error("use of a " + ClassName(type) + " that is absent or gone");
}
