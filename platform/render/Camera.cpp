/*
 * Maps between world units and screen pixels for a camera, and passes captures on to the painter
 * of the current world, which may have none.
 */
#include "platform/render/Camera.h"

#include "platform/render/Painter.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
  const Node* node = Node::FindByTag("MainCamera");
  return node ? node->GetComponent<Camera>() : nullptr;
}

float Camera::Aspect() const {
  const Vec2 screen = World::Current().ScreenSize();
  return screen.x / screen.y;
}

Affine Camera::WorldToScreen() const {
  const Vec2 screen = World::Current().ScreenSize();
  // With a screen 1000 pixels high and a size of 5, one world unit is 100 pixels.
  const float scale = screen.y / (2 * orthographicSize);
  return {{scale, 0}, {0, scale}, screen * .5f - Vec2(GetNode()->Position()) * scale};
}

void Camera::Capture(LayerMask layers, Texture& target) const {
  if (Painter* painter = World::Current().Settings().painter) painter->Capture(*this, layers, target);
}

Bitmap Camera::Photograph() const {
  Painter* painter = World::Current().Settings().painter;
  if (!painter) throw std::logic_error("this world does not draw");
  Texture target;
  painter->Capture(*this, cullingMask, target);
  // Reads whatever framebuffer the capture left bound, so nothing may be drawn in between.
  return painter->GetGpu().ReadBack();
}

void CopyThrough(const TexturePtr& source, Texture& target, const Material& material) {
  if (Painter* painter = World::Current().Settings().painter) painter->CopyThrough(*source, target, material);
}
