// Making, copying and destroying nodes, and the tree that they form.
#include "platform/scene/Node.h"

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace {

// An active match replaces an inactive one found earlier; otherwise the first in the order of the
// walk stays. Null when nothing matches.
Node* FindInScene(std::string Node::*label, std::string_view wanted) {
  Node* found = nullptr;
  Scene::Current().Root().Walk([&](Node& node) {
    if (node.*label != wanted || node.IsDestroyed()) return;
    if (!found || (!found->IsActiveInScene() && node.IsActiveInScene())) found = &node;
  });
  return found;
}

// Tries the exact path first, then looks for its first step at any depth. TakeUntil cuts that step
// off `path`, so "a/b" finds a descendant "a" and then its child "b".
Node* FindLoosely(const Node& from, std::string_view path) {
  if (Node* found = from.Find(path)) return found;
  const Node* first = from.FindDescendant(TakeUntil(path, '/'));
  return first ? first->Find(path) : nullptr;
}

}  // namespace

Node::Node() = default;
Node::~Node() = default;

Node* Node::Create(std::string name, Node* parent) {
  Node* node = (parent ? *parent : Scene::Current().Root()).Adopt(std::unique_ptr<Node>(new Node));
  node->name = std::move(name);
  return node;
}

Node* Node::Clone(Node* parent) const { return CloneInto(parent, isActiveSelf_); }
Node* Node::CloneInactive(Node* parent) const { return CloneInto(parent, false); }

// Works in passes: the bare tree, then the fields, then its place in the scene, then OnCreate, and
// going live last. Fields need the complete list of counterparts, so that references within the
// tree can lead to the copies.
Node* Node::CloneInto(Node* parent, bool active) const {
  Counterparts counterparts;
  std::unique_ptr<Node> tree = CopyTree(nullptr, counterparts);
  tree->Walk([&counterparts](Node& node) {
    for (const auto& component : node.components_) component->CopyFields(*component->original_, counterparts);
  });
  // Has to come before Adopt, which works out from it which nodes of the copy are active.
  tree->isActiveSelf_ = active;

  Scene& scene = Scene::Current();
  Node* copy = (parent ? *parent : scene.Root()).Adopt(std::move(tree));
  scene.ForEachComponent(*copy, [](Component& component) {
    // Until its turn comes a component cannot go live, even if the OnCreate of another one
    // activates its node. The refresh after the loop catches up on that.
    component.isCreated_ = true;
    World::Current().Guard([&component] { component.OnCreate(); });
  });
  copy->RefreshComponents();
  return copy;
}

// Copies nodes and components but no component fields, and records each original with its twin.
// The call without an instance root makes its own node the root for all below. Doomed children and
// components are left out and so get no counterpart.
std::unique_ptr<Node> Node::CopyTree(Node* instanceRoot, Counterparts& counterparts) const {
  std::unique_ptr<Node> copy(new Node);
  if (!instanceRoot) instanceRoot = copy.get();
  copy->name = name;
  copy->tag = tag;
  copy->isActiveSelf_ = isActiveSelf_;
  copy->original_ = this;
  copy->instanceRoot_ = instanceRoot;
  copy->CopyLooks(*this);
  counterparts.emplace_back(this, copy.get());
  for (const auto& component : components_) {
    if (component->isDoomed_) continue;
    Component* twin = copy->Attach(component->factory_);
    twin->original_ = component.get();
    twin->enabled_ = component->enabled_;
    counterparts.emplace_back(component.get(), twin);
  }
  for (const auto& child : children_) {
    if (!child->isDoomed_) copy->Adopt(child->CopyTree(instanceRoot, counterparts));
  }
  return copy;
}

void Node::CopyLooks(const Node& original) {
  layer = original.layer;
  opacity = original.opacity;
  ignoresPointer = original.ignoresPointer;
  shape_ = original.shape_;
  Invalidate();
}

// Gathers the pairs of CopyTree again from the instance as it is now. Nodes that came from another
// clone have another instance root and are passed over, as are those whose original is not set.
Counterparts Node::InstanceCounterparts() {
  Counterparts counterparts;
  Walk([&](Node& node) {
    if (node.instanceRoot_ != this || !node.original_) return;
    counterparts.emplace_back(node.original_.Get(), &node);
    for (const auto& component : node.components_) {
      if (component->original_) counterparts.emplace_back(component->original_.Get(), component.get());
    }
  });
  return counterparts;
}

void Node::RestoreTemplate() {
  if (!instanceRoot_) return;
  // Taken from the whole instance even when only a branch is restored, because fields in the
  // branch may refer to nodes outside it.
  const Counterparts counterparts = instanceRoot_->InstanceCounterparts();
  Walk([&](Node& node) {
    if (node.instanceRoot_ != instanceRoot_ || !node.original_) return;
    node.CopyLooks(*node.original_);
    // The node that the call is made on keeps its own switch; those below it get the template's.
    if (&node != this) node.isActiveSelf_ = node.original_->isActiveSelf_;
    for (const auto& component : node.components_) {
      if (!component->original_) continue;
      component->CopyFields(*component->original_, counterparts);
      component->enabled_ = component->original_->enabled_;
    }
  });
  // The switches above were set directly, so the flags derived from them have to be brought up to
  // date before components go live or stop.
  InheritFlags();
  RefreshComponents();
}

void Node::Destroy() {
  if (std::exchange(isDoomed_, true)) return;
  // Marks everything below as destroyed at once, so searches and queries pass it over while it
  // still exists.
  InheritFlags();
  Scene::Current().Doom(*this);
}

void Node::SetActive(bool active) {
  if (std::exchange(isActiveSelf_, active) == active) return;
  const bool wasActive = isActiveInScene_;
  InheritFlags();
  // Below an inactive parent only the switch is stored, and no component has anything to do.
  if (wasActive != isActiveInScene_) RefreshComponents();
}

// Derives each node's flags from its own switches and its parent's flags, so parents have to be
// visited before their children. A node without a parent comes out inactive.
void Node::InheritFlags() {
  Walk([](Node& node) {
    const bool isActive = node.isActiveSelf_ && node.parent_ && node.parent_->isActiveInScene_;
    if (node.isActiveInScene_ && !isActive) {
      // Routines end when the node goes inactive and do not resume when it is active again.
      for (const auto& component : node.components_) component->StopAllRoutines();
    }
    node.isActiveInScene_ = isActive;
    node.isDestroyed_ = node.isDoomed_ || (node.parent_ && node.parent_->isDestroyed_);
  });
}

void Node::RefreshComponents() {
  Scene::Current().ForEachComponent(*this, [](Component& component) { component.RefreshLive(); });
}

Node* Node::Parent() const {
  // Only the scene's hidden root is active without a parent.
  const bool isAtTop = parent_ && !parent_->parent_ && parent_->isActiveInScene_;
  return isAtTop ? nullptr : parent_;
}

void Node::SetParent(Node* parent, Keep keep) {
  if (!parent) parent = &Scene::Current().Root();
  if (parent == parent_) return;
  // Adopting an ancestor would make the branch own itself and cut it off from the scene. IsUnder
  // counts the node itself, so that case is refused too.
  if (parent->IsUnder(this)) throw std::logic_error(fmt::format("{} cannot be put below itself", Path()));
  // The world values are read while the old parents still count, and are put back below the new
  // one.
  const Vec3 position = Position();
  const float rotation = Rotation();
  const Vec2 scale = WorldScale(), size = Size();
  const bool wasActive = isActiveInScene_;
  parent->Adopt(Detach());
  if (keep == Keep::World) {
    const Vec2 outer = parent->WorldScale();
    // No local scale can make up for a parent scaled to 0, so the old one then stays. Otherwise a
    // world scale of 2 below a parent of 4 becomes .5.
    if (outer.x != 0 && outer.y != 0) SetLocalScale(Vec3(scale / outer, shape_.scale.z));
    SetRotation(rotation);
    SetSize(size);
    SetPosition(position);
  }
  if (wasActive != isActiveInScene_) RefreshComponents();
}

// Takes ownership and puts the child last among its siblings. It updates the flags but does not
// enable or disable components; callers do that once the tree is ready.
Node* Node::Adopt(std::unique_ptr<Node> child) {
  Node* node = children_.emplace_back(std::move(child)).get();
  node->parent_ = this;
  node->Invalidate();
  node->InheritFlags();
  return node;
}

// Needs a parent. The active flag keeps its old value, so that InheritFlags, on the next Adopt,
// notices a node going inactive and stops its routines.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

// A list of its own, so callers can add or remove children while going through it. It does not
// keep the nodes alive.
std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

// Counts doomed siblings too, and gives 0 for a node without a parent.
int Node::SiblingIndex() const {
  int index = 0;
  while (parent_ && parent_->children_[size_t(index)].get() != this) ++index;
  return index;
}

void Node::SetSiblingIndex(int index) {
  const auto first = parent_->children_.begin();
  const auto from = first + SiblingIndex(), to = first + std::clamp(index, 0, parent_->ChildCount() - 1);
  // Shifts the nodes in between by one place. In a b c d, moving a to 2 gives b c a d, and moving
  // d to 1 gives a d b c.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

bool Node::IsUnder(const Node* ancestor) const { return this == ancestor || (parent_ && parent_->IsUnder(ancestor)); }

// Takes one step off the path and leaves the rest to the node it reaches. The first living child
// of that name decides: if the rest is not below it, a later sibling of the same name is not
// tried.
Node* Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const std::string_view step = TakeUntil(path, '/');
  if (step == ".") return Find(path);
  if (step == "..") return Parent() ? parent_->Find(path) : nullptr;
  for (const auto& child : children_) {
    if (child->name == step && !child->isDoomed_) return child->Find(path);
  }
  return nullptr;
}

// Looks at the direct children first, then through each child's whole branch in turn. So a/x/y is
// found before b/y when a comes before b.
Node* Node::FindDescendant(std::string_view wanted) const {
  for (const auto& child : children_) {
    if (child->name == wanted && !child->isDoomed_) return child.get();
  }
  for (const auto& child : children_) {
    if (Node* found = child->isDoomed_ ? nullptr : child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

Node* Node::Require(std::string_view path) const {
  Node* found = FindLoosely(*this, path);
  if (!found) throw DataError(fmt::format("{} has no node \"{}\"", Path(), path));
  return found;
}

Node* Node::FindByTag(std::string_view tag) { return FindInScene(&Node::tag, tag); }
Node* Node::FindByName(std::string_view name) { return FindInScene(&Node::name, name); }

std::string Node::Path() const { return Parent() ? parent_->Path() + "/" + name : name; }

bool Node::SendSignal(std::string_view signal) {
  // Goes up from the node itself to the topmost parent, and asks disabled components too.
  for (Node* node = this; node; node = node->parent_) {
    // Goes by index because a handler may add components, which can move the vector's contents.
    for (size_t i = 0; i < node->components_.size(); ++i) {
      if (node->components_[i]->OnSignal(signal)) return true;
    }
  }
  Log::Warning("Nothing takes the signal \"{}\" of {}", signal, Path());
  return false;
}

// Only builds and links the component. CopyTree depends on OnCreate not running here, as the
// fields are not copied yet.
Component* Node::Attach(Factory factory) {
  Component* component = components_.emplace_back(factory()).get();
  component->node_ = this;
  component->factory_ = factory;
  return component;
}

Component* Node::AddComponent(Factory factory) {
  Component* component = Attach(factory);
  component->isCreated_ = true;
  // OnCreate runs before the caller gets the component, so it sees the fields as the constructor
  // left them.
  World::Current().Guard([component] { component->OnCreate(); });
  component->RefreshLive();
  return component;
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw DataError(fmt::format("{} has no {}", Path(), ClassName(type)));
}

// Offers the named node first and then its components in order, and returns the first that is
// accepted. Without a scope no name can be found, so anything but null fails.
Object* ReadReference(const JsonIn& in, bool (*accepts)(Object*)) {
  if (in.IsNull()) return nullptr;
  Node* node = in.scope ? FindLoosely(*in.scope, in.AsString()) : nullptr;
  if (!node) in.Fail(fmt::format("there is no node \"{}\"", in.AsString()));
  if (accepts(node)) return node;
  for (const auto& component : node->Components()) {
    if (accepts(component.get())) return component.get();
  }
  in.Fail(fmt::format("\"{}\" has no component of the field's type", in.AsString()));
}
