#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

class Brush;

// A component that draws. What one camera sees is sorted by order, then from large z to small, then by place in the
// tree; a sorting group counts as one item, and a canvas gives its order to all its graphics.
class Renderer : public Component {
 public:
  int sortingOrder = 0;
  Color color;
  // Adds light instead of covering. It costs no draw call.
  bool additive = false;
  // Sorts, like a graphic, with the canvas above it, whatever its own order: for particles inside a form.
  bool inCanvas = false;
  // Null: the plain look. Anything else costs a draw call.
  MaterialPtr material;
  FIELDS_OF(Component, sortingOrder, color, additive, inCanvas, material)

  // The material, first replaced by a copy unless this renderer is its only holder.
  Material& OwnMaterial();

  // For clips and skins. A renderer without a picture has none to change.
  virtual const Sprite** SpriteSlot() { return nullptr; }
  virtual void Draw(Brush& brush) = 0;
};

// A picture in the world, a hundred art units to the world unit.
class SpriteRenderer : public Renderer {
 public:
  const Sprite* sprite = nullptr;
  bool flipX = false, flipY = false;
  // In world units. When set, the picture is stretched to it, by nine slices if it has a border.
  std::optional<Vec2> size;
  FIELDS_OF(Renderer, sprite, flipX, flipY, size)

  // Before the node's scale.
  Rect LocalBounds() const;
  const Sprite** SpriteSlot() override { return &sprite; }
  void Draw(Brush& brush) override;
};

// A square of one unit around its node that shows its material, typically scaled to the screen to show a capture.
class QuadRenderer : public Renderer {
 public:
  // Covers only the part that was captured into "_MainTex", plus a margin for shaders that look around a point.
  bool trimToCapture = true;
  FIELDS_OF(Renderer, trimToCapture)

  void Draw(Brush& brush) override;
};

// Makes all that is drawn at and below its node one item of the surrounding order.
class SortingGroup : public Component {
 public:
  int sortingOrder = 0;
  FIELDS_OF(Component, sortingOrder)
};

// Cuts all that is drawn at and below its node, and the pointer's reach, to the node's rectangle.
class ClipArea : public Component {};
