/*
 * Draws sprites and material quads through the brush, in the node's own space, and gives a
 * renderer a material to itself before it is changed.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Brush.h"

REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(QuadRenderer);
REGISTER_COMPONENT(SortingGroup);
REGISTER_COMPONENT(ClipArea);

Material& Renderer::OwnMaterial() {
  if (material.use_count() != 1) material = material ? material->Copy() : std::make_shared<Material>();
  return *material;
}

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  const Vec2 extent = size.value_or(sprite->size / kArtUnitsPerWorldUnit);
  // The pivot is a share of the extent: with an extent of 2, a pivot of .5 gives -1 to 1 and a
  // pivot of 0 gives 0 to 2.
  return {-sprite->pivot * extent, (1.f - sprite->pivot) * extent};
}

void SpriteRenderer::Draw(Brush& brush) {
  if (!sprite) return;
  // Mirrors about the node's origin, which is where the pivot lies, so a flipped picture keeps its
  // pivot in place.
  if (flipX || flipY) brush.Scale({flipX ? -1 : 1, flipY ? -1 : 1});
  brush.Picture(sprite, LocalBounds(), 1 / kArtUnitsPerWorldUnit);
}

void QuadRenderer::Draw(Brush& brush) {
  constexpr float kMargin = .02f;
  Rect part{{0, 0}, {1, 1}};
  const TexturePtr* main = material ? material->textures.Find("_MainTex") : nullptr;
  if (trimToCapture && main && *main && !(*main)->art) {
    if ((*main)->drawnArea.IsEmpty()) return;
    // A drawn area from .01 to .5 grows to -.01 to .52, and the intersection cuts it back to 0 to
    // .52.
    part = part.Intersection({(*main)->drawnArea.min - kMargin, (*main)->drawnArea.max + kMargin});
  }
  // Without a picture of its own, a shader still wants coordinates that span the square.
  const Region region = material && !main ? Region{nullptr, {{0, 0}, {1, 1}}} : brush.RegionOf(nullptr, 1);
  brush.Rectangle({part.min - .5f, part.max - .5f}, region, part);
}
