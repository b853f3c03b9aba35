/*
 * Draws what the world's cameras see, either straight into a texture or into the window by way of
 * a record. For the window, the quads are recorded first and compared with the last picture's
 * record, and only the areas that differ are replayed over the kept picture. Captures and copies
 * draw into a material's texture and note which share of it was covered.
 */
#include "platform/render/Painter.h"

#include "platform/render/Brush.h"
#include "platform/scene/World.h"

bool Painter::Draw(const Rect& viewport, glm::ivec2 windowSize, bool windowKeepsPicture) {
  RecordViews();
  const bool isWhole = FindDamage(viewport, windowKeepsPicture);
  changed_.clear();
  if (damage_.empty()) return false;
  if (windowKeepsPicture) {
    World::Current().Guard([&] { gpu_.ReplayOnWindow(record_, viewport, windowSize, damage_, isWhole); });
  } else {
    World::Current().Guard([this] { gpu_.Replay(record_, *kept_, damage_); });
    gpu_.Show(*kept_, viewport, windowSize);
  }
  // `Show` paints the entire window and a whole replay clears it, so the border counts as changed
  // too.
  if (!windowKeepsPicture || isWhole) {
    changed_.push_back({{}, Vec2(windowSize)});
    return true;
  }
  for (const Rect& area : damage_) {
    // Must follow the replay, whose viewport it goes by. An area outside the viewport leaves no
    // pixels and is dropped.
    const glm::ivec4 pixels = gpu_.PixelsOf(area);
    if (pixels.z > pixels.x && pixels.w > pixels.y) changed_.push_back({{pixels.x, pixels.y}, {pixels.z, pixels.w}});
  }
  return true;
}

void Painter::RecordViews() {
  // The last picture's record becomes the one to compare with, and the older one is emptied for
  // this picture.
  std::swap(record_, lastRecord_);
  record_.Clear();
  gpu_.Record(&record_);
  DrawViews();
  gpu_.Record(nullptr);
  World::Current().Guard([this] { record_.Seal([this](const Gpu::State& state) { return gpu_.KeyOf(state); }); });
}

// The whole screen when the kept picture is new or stale, else where this picture differs from the last. Answers
// whether it is the whole. The picture is kept by the window when it can, else in a texture of its own.
bool Painter::FindDamage(const Rect& viewport, bool windowKeepsPicture) {
  damage_.clear();
  // With the window keeping the picture, `kept_` is null, so a switch between the two ways also
  // counts as having none.
  const bool hasKept = windowKeepsPicture ? !kept_ : kept_ && kept_->Size() == glm::ivec2(viewport.Size());
  if (!hasKept || viewport != keptViewport_) {
    kept_ = windowKeepsPicture ? nullptr : std::make_unique<GpuTexture>(viewport.Size());
    keptViewport_ = viewport;
    isKeptStale_ = true;
  }
  const Vec2 screen = gpu_.ScreenSize();
  if (std::exchange(isKeptStale_, false)) {
    damage_.push_back({{}, screen});
    return true;
  }
  record_.AddDamageSince(lastRecord_, damage_);
  // Each area costs a pass over the quads; past this share of the screen one pass over all of it is cheaper.
  constexpr float kMostDamagedShare = .5f;
  float damaged = 0;
  for (const Rect& area : damage_) damaged += area.Width() * area.Height();
  // On a screen of 720 by 1280 the limit is 460800 pixels: two areas of 720 by 400 make 576000 and
  // become one full pass. The answer stays false, as the black around the viewport is still
  // intact.
  if (damaged > kMostDamagedShare * screen.x * screen.y) damage_.assign(1, {{}, screen});
  return false;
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
  World::Current().Guard([this] { gpu_.EndPicture(); });
}

void Painter::DrawItem(const DrawList::Item& item, const Affine& view) {
  if (item.opacity * item.renderer->color.a <= 0 || (item.worldClip && item.worldClip->IsEmpty())) return;
  Brush::Setup setup{view, item.opacity};
  // The clip is in world units, while the brush takes it in screen pixels.
  if (item.worldClip) setup.screenClip = view.Bounds(*item.worldClip);
  Brush brush(gpu_, PerWorld<Atlas>(), *item.renderer, setup);
  record_.BeginDraw();
  World::Current().Guard([&] { item.renderer->Draw(brush); });
  record_.EndDraw();
}

void Painter::Flush() {
  World::Current().Guard([this] { gpu_.Flush(); });
}

void Painter::Capture(const Camera& camera, LayerMask layers, Texture& target) {
  gpu_.Begin(gpu_.StorageOf(target), camera.captureBackground);
  list_.Rebuild();
  const Affine view = camera.WorldToScreen();
  for (const DrawList::Item& item : list_.Items()) {
    // The layers passed in decide what is drawn, not the camera's own view of the item.
    if (item.renderer->GetNode()->layer.Overlaps(layers)) DrawItem(item, view);
  }
  Flush();
  const Vec2 screen = gpu_.ScreenSize();
  // On a screen 720 wide, drawing from 180 to 540 gives the shares .25 to .75.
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
