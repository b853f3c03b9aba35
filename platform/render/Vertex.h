#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"

// A corner of a quad. Quads are four of these: bottom left, top left, top right, bottom right.
struct Vertex {
  Vec2 position{}, uv{};
  Color color;
  // Free for a material's shader, which sees them as `vBox` and `vExtra`.
  Vec4 box{};
  Vec2 extra{};
};
