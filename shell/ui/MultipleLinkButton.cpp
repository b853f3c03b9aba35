#include "shell/ui/MultipleLinkButton.h"

#include <fmt/format.h>

REGISTER_COMPONENT(MultipleLinkButton);

void MultipleLinkButton::Update() {
  if (_text->text == underlinedText_) return;
  underlinedText_ = _text->text;
  BuildUnderlines();
}

std::vector<UnderlineProperty> MultipleLinkButton::UnderlineProperties() const {
  std::vector<UnderlineProperty> properties;
  const float thickness = float(std::max(int(_text->fontSize) / 10, 1));
  for (const TextLayout::Line& line : _text->Layout().lines) {
    properties.push_back({._color = _text->color,
                          ._position = {line.left, line.baseline - thickness, 0},
                          ._width = line.width,
                          ._height = thickness,
                          ._privot = {0, 1}});
  }
  return properties;
}

void MultipleLinkButton::BuildUnderlines() {
  for (Node* child : GetNode()->Children()) child->Destroy();
  _lines.clear();
  for (const UnderlineProperty& property : UnderlineProperties()) {
    Node* node = Node::Create(fmt::format("underline{}", _lines.size()), GetNode());
    node->layer = GetNode()->layer;
    node->SetPivot(property._privot);
    node->SetSizeDelta({property._width, property._height});
    node->SetLocalPosition(property._position);
    _lines.push_back(node->AddComponent<Image>());
  }
  Tint(1);
}

void MultipleLinkButton::Tint(float alpha) {
  for (const auto& line : _lines) line->color = _text->color.WithAlpha(_text->color.a * alpha);
}
