#include "shell/ui/ToolsAnimation.h"

#include "platform/base/Parsing.h"
#include "platform/ui/Text.h"

namespace {

Tween Start(Node* target, AnimationBase::Reader read, Vec3 end, float duration, AnimationBase::Step step) {
  auto tween = std::make_shared<AnimationBase>(target, std::move(read), end, duration, std::move(step));
  AnimationMrg::GetInstance()->AddAnimation(tween);
  return tween;
}

// A value that lives in the node, where other code may change it too.
Tween Drive(Ref<Node> node, Vec3 end, float duration, Vec3 (*get)(const Node&), void (*set)(Node&, Vec3)) {
  return Start(
      node, [=] { return get(*node); }, end, duration,
      [=](float maxMove, float) { set(*node, MoveTowards(get(*node), end, maxMove)); });
}

}  // namespace

namespace ToolsAnimation {

Tween DOLocalMove(AnyNode target, Vec3 end, float duration) {
  return Drive(
      target.Get(), end, duration, [](const Node& node) { return node.LocalPosition(); },
      [](Node& node, Vec3 value) { node.SetLocalPosition(value); });
}

Tween DOLocalScale(AnyNode target, Vec3 end, float duration) {
  return Drive(
      target.Get(), end, duration, [](const Node& node) { return node.LocalScale(); },
      [](Node& node, Vec3 value) { node.SetLocalScale(value); });
}

Tween DORotate(AnyNode target, float end, float duration) {
  return Drive(
      target.Get(), {0, 0, end}, duration, [](const Node& node) { return Vec3(0, 0, node.LocalRotation()); },
      [](Node& node, Vec3 value) { node.SetLocalRotation(value.z); });
}

Tween DOCanvasGroupAlpha(AnyNode target, float alpha, float duration) {
  return Drive(
      target.Get(), {alpha, 0, 0}, duration, [](const Node& node) { return Vec3(node.opacity, 0, 0); },
      [](Node& node, Vec3 value) { node.opacity = value.x; });
}

Tween DOScrollText(AnyNode target, int maxNum, float duration) {
  const Ref<Text> label = target->GetComponent<Text>();
  if (!label) return nullptr;
  const double from = ParseNumber<int>(label->text).value_or(0);
  return Start(target.Get(), {}, Vec3(maxNum, 0, 0), duration, [=](float, float progress) {
    label->text = std::to_string(int(std::lerp(from, double(maxNum), double(progress))));
  });
}

Tween DO(AnyNode target, Handler<float> action, float crrNum, float maxNum, float duration) {
  return Start(target.Get(), {}, {maxNum, 0, 0}, duration,
               [=](float, float progress) { action(std::lerp(crrNum, maxNum, progress)); });
}

Tween DOLocalCurveMove(AnyNode target, std::vector<Vec3> points, float duration) {
  if (points.empty()) return nullptr;
  points.insert(points.begin(), target->LocalPosition());
  return Start(target.Get(), {}, points.back(), duration,
               [node = Ref<Node>(target.Get()), points](float, float progress) {
                 node->SetLocalPosition(CreatCurvePoints::GetPos(points, progress));
               });
}

}  // namespace ToolsAnimation

Vec3 CreatCurvePoints::GetPos(std::vector<Vec3> points, float t) {
  for (; points.size() > 1; points.pop_back()) {
    for (size_t i = 0; i + 1 < points.size(); ++i) points[i] = glm::mix(points[i], points[i + 1], Clamp01(t));
  }
  return points.at(0);
}
