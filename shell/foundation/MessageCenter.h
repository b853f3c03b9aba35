#pragma once

#include <any>
#include <string_view>
#include <type_traits>

#include "platform/base/Event.h"

namespace ShellKit {

// What a message carries: nothing, or a copy of one value. A text of any kind is held as a std::string.
class Payload {
 public:
  Payload() = default;
  template <class T>
  Payload(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      value_ = std::string(value);
    } else {
      value_ = value;
    }
  }

  // Null when it holds something else.
  template <class T>
  const T* As() const {
    return std::any_cast<T>(&value_);
  }
  // Throws when it holds something else.
  template <class T>
  const T& Get() const {
    return std::any_cast<const T&>(value_);
  }
  bool IsEmpty() const { return !value_.has_value(); }

 private:
  std::any value_;
};

// `{this, &Class::Operation}` or `{this, lambda}`; either may take the payload or nothing.
using DelMessageDelivery = Handler<const Payload&>;

// The shell's notifications, by the keys in ProConst.h. A send runs the handlers subscribed at its start, in order.
class MessageCenter {
 public:
  static void AddMsgListener(std::string_view messageType, DelMessageDelivery handler);
  // Survives `ClearALLMsgListener`: for what outlives a soft restart and is not initialised again by it.
  static void AddLastingListener(std::string_view messageType, DelMessageDelivery handler);
  // Takes out the last equal handler.
  static void RemoveMsgListener(std::string_view messageType, const DelMessageDelivery& handele);
  static void RemoveListenersOf(std::string_view messageType, const Object* owner);
  static void SendMessage(std::string_view messageType, const Payload& payload = {});
  static void ClearALLMsgListener();
};

}  // namespace ShellKit

using ShellKit::DelMessageDelivery;
using ShellKit::MessageCenter;
using ShellKit::Payload;
