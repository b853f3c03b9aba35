/*
 * Fits the outermost canvas to the screen and converts points between screen, world and node
 * space. The conversions all go through one view, that of the node's outermost canvas or else of a
 * live camera, so they follow the camera as it is at the call.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(Canvas);

Canvas* Canvas::RootOf(const Node& node) {
  Canvas* outer = node.Parent() ? RootOf(*node.Parent()) : nullptr;
  return outer ? outer : node.GetComponent<Canvas>();
}

void Canvas::Fit() {
  Node& node = *GetNode();
  if (nested || RootOf(node) != this) return;
  const Vec2 screen = World::Current().ScreenSize();
  const Affine toWorld = ViewOf(camera).Inverse();
  const Vec2 outer = node.Parent() ? node.Parent()->WorldScale() : Vec2(1);
  const float width = height ? *height * screen.x / screen.y : kWidth;
  node.SetSize(screen * (width / screen.x));
  // Dividing by the parent's world scale cancels it. On a 540 by 960 screen the node is 720 by
  // 1280 units, so where a world unit is a pixel its scale is 540 / 720 = .75.
  node.SetLocalScale(Vec3(toWorld.x.x * screen.x / width / outer, 1));
  // A camera outside the canvas stays put and the canvas goes to it.
  if (!camera || !camera->GetNode()->IsUnder(&node)) {
    const Vec2 position = toWorld(screen * node.Pivot());
    if (position != Vec2(node.Position())) node.SetPosition(position);
  } else if (camera->GetNode() != &node) {
    // Moving the canvas would carry its camera along.
    camera->GetNode()->SetPosition(node.WorldRect().Center());
  }
}

Affine WorldToScreenAt(const Node& node) {
  if (const Canvas* canvas = Canvas::RootOf(node)) return ViewOf(canvas->camera);
  for (const Camera* camera : Scene::Current().Root().GetComponentsInChildren<Camera>(Inactive::Skip)) {
    if (camera->IsLive() && camera->cullingMask.Overlaps(node.layer)) return camera->WorldToScreen();
  }
  return {};
}

Vec2 ScreenPositionOf(const Node& node) { return WorldToScreenAt(node)(node.Position()); }

Vec2 ScreenToWorldAt(const Node& node, Vec2 screenPoint) { return WorldToScreenAt(node).Inverse()(screenPoint); }

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) { return node.ToLocal(ScreenToWorldAt(node, screenPoint)); }

bool ContainsScreenPoint(const Node& node, Vec2 screenPoint) {
  // The area is tested in the node's own space, so a rotated node is hit by its true outline.
  return !node.WorldRect().IsEmpty() && node.LocalRect().Contains(ScreenToLocal(node, screenPoint));
}
