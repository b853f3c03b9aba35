/*
 * Runs a single guide step: listens for taps on the targets, lets the overlay pass taps only
 * there, and calls the step's action when one arrives. Spotlight steps first find their targets by
 * name in a form that is showing, then use the common path. The popup step leaves everything to
 * the prop form.
 */
#include "shell/meta/guides/GuideItem.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "shell/level/play/LevelArrowUIForm.h"
#include "shell/ui/Forms.h"
#include "shell/ui/UGUIScreen.h"

namespace {

// A component of its own, because a form replaces a node's click callbacks whenever it sets that node up.
class GuideTapListener : public Component, public PressHandler {
 public:
  void OnClick(const PointerEvent&) override { onTap(); }

  Handler<> onTap;
};

}  // namespace

REGISTER_COMPONENT(GuideItem);
REGISTER_COMPONENT(GuideItemCircle);
REGISTER_COMPONENT(GuideItemRectangle);
REGISTER_COMPONENT(GuideItemPopup);

void GuideItem::EnableGuideStep(Handler<> action, const Guide::Sheet1& sheet) {
  _Action = std::move(action);
  _GuideSheet = sheet;
  // Each target must exist here. Later one may vanish with its form, which `Next` and the tap test
  // allow for.
  for (const Ref<Node>& target : _Tagrget) ListenTo(*target);
  if (_clickNext) ListenTo(*GetNode());
  // With nothing to tap, the overlay would block the player for good, so the step ends at once.
  if (!listeners_.empty()) return;
  Log::Error("Step {} of guide {} has nothing to tap", GetNode()->name, _GuideSheet.id);
  Next();
}

void GuideItem::ListenTo(Node& target) {
  auto* listener = target.AddComponent<GuideTapListener>();
  listener->onTap = {this, &GuideItem::Next};
  listeners_.emplace_back(listener);
}

void GuideItem::Next() {
  for (const Ref<Component>& listener : std::exchange(listeners_, {})) {
    if (listener) listener->Destroy();
  }
  // Emptied before it runs, so the action can set up another step here without having it wiped
  // afterwards.
  std::exchange(_Action, {})();
}

bool GuideItem::IsRaycastLocationValid(Vec2 screenPoint) const {
  // With no targets this is true everywhere, and the overlay takes every tap.
  return std::ranges::none_of(
      _Tagrget, [screenPoint](const Ref<Node>& target) { return target && ContainsScreenPoint(*target, screenPoint); });
}

void GuideItemSpotlight::EnableGuideStep(Handler<> action, const Guide::Sheet1& sheet) {
  // Comes first because `FollowTarget` writes the hole's centre into this material.
  _Mask->material = MakeMaterial();
  FindTargets();
  if (!_MaskTagrget) {
    Log::Error("Guide {} finds no {} in {}", sheet.id, _GuideMask, _GuideWindowName);
    return action();
  }
  FollowTarget();
  GuideItem::EnableGuideStep(std::move(action), sheet);
}

void GuideItemSpotlight::FindTargets() {
  const BaseUIForm* form = UIMgr::GetInstance()->GetCurrentShowUIForm(_GuideWindowName);
  if (!form) return;
  form->GetNode()->Walk([this](Node& node) {
    // Every node with a listed name becomes a target, while for the mask the last match wins.
    if (std::ranges::count(_GuideGameObj, node.name) > 0) _Tagrget.emplace_back(&node);
    if (node.name == _GuideMask) _MaskTagrget = &node;
  });
}

void GuideItemSpotlight::FollowTarget() {
  // Runs every frame, so it must cope with a target that is not yet found or already gone.
  if (!_MaskTagrget) return;
  const Vec2 centre = CoordinateTransformation::CalPositionAt(_MaskTagrget, this);
  _Mask->material->SetVector("_Center", Vec4(centre, 0, 0));
  if (_ArrowParent) _ArrowParent->SetLocalPosition(centre);
  // With the centre at y 50 and a text 120 high, the text goes to -70.
  if (_Text) _Text->SetLocalPosition(centre - Vec2(0, _Text->Size().y));
}

MaterialPtr GuideItemCircle::MakeMaterial() const {
  // Copied so that this step's sizes do not change the material it was made from.
  MaterialPtr material = _CircleMaterial->Copy();
  material->SetFloat("_CircleDiameter", _CircleDiameter);
  material->SetFloat("_SliderBorder", _CircleFadeBorder);
  return material;
}

MaterialPtr GuideItemRectangle::MakeMaterial() const {
  MaterialPtr material = _RectMaterial->Copy();
  material->SetFloat("_RectWidth", _RectWidth);
  material->SetFloat("_RectHeight", _RectHeight);
  material->SetFloat("_SliderBorder", _RectFadeBorder);
  return material;
}

void GuideItemPopup::EnableGuideStep(Handler<> action, const Guide::Sheet1& sheet) {
  ShowForm<LevelArrowUIForm>()->Init(_gameDataEnum, sheet.Gift, std::move(action));
}
