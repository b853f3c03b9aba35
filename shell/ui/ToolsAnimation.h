#pragma once

#include <span>

#include "shell/ui/AnimationMrg.h"
#include "shell/ui/SceneTreeHelper.h"

// Each of these starts a tween from the target's present value, at a constant speed. It runs while the target is hidden
// too, and ends silently when the target is gone. A duration of zero jumps to the end in the next frame.
namespace ToolsAnimation {

Tween DOLocalMove(AnyNode target, Vec3 end, float duration);
Tween DOLocalScale(AnyNode target, Vec3 end, float duration);
inline Tween DOLocalScale(AnyNode target, float end, float duration) {
  return DOLocalScale(target, {end, end, 1}, duration);
}
// Degrees anticlockwise, without wrapping: 0 to 720 is two turns.
Tween DORotate(AnyNode target, float end, float duration);
// The node's opacity.
Tween DOCanvasGroupAlpha(AnyNode target, float alpha, float duration);
// Counts from the number that the target's text shows. Null when it has no `Text`.
Tween DOScrollText(AnyNode target, int MaxNum, float duration);
// Hands `action` a value that runs from `crrNum` to `MaxNum`.
Tween DO(AnyNode target, Handler<float> action, float crrNum, float MaxNum, float duration);
// Along the Bezier curve from where it is through `points`, the last of which is the end. Null without points.
Tween DOLocalCurveMove(AnyNode target, std::vector<Vec3> points, float duration);

}  // namespace ToolsAnimation

namespace CreatCurvePoints {

// The point at `t` of the Bezier curve with these control points, of which there is at least one.
Vec3 GetPos(std::vector<Vec3> v3List, float t);

}  // namespace CreatCurvePoints
