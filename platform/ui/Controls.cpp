/*
 * Turns pointer and keyboard events into the state of buttons, toggles, sliders, text fields and
 * dropdowns. Each control keeps its value privately and changes it through one setter, which also
 * updates the nodes that show it. The setters raise their change event only when the value
 * differs, and most can be told to stay silent, as on creation. Toggle and Dropdown do their own
 * work in a click and then pass it on to Button.
 */
#include "platform/ui/Controls.h"

#include "platform/scene/Input.h"
#include "platform/ui/Canvas.h"

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(Slider);
REGISTER_COMPONENT(InputField);
REGISTER_COMPONENT(Dropdown);

void Button::OnPointerDown(const PointerEvent&) { isHeld_ = interactable; }

void Button::OnClick(const PointerEvent&) {
  if (!interactable) return;
  onClick();
  if (!sends.empty()) GetNode()->SendSignal(sends);
}

// Ends the press at once and puts the scale back, so that a button disabled while held does not
// come back shrunken.
void Button::OnDisable() {
  isHeld_ = false;
  squeezeSpeed_ = 0;
  SetSqueeze(1);
}

// A damped spring, with the speed updated before the position that uses it. The damping of 26 is
// below the critical 2 * sqrt(900) = 60, so the button overshoots a little before it settles.
void Button::Animate() {
  constexpr float kStiffness = 900, kDamping = 26, kAtRest = .002f;
  const float goal = isHeld_ ? pressedScale : 1;
  if (squeeze_ == goal) return;
  squeezeSpeed_ += ((goal - squeeze_) * kStiffness - squeezeSpeed_ * kDamping) * Time::kStep;
  const float next = squeeze_ + squeezeSpeed_ * Time::kStep;
  // The speed counts as well as the distance, or the spring would stop the first time it passed
  // the goal. Landing exactly on the goal is what lets the early return above end the work.
  SetSqueeze(std::abs(next - goal) + std::abs(squeezeSpeed_) * Time::kStep < kAtRest ? goal : next);
}

// With a rest scale of 2 and a squeeze of .92 the node stands at 1.84. If it is found at 1
// instead, 1 becomes the new rest scale.
void Button::SetSqueeze(float squeeze) {
  Node& node = *GetNode();
  // Whatever else has set the scale meanwhile decides the size to spring back to.
  if (squeeze_ == 1 || node.LocalScale() != restScale_ * squeeze_) restScale_ = node.LocalScale();
  squeeze_ = squeeze;
  node.SetLocalScale(restScale_ * squeeze);
}

void Toggle::SetOn(bool on, bool notify) {
  const bool hasChanged = std::exchange(isOn_, on) != on;
  // The looks are set even when nothing changed, since the first call on creation has to bring
  // them in line with the stored state.
  if (onLook) onLook->SetActive(on);
  if (offLook) offLook->SetActive(!on);
  if (hasChanged && notify) onValueChanged(on);
}

void Toggle::OnClick(const PointerEvent& event) {
  // Flipped before the base class raises `onClick`, so its listeners already see the new state.
  if (interactable) SetOn(!isOn_);
  Button::OnClick(event);
}

void Slider::SetValue(float value, bool notify) {
  const bool hasChanged = std::exchange(value_, Clamp01(value)) != Clamp01(value);
  // Replaces only the coordinate along the slider. At .3 a horizontal `fill` spans 0 to .3 of its
  // parent's width at full height, and both anchors of `handle` move to .3.
  const auto withValue = [this](Vec2 anchor) { return vertical ? Vec2(anchor.x, value_) : Vec2(value_, anchor.y); };
  if (fill) fill->SetAnchors({0, 0}, withValue({1, 1}));
  if (handle) handle->SetAnchors(withValue(handle->AnchorMin()), withValue(handle->AnchorMax()));
  if (hasChanged && notify) onValueChanged(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!interactable) return;
  const Rect area = GetNode()->LocalRect();
  const int axis = vertical ? 1 : 0;
  // On a rectangle from -100 to 100 a pointer at 50 gives .75. A drag past either end is held to 0
  // or 1 by `SetValue`.
  SetValue(InverseLerp(area.min[axis], area.max[axis], ScreenToLocal(*GetNode(), event.position)[axis]));
}

void InputField::SetValue(std::string value) {
  const bool hasChanged = std::exchange(value_, value) != value;
  Show(false);
  if (hasChanged) onValueChanged(value_);
}

void InputField::OnSelect() {
  hasFocus_ = true;
  isAllSelected_ = selectOnFocus && !value_.empty();
  Show(false);
}

void InputField::OnUpdateSelected() {
  const Input& input = Input::Current();
  std::string value = value_;
  std::string typed = input.TypedText();
  if (digitsOnly) std::erase_if(typed, [](char c) { return c < '0' || c > '9'; });
  const bool isErasing = input.WasKeyPressed(Key::kBackspace);
  // The first key after a select-all ends the selection, while the old flag still picks this
  // branch, so that backspace or typing clears the whole text.
  if (std::exchange(isAllSelected_, isAllSelected_ && !isErasing && typed.empty())) {
    if (isErasing || !typed.empty()) value.clear();
  } else if (isErasing) {
    while (!value.empty() && (value.back() & 0xC0) == 0x80) value.pop_back();
    // UTF-8 continuation bytes are gone by now, so this takes the lead byte: for "é" the loop
    // drops 0xA9 and this drops 0xC3.
    if (!value.empty()) value.pop_back();
  }
  // What was typed in one frame goes in whole or not at all: with 30 bytes held and a limit of 32,
  // 3 more are left out.
  if (int(value.size() + typed.size()) <= maxLength) value += typed;
  SetValue(std::move(value));
  // `SetValue` has just drawn the text without a caret, so the blink, half a second on and half
  // off, must come after it.
  Show(!isAllSelected_ && std::fmod(Time::Real(), 1) < .5);
  if (input.WasKeyPressed(Key::kEnter)) onEndEdit(value_);
}

void InputField::OnDeselect() {
  hasFocus_ = false;
  isAllSelected_ = false;
  Show(false);
  onEndEdit(value_);
}

void InputField::Show(bool withCaret) {
  constexpr std::string_view kSelectedColour = "#3f7fe8";
  // The caret keeps its room while it is hidden, so that centred text does not jump.
  const std::string shown = isAllSelected_ ? fmt::format("<color={}>{}</color>", kSelectedColour, value_) : value_;
  if (label) label->text = shown + (withCaret ? "|" : "<color=clear>|</color>");
  // The hint gives way to the caret while the field has the focus.
  if (placeholder) placeholder->SetActive(value_.empty() && !hasFocus_);
}

void Dropdown::SetValue(int value, bool notify) {
  const bool hasChanged = std::exchange(value_, value) != value;
  // The cast turns a negative value into a huge one, so a single comparison catches both ends and
  // leaves the caption blank.
  if (caption) caption->text = size_t(value) < options.size() ? options[size_t(value)] : "";
  if (list) list->SetActive(false);
  if (hasChanged && notify) onValueChanged(value);
}

void Dropdown::OnClick(const PointerEvent& event) {
  if (!interactable) return;
  // The rows are rebuilt on each click, so changed options show at the next opening. Old ones are
  // hidden first, because destruction comes at the end of the frame.
  for (Node* old : std::exchange(rows_, {})) {
    if (!old) continue;
    old->SetActive(false);
    old->Destroy();
  }
  for (int index = 0; index < int(options.size()); ++index) {
    Node* copy = rows_.emplace_back(row->Clone(row->Parent()));
    copy->SetActive(true);
    copy->GetComponentInChildren<Text>()->text = options[size_t(index)];
    copy->Require<Button>()->onClick.Add(this, [this, index] { SetValue(index); });
  }
  list->SetActive(!list->IsActiveSelf());
  Button::OnClick(event);
}
