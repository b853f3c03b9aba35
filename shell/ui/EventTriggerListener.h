#pragma once

#include "platform/base/Event.h"
#include "platform/ui/Pointer.h"
#include "shell/ui/SceneTreeHelper.h"

namespace ShellKit {

// Turns the pointer events of its node into callbacks, which are given that node.
class EventTriggerListener : public Component, public PressHandler {
 public:
  using VoidDelegate = Handler<Node*>;

  // Added when the node has none.
  static EventTriggerListener* Get(AnyNode node) { return node->GetOrAddComponent<EventTriggerListener>(); }

  Event<Node*> onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;

  void OnClick(const PointerEvent&) override { onClick(GetNode()); }
  void OnPointerDown(const PointerEvent&) override { onDown(GetNode()); }
  void OnPointerEnter(const PointerEvent&) override { onEnter(GetNode()); }
  void OnPointerExit(const PointerEvent&) override { onExit(GetNode()); }
  void OnPointerUp(const PointerEvent&) override { onUp(GetNode()); }
  void OnSelect() override { onSelect(GetNode()); }
  void OnUpdateSelected() override { onUpdateSelect(GetNode()); }
};

}  // namespace ShellKit

using ShellKit::EventTriggerListener;
