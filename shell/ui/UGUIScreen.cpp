/*
 * Finds the canvas and the screen's size, converts positions between nodes by way of the screen,
 * and scales particle systems down on narrow screens.
 */
#include "shell/ui/UGUIScreen.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/World.h"
#include "shell/ui/UIMgr.h"

void UGUIScreen::GetUGUIScreen() {
  Node* tagged = Node::FindByTag(ShellKit::SysDefine::SYS_TAG_CANVAS);
  // Without a tagged node the canvas becomes null, but the last known size stays.
  canvas_ = tagged ? tagged->GetComponent<Canvas>() : nullptr;
  if (tagged) screenSize_ = tagged->Size();
}

void UGUIScreen::SetBasicValues() {
  width = World::Current().Settings().screenSize.x;
  height = World::Current().Settings().screenSize.y;
}

namespace CoordinateTransformation {

Vec2 CalPositionAt(AnyNode from, AnyNode at) { return ScreenToLocal(*at, ScreenPositionOf(*from)); }

bool IsVisibleFrom(AnyNode from) { return Rect{{}, World::Current().ScreenSize()}.Contains(ScreenPositionOf(*from)); }

float DeviationOutView(AnyNode from, AnyNode at) {
  const float edge = UGUIScreen::GetInstance()->UGUIScreenSize().x / 2, width = from->SizeDelta().x;
  // On a canvas 720 wide, a node 100 wide with its pivot in the middle at 340 spans 290 to 390, so
  // the answer is -30. A node too wide for both edges is measured at the left one.
  const float left = CalPositionAt(from, at).x - from->Pivot().x * width, right = left + width;
  if (left < -edge) return -edge - left;
  return right > edge ? edge - right : 0;
}

}  // namespace CoordinateTransformation

REGISTER_COMPONENT(UIParticleScale);

void UIParticleScale::OnCreate() {
  for (const auto* particles : GetNode()->GetComponentsInChildren<ParticleSystem>()) {
    scaleDatas.push_back({particles->GetNode(), particles->GetNode()->LocalScale()});
  }
}

void UIParticleScale::Start() {
  constexpr float kDesignAspect = 9.f / 16;
  const Vec2 screen = World::Current().ScreenSize();
  // A 1080 by 2400 screen gives 0.45 / 0.5625 = 0.8; wider screens stop at 1.
  const float factor = std::min(screen.x / screen.y / kDesignAspect, 1.f);
  for (const auto& [transform, beginScale] : scaleDatas) {
    if (transform) transform->SetLocalScale(beginScale * factor);
  }
}
