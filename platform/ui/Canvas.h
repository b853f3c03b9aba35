#pragma once

#include "platform/render/Camera.h"

// The top of a piece of UI. The outermost canvas fits its node to the screen, `kWidth` units wide: in front of its
// camera, or without one over everything else, where world units are screen pixels. A canvas inside another only
// gives its graphics a sorting order of their own.
class Canvas : public Component {
 public:
  static constexpr float kWidth = 720;

  Ref<Camera> camera;
  int sortingOrder = 0;
  // When given, it is this many units high instead, and as wide as the screen makes it.
  std::optional<float> height;
  // Only orders what is under it within the canvas it sits in. It keeps its own rectangle even while its node is out
  // of that canvas, as a pooled object is, where it would otherwise fit itself to the screen.
  bool nested = false;
  FIELDS_OF(Component, camera, sortingOrder, height, nested)

  // The outermost canvas at or above `node`, or null.
  static Canvas* RootOf(const Node& node);

  // Happens by itself every frame; call it to use positions at once after moving or changing the camera.
  void Fit();

 protected:
  void OnCreate() override { Fit(); }
  void OnEnable() override { Fit(); }

 private:
  void LateUpdate() override { Fit(); }
};

// Conversions between the screen and the world that `node` is seen in: through its canvas, or else through the first
// live camera that sees its layer.
Affine WorldToScreenAt(const Node& node);
Vec2 ScreenPositionOf(const Node& node);
Vec2 ScreenToWorldAt(const Node& node, Vec2 screenPoint);
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
bool ContainsScreenPoint(const Node& node, Vec2 screenPoint);
