#pragma once

#include <vector>

#include "platform/assets/Bitmap.h"
#include "platform/base/Color.h"

// The coverage of a picture, from which its outline and its shadow are made. Lengths are pixels.
class Silhouette {
 public:
  explicit Silhouette(const Bitmap& picture);

  void Grow(float distance);
  // The edge fades over about `radius` to either side.
  void Blur(float radius);
  Bitmap Painted(const Color& color) const;

 private:
  int width_, height_;
  std::vector<uint8_t> alpha_;
};
