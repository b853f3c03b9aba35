#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

// An orthographic view of the whole screen, centred on its node. Live cameras draw one over the other by depth.
class Camera : public Component {
 public:
  // Half the height of the view, in world units.
  float orthographicSize = 5;
  float depth = 0;
  // Which renderers it sees. Graphics are seen by the camera of their canvas instead.
  LayerMask cullingMask = LayerMask::Default();
  // What a capture starts from. The screen is cleared once, before the first camera.
  Color captureBackground = Color::Clear();
  FIELDS_OF(Component, orthographicSize, depth, cullingMask, captureBackground)

  // The camera tagged "MainCamera", or null.
  static Camera* Main();

  // Width over height.
  float Aspect() const;
  // Screen points are pixels from the bottom left.
  Affine WorldToScreen() const;
  Vec2 WorldToScreen(Vec2 worldPoint) const { return WorldToScreen()(worldPoint); }
  Vec2 ScreenToWorld(Vec2 screenPoint) const { return WorldToScreen().Inverse()(screenPoint); }

  // Draws what is on `layers` at this very moment into `target`, whether or not the camera is live.
  void Capture(LayerMask layers, Texture& target) const;
  // The same for what it sees, into main memory. Throws in a world that does not draw.
  Bitmap Photograph() const;
};

// Fills `target` with `source` as the material's shader shows it, given `source` as "_MainTex".
void CopyThrough(const TexturePtr& source, Texture& target, const Material& material);
