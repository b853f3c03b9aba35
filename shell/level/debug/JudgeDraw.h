#pragma once

#include <vector>

#include "platform/scene/Component.h"

// In test mode, opens the debug panel on Ctrl+G or when a circle is drawn on the screen.
class JudgeDraw : public Component {
 public:
  // More than `point` samples must lie within `num` pixels of the circle.
  int point = 6;
  float num = 100;
  FIELDS_OF(Component, point, num)

 private:
  void Update() override;
  void Sample(Vec2 position);
  // Ends a stroke at `endPos`, and forgets it.
  bool IsCircle();

  float beginTimer = 0, betweenTimer = 0;
  // The press, the release, and the centre of the circle that the stroke would be.
  Vec2 beginPos{}, endPos{}, betweenPos{};
  // Each sample's distance from the press, and the sample.
  std::vector<float> posFloat;
  std::vector<Vec2> posVector2;
  // The farthest sample, how many lie on the circle, and whether that is enough.
  int maxIndex = 0, i = 0;
  bool isBool = false;
};
