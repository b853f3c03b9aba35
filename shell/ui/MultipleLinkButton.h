#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Makes the text on its node a link: each line is underlined, and the underlines fade while it is pressed. They are the
// node's only children.
class MultipleLinkButton : public Component, public PressHandler {
 public:
  Event<> ClickEvent;

  void OnPointerDown(const PointerEvent&) override { Tint(kPressedAlpha); }
  void OnPointerUp(const PointerEvent&) override { Tint(1); }
  void OnClick(const PointerEvent&) override { ClickEvent(); }

 protected:
  void Start() override { text_ = GetNode()->Require<Text>(); }

 private:
  static constexpr float kPressedAlpha = .7f;

  void Update() override;
  void BuildUnderlines();
  void Tint(float alpha);

  Ref<Text> text_;
  std::string underlinedText_;
  std::vector<Ref<Image>> lines_;
};
