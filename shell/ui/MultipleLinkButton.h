#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One underline, in the text's local units.
struct UnderlineProperty {
  Color _color;
  Vec3 _position{};
  float _width = 0;
  // The line's thickness.
  float _height = 0;
  Vec2 _privot{};
};

// Makes the text on its node a link: each line is underlined, and the underlines fade while it is pressed. They are the
// node's only children.
class MultipleLinkButton : public Component, public PressHandler {
 public:
  Event<> ClickEvent;

  void OnPointerDown(const PointerEvent&) override { Tint(kPressedAlpha); }
  void OnPointerUp(const PointerEvent&) override { Tint(1); }
  void OnClick(const PointerEvent&) override { ClickEvent(); }

 protected:
  void Start() override { _text = GetNode()->Require<Text>(); }

 private:
  static constexpr float kPressedAlpha = .7f;

  void Update() override;
  // One for each line of the text, under its own glyphs.
  std::vector<UnderlineProperty> UnderlineProperties() const;
  void BuildUnderlines();
  void Tint(float alpha);

  Ref<Text> _text;
  std::string underlinedText_;
  std::vector<Ref<Image>> _lines;
};
