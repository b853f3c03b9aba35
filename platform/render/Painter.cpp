#include "platform/render/Painter.h"

#include "platform/render/Brush.h"
#include "platform/scene/World.h"

void Painter::Draw(const Rect& viewport) {
  gpu_.Begin(viewport, Color::Black());
  DrawViews();
}

void Painter::Draw(GpuTexture& target) {
  gpu_.Begin(target, Color::Black());
  DrawViews();
}

Bitmap Painter::Screenshot() {
  GpuTexture target(gpu_.ScreenSize());
  Draw(target);
  return gpu_.ReadBack();
}

void Painter::DrawViews() {
  PerWorld<Atlas>().Tidy();
  list_.Rebuild();
  for (const Camera* camera : list_.Views()) {
    const Affine view = ViewOf(camera);
    for (const DrawList::Item& item : list_.Items()) {
      if (item.IsSeenBy(camera)) DrawItem(item, view);
    }
  }
  Flush();
}

void Painter::DrawItem(const DrawList::Item& item, const Affine& view) {
  if (item.opacity * item.renderer->color.a <= 0 || (item.worldClip && item.worldClip->IsEmpty())) return;
  Brush::Setup setup{view, item.opacity};
  if (item.worldClip) setup.screenClip = view.Bounds(*item.worldClip);
  Brush brush(gpu_, PerWorld<Atlas>(), *item.renderer, setup);
  World::Current().Guard([&] { item.renderer->Draw(brush); });
}

void Painter::Flush() {
  World::Current().Guard([this] { gpu_.Flush(); });
}

void Painter::Capture(const Camera& camera, LayerMask layers, Texture& target) {
  gpu_.Begin(gpu_.StorageOf(target), camera.captureBackground);
  list_.Rebuild();
  const Affine view = camera.WorldToScreen();
  for (const DrawList::Item& item : list_.Items()) {
    if (item.renderer->GetNode()->layer.Overlaps(layers)) DrawItem(item, view);
  }
  Flush();
  const Vec2 screen = gpu_.ScreenSize();
  target.drawnArea = {gpu_.DrawnArea().min / screen, gpu_.DrawnArea().max / screen};
}

void Painter::CopyThrough(Texture& source, Texture& target, const Material& material) {
  const Rect whole{{0, 0}, {1, 1}};
  const GpuTexture& picture = gpu_.StorageOf(source);
  gpu_.Begin(gpu_.StorageOf(target), Color::Clear());
  gpu_.Add({&picture, &material}, QuadOf({{}, gpu_.ScreenSize()}, whole), false);
  Flush();
  target.drawnArea = whole;
}
