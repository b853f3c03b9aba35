#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Gpu.h"

// Draws the current world. It needs a current OpenGL ES 3 context, which a `Window` gives.
class Painter {
 public:
  explicit Painter(glm::ivec2 screenSize) : gpu_(screenSize) {}

  // Into that part of the window, with black around it.
  void Draw(const Rect& viewport);
  void Draw(GpuTexture& target);
  Bitmap Screenshot();
  // Of the last `Draw` or `Screenshot`.
  int DrawCalls() const { return gpu_.DrawCalls(); }
  Gpu& GetGpu() { return gpu_; }

  void Capture(const Camera& camera, LayerMask layers, Texture& target);
  void CopyThrough(Texture& source, Texture& target, const Material& material);

 private:
  void DrawViews();
  void DrawItem(const DrawList::Item& item, const Affine& view);
  void Flush();

  Gpu gpu_;
  DrawList list_;
};
