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
  bool IsCircle(Vec2 endPos) const;

  float beginTimer_ = 0, betweenTimer_ = 0;
  Vec2 beginPos_{};
  std::vector<Vec2> samples_;
};
