#pragma once

#include "platform/ui/Pointer.h"
#include "platform/ui/Text.h"

// Shrinks while it is held and springs back.
class Button : public Component, public PressHandler {
 public:
  bool interactable = true;
  float pressedScale = .92f;
  // The signal that a click sends up the tree, which is how a template binds a button to an operation.
  std::string sends;
  FIELDS_OF(Component, interactable, pressedScale, sends)

  Event<> onClick;

  // The share of its size that it is pressed to.
  float Squeeze() const { return squeeze_; }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { isHeld_ = false; }
  void OnClick(const PointerEvent&) override;

 protected:
  void OnDisable() override;

 private:
  void Animate() override;
  void SetSqueeze(float squeeze);

  bool isHeld_ = false;
  float squeeze_ = 1, squeezeSpeed_ = 0;
  Vec3 restScale_{1};
};

class Toggle : public Button {
 public:
  // Shown while it is on, and while it is off.
  Ref<Node> onLook, offLook;
  FIELDS_OF(Button, onLook, offLook, isOn_)

  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetOn(bool on, bool notify = true);
  void OnClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override { SetOn(isOn_, false); }

 private:
  bool isOn_ = false;
};

// A value from 0 to 1 along its node's rectangle: a slider, a scroll bar or, when not interactable, a progress bar.
class Slider : public Component, public PressHandler, public DragHandler {
 public:
  bool interactable = true, vertical = false;
  // `fill` is stretched over the value's share of its parent, and `handle` is anchored at its end.
  Ref<Node> fill, handle;
  FIELDS_OF(Component, interactable, vertical, fill, handle, value_)

  Event<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value, bool notify = true);
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnCreate() override { SetValue(value_, false); }

 private:
  float value_ = 0;
};

// One line of typed text. It takes the keyboard while it is selected.
class InputField : public Component, public PressHandler {
 public:
  Ref<Text> label;
  // Shown while there is no text and the field does not have the focus.
  Ref<Node> placeholder;
  bool digitsOnly = false;
  int maxLength = 32;
  // Taking the focus selects the whole text, so that what is typed next replaces it.
  bool selectOnFocus = false;
  FIELDS_OF(Component, label, placeholder, digitsOnly, maxLength, selectOnFocus, value_)

  Event<const std::string&> onValueChanged, onEndEdit;

  const std::string& Value() const { return value_; }
  void SetValue(std::string value);
  bool IsAllSelected() const { return isAllSelected_; }
  void OnSelect() override;
  void OnUpdateSelected() override;
  void OnDeselect() override;

 protected:
  void OnCreate() override { Show(false); }

 private:
  void Show(bool withCaret);
  std::string value_;
  bool isAllSelected_ = false, hasFocus_ = false;
};

// A button that opens `list`, where `row` (a button with a text, authored inactive) is copied once for each option.
class Dropdown : public Button {
 public:
  std::vector<std::string> options;
  Ref<Text> caption;
  Ref<Node> list, row;
  FIELDS_OF(Button, options, caption, list, row, value_)

  Event<int> onValueChanged;

  int Value() const { return value_; }
  void SetValue(int value, bool notify = true);
  void OnClick(const PointerEvent& event) override;

 protected:
  void OnEnable() override { SetValue(value_, false); }

 private:
  int value_ = 0;
  std::vector<Ref<Node>> rows_;
};
