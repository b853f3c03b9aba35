#pragma once

#include <set>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/foundation/MessageCenter.h"
#include "shell/ui/EventTriggerListener.h"

namespace ShellKit {

// What forms and widgets share. Wherever one of these operations takes a callback, it may be a lambda or a member
// function (`&MyForm::OnPlay`), with or without the argument, and it is never called once this object is gone.
class UIBehaviour : public Component {
 public:
  // Replaces the click callbacks of the node. A missing node is ignored.
  template <class Operation>
  void RigisterButtonObjectEvent(AnyNode goButton, Operation delHandle) {
    RemoveButtonObjectEvent(goButton);
    RigisterButtonObjectEvent2(goButton, std::move(delHandle));
  }
  // The same, with the button sound before the callback.
  template <class Operation>
  void OnTap(AnyNode button, Operation operation) {
    RigisterButtonObjectEvent(button, [] { PlayButtonSound(); });
    RigisterButtonObjectEvent2(button, std::move(operation));
  }
  // Adds to the click callbacks.
  template <class Operation>
  void RigisterButtonObjectEvent2(AnyNode button, Operation operation) {
    if (button) EventTriggerListener::Get(button)->onClick.Add(Own<Node*>(std::move(operation)));
  }
  static void RemoveButtonObjectEvent(AnyNode button);
  template <class Class, class Member>
  void RemoveButtonObjectEvent(AnyNode button, Member Class::*operation) {
    if (button) EventTriggerListener::Get(button)->onClick.Remove(Own<Node*>(operation));
  }

  static void SendMessage(std::string_view msgType, const Payload& msgContent = {}) {
    MessageCenter::SendMessage(msgType, msgContent);
  }
  // Until this object is destroyed; hiding it ends nothing.
  template <class Operation>
  void ReceiveMessage(std::string_view messagType, Operation handler) {
    _MessageDic.emplace(messagType);
    MessageCenter::AddMsgListener(messagType, Own<const Payload&>(std::move(handler)));
  }
  template <class Class, class Member>
  void RemoveMessage(std::string_view key, Member Class::*operation) {
    MessageCenter::RemoveMsgListener(key, Own<const Payload&>(operation));
  }
  // Ends all of this object's subscriptions to the key, lambdas included.
  void RemoveMessage(std::string_view key) { MessageCenter::RemoveListenersOf(key, this); }
  void RemoveAllMessages();

  // Closes the form that has this object's class name.
  virtual void CloseUIForm() { CloseUIForm(TypeName()); }
  // Anything up to the first "." of the name is dropped.
  virtual void CloseUIForm(std::string_view name);

  // A node below this one, or its component, by a path whose first step may lie at any depth. Throws when there is
  // none.
  Node* Child(std::string_view path) const { return GetNode()->Require(path); }
  template <class T>
  T* Child(std::string_view path) const {
    return GetNode()->Require<T>(path);
  }

  // Writes a text of the language sheets.
  static void Show(int id, Text* text);
  // A missing picture is logged and leaves the image as it is.
  static void SetSprite(Image* image, std::string_view path);
  static void PlaySound(std::string_view name);
  static void PlayButtonSound();

 protected:
  // Binds a callback to this object's life, for timers, tweens and anything else that calls back later.
  template <class... Args, class Operation>
  Handler<Args...> Own(Operation operation) {
    return {this, std::move(operation)};
  }
  template <class... Args, class Class, class Member>
  Handler<Args...> Own(Member Class::*operation) {
    return {&dynamic_cast<Class&>(*this), operation};
  }

 private:
  // The keys that this object has subscribed to; the bus holds the handlers, each with this object as its owner.
  std::set<std::string, std::less<>> _MessageDic;
};

// A part of a screen that is not a form: a page, an entrance, a counter, a cell.
class BaseItem : public UIBehaviour {
 public:
  virtual void Init() {}
};

// A row of a `SlideList`.
class BaseSliderItem : public BaseItem {
 public:
  using BaseItem::Init;
  // The row now shows item `id`. `maxIndex` equals `id` when the row was added at the far end.
  virtual void Init(int /*id*/, int /*maxIndex*/, int /*maxShowCount*/) {}
};

}  // namespace ShellKit

using ShellKit::BaseItem;
using ShellKit::BaseSliderItem;
