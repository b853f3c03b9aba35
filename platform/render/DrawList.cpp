/*
 * Flattens the scene tree into a list from back to front. Visit walks the tree and adds an entry
 * for each live renderer and sorting group, one sort orders the entries within their groups, and
 * Flatten then puts the content of each group where the group itself stands.
 */
#include "platform/render/DrawList.h"

#include <tuple>
#include <unordered_map>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace {

enum class Role { None, Renderer, Group, Clip, Canvas, Camera };

// Asked of every component in every frame, which is too often for a row of casts.
Role RoleOf(const Component& component) {
  static std::unordered_map<const std::type_info*, Role> roles;
  const auto [entry, isNew] = roles.try_emplace(&typeid(component), Role::None);
  // The casts run once for each dynamic type; where several succeed, the last one decides.
  if (isNew) {
    if (dynamic_cast<const Renderer*>(&component)) entry->second = Role::Renderer;
    if (dynamic_cast<const SortingGroup*>(&component)) entry->second = Role::Group;
    if (dynamic_cast<const ClipArea*>(&component)) entry->second = Role::Clip;
    if (dynamic_cast<const Canvas*>(&component)) entry->second = Role::Canvas;
    if (dynamic_cast<const Camera*>(&component)) entry->second = Role::Camera;
  }
  return entry->second;
}

}  // namespace

bool DrawList::Item::IsSeenBy(const Camera* camera) const {
  const LayerMask layer = renderer->GetNode()->layer;
  // Without a canvas the overlay does not show it. With one, the cameras must match, and the
  // default layer passes whatever the mask.
  if (!canvas) return camera && layer.Overlaps(camera->cullingMask);
  return canvas->camera == camera && (!camera || layer.Overlaps(camera->cullingMask | LayerMask::Default()));
}

void DrawList::Rebuild() {
  entries_.clear();
  unsorted_.clear();
  items_.clear();
  views_.clear();
  groupCount_ = 0;
  Visit(Scene::Current().Root(), {});
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    // The z values are swapped, so a larger z is drawn earlier. The sequence settles ties in tree
    // order, which std::sort alone would not keep.
    return std::tie(a.group, a.order, b.z, a.sequence) < std::tie(b.group, b.order, a.z, b.sequence);
  });
  Flatten(0);
  // Added after the walk, since AddView reads the depth of each view already there.
  views_.push_back(nullptr);
}

void DrawList::Visit(const Node& node, Inherited inherited) {
  if (!node.IsActiveSelf() || node.IsDestroyed()) return;
  Item& item = inherited.item;
  item.opacity *= node.opacity;
  item.ignoresPointer |= node.ignoresPointer;

  // Renderers wait until all components are read, so a group, clip or canvas listed after them on
  // the same node still applies.
  bool hasRenderer = false;
  for (const auto& component : node.Components()) {
    switch (component->IsLive() ? RoleOf(*component) : Role::None) {
      case Role::None: break;
      case Role::Renderer: hasRenderer = true; break;
      case Role::Group:
        // The group stands in the outer group under a number of its own. Numbers start at 1, as 0
        // is the root and marks a renderer in `opens`.
        Add(inherited.group, static_cast<SortingGroup&>(*component).sortingOrder, node.Position().z, {}, ++groupCount_);
        inherited.group = groupCount_;
        break;
      case Role::Clip: item.worldClip = node.WorldRect().Intersection(item.worldClip.value_or(node.WorldRect())); break;
      case Role::Canvas:
        // The outermost canvas is kept, but the innermost gives the order.
        if (!item.canvas) item.canvas = static_cast<Canvas*>(component.get());
        inherited.canvasOrder = static_cast<Canvas&>(*component).sortingOrder;
        break;
      case Role::Camera: AddView(static_cast<Camera&>(*component)); break;
    }
  }
  if (hasRenderer) AddRenderers(node, inherited);
  for (int i = 0; i < node.ChildCount(); ++i) Visit(*node.Child(i), inherited);
}

void DrawList::AddRenderers(const Node& node, const Inherited& inherited) {
  for (const auto& component : node.Components()) {
    if (!component->IsLive() || RoleOf(*component) != Role::Renderer) continue;
    Item item = inherited.item;
    item.renderer = static_cast<Renderer*>(component.get());
    if (item.renderer->inCanvas && item.canvas) {
      Add(inherited.group, inherited.canvasOrder, 0, item);
    } else {
      Add(inherited.group, item.renderer->sortingOrder, node.Position().z, item);
    }
  }
}

void DrawList::Add(int group, int order, float z, const Item& item, int opens) {
  // The sequence is also the index into unsorted_, so a group adds an empty item to keep both in
  // step.
  entries_.push_back({group, order, z, int(unsorted_.size()), opens});
  unsorted_.push_back(item);
}

void DrawList::AddView(const Camera& camera) {
  const auto isInFront = [&camera](const Camera* other) { return other->depth > camera.depth; };
  views_.insert(std::find_if(views_.begin(), views_.end(), isInFront), &camera);
}

void DrawList::Flatten(int group) {
  // Needs the sorted entries. A group with nothing in it adds no items.
  auto entry = std::partition_point(entries_.begin(), entries_.end(), [group](Entry& e) { return e.group < group; });
  for (; entry != entries_.end() && entry->group == group; ++entry) {
    entry->opens ? Flatten(entry->opens) : items_.push_back(unsorted_[size_t(entry->sequence)]);
  }
}
