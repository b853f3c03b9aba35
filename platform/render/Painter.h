#pragma once

#include <memory>

#include "platform/render/DrawList.h"
#include "platform/render/FrameRecord.h"
#include "platform/render/Gpu.h"

// Draws the current world. It needs a current OpenGL ES 3 context, which a `Window` gives.
class Painter {
 public:
  explicit Painter(glm::ivec2 screenSize) : gpu_(screenSize) {}

  // Brings the picture in that part of the window, of `windowSize`, up to date, with black around it. It keeps the
  // last picture and draws again only where something drawn has changed since; it answers false when nothing has, and
  // then the window need not be presented.
  // When the window keeps its picture through a swap, that is the kept picture.
  bool Draw(const Rect& viewport, glm::ivec2 windowSize, bool windowKeepsPicture = false);
  // The next `Draw` draws the whole window: for one that was exposed, resized or restored.
  void Invalidate() { isKeptStale_ = true; }
  void Draw(GpuTexture& target);
  Bitmap Screenshot();
  // What the window's last `Draw` left in the kept picture, and where it drew.
  Bitmap KeptPicture() { return kept_ ? gpu_.ReadBack(*kept_) : Bitmap(); }
  std::span<const Rect> Damage() const { return damage_; }
  // The window's pixels that the last `Draw` changed, from the bottom left.
  std::span<const Rect> ChangedPixels() const { return changed_; }
  // Of the last `Draw` or `Screenshot`; none when nothing had changed.
  int DrawCalls() const { return gpu_.DrawCalls(); }
  Gpu& GetGpu() { return gpu_; }

  void Capture(const Camera& camera, LayerMask layers, Texture& target);
  void CopyThrough(Texture& source, Texture& target, const Material& material);

 private:
  void DrawViews();
  void RecordViews();
  bool FindDamage(const Rect& viewport, bool windowKeepsPicture);
  void DrawItem(const DrawList::Item& item, const Affine& view);
  void Flush();

  Gpu gpu_;
  DrawList list_;
  // The picture of the window's last `Draw`, what it was made of, and what has to be drawn again.
  std::unique_ptr<GpuTexture> kept_;
  Rect keptViewport_;
  bool isKeptStale_ = true;
  FrameRecord record_, lastRecord_;
  std::vector<Rect> damage_, changed_;
};
