#include "shell/ui/MultipleLinkButton.h"

#include <fmt/format.h>

REGISTER_COMPONENT(MultipleLinkButton);

void MultipleLinkButton::Update() {
  if (text_->text == underlinedText_) return;
  underlinedText_ = text_->text;
  BuildUnderlines();
}

void MultipleLinkButton::BuildUnderlines() {
  for (Node* child : GetNode()->Children()) child->Destroy();
  lines_.clear();
  const float thickness = float(std::max(int(text_->fontSize) / 10, 1));
  for (const TextLayout::Line& line : text_->Layout().lines) {
    Node* node = Node::Create(fmt::format("underline{}", lines_.size()), GetNode());
    node->layer = GetNode()->layer;
    node->SetPivot({0, 1});
    node->SetSizeDelta({line.width, thickness});
    node->SetLocalPosition(Vec2(line.left, line.baseline - thickness));
    lines_.push_back(node->AddComponent<Image>());
  }
  Tint(1);
}

void MultipleLinkButton::Tint(float alpha) {
  for (const auto& line : lines_) line->color = text_->color.WithAlpha(text_->color.a * alpha);
}
