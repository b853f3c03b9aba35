#include "shell/ui/ToolsAnimation.h"

#include "platform/base/Parsing.h"
#include "platform/ui/Text.h"

namespace {

// The steps of a tween add up to its whole way when its duration is reached, but in floats they may fall a hair short.
// The last step makes up such a hair, and no more: a value that something else moved is not pulled to the end.
constexpr float kRoundingSlack = 1e-5f;

Vec3 SnapWhenRoundingOff(Vec3 value, Vec3 end, bool last) {
  return last && Distance(value, end) <= kRoundingSlack * (1 + Length(end)) ? end : value;
}

double SnapWhenRoundingOff(double value, double end, bool last) {
  return last && std::abs(value - end) <= kRoundingSlack * (1 + std::abs(end)) ? end : value;
}

Tween Start(Node* target, AnimationBase::Reader read, Vec3 end, float duration, AnimationBase::Step step) {
  auto tween = std::make_shared<AnimationBase>(target, std::move(read), end, duration, std::move(step));
  AnimationMrg::GetInstance()->AddAnimation(tween);
  return tween;
}

// A value that lives in the node, where other code may change it too.
Tween Drive(Ref<Node> node, Vec3 end, float duration, Vec3 (*get)(const Node&), void (*set)(Node&, Vec3)) {
  return Start(
      node, [=] { return get(*node); }, end, duration,
      [=](float maxMove, float, bool last) {
        set(*node, SnapWhenRoundingOff(MoveTowards(get(*node), end, maxMove), end, last));
      });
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

Tween DOScrollText(AnyNode target, int MaxNum, float duration) {
  const Ref<Text> label = target->GetComponent<Text>();
  if (!label) return nullptr;
  // The count is the tween's own, in doubles so that any int ends exactly; the label only shows it.
  const auto count = std::make_shared<double>(ParseNumber<int>(label->text).value_or(0));
  const double distance = std::abs(MaxNum - *count);
  return Start(
      target.Get(), [count] { return Vec3(float(*count), 0, 0); }, Vec3(float(MaxNum), 0, 0), duration,
      [=](float, float share, bool last) {
        const double step = distance == 0 ? 0 : distance * share;
        *count += std::clamp(MaxNum - *count, -step, step);
        *count = SnapWhenRoundingOff(*count, double(MaxNum), last);
        label->text = std::to_string(int64_t(*count));
      });
}

// The value is kept a hundred times larger, as the tween measures its way in hundredths.
Tween DO(AnyNode target, Handler<float> action, float crrNum, float MaxNum, float duration) {
  constexpr float kScale = 100;
  const auto value = std::make_shared<float>(crrNum * kScale);
  return Start(
      target.Get(), [value] { return Vec3(*value, 0, 0); }, {MaxNum * kScale, 0, 0}, duration,
      [=](float maxMove, float, bool last) {
        *value = float(SnapWhenRoundingOff(MoveTowards(*value, MaxNum * kScale, maxMove), MaxNum * kScale, last));
        action(*value / kScale);
      });
}

// The curve time is the tween's own and stops at the duration, which the last frame reaches.
Tween DOLocalCurveMove(AnyNode target, std::vector<Vec3> points, float duration) {
  if (points.empty()) return nullptr;
  points.insert(points.begin(), target->LocalPosition());
  const auto curveShare = std::make_shared<float>(0);
  return Start(target.Get(), {}, points.back(), duration,
               [node = Ref<Node>(target.Get()), points, curveShare](float, float share, bool last) {
                 *curveShare = last ? 1 : std::min(*curveShare + share, 1.f);
                 node->SetLocalPosition(CreatCurvePoints::GetPos(points, *curveShare));
               });
}

}  // namespace ToolsAnimation

Vec3 CreatCurvePoints::GetPos(std::vector<Vec3> v3List, float t) {
  for (; v3List.size() > 1; v3List.pop_back()) {
    for (size_t i = 0; i + 1 < v3List.size(); ++i) v3List[i] = glm::mix(v3List[i], v3List[i + 1], Clamp01(t));
  }
  return v3List.at(0);
}
