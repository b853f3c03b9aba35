#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Fields.h"
#include "platform/scene/Layer.h"

class Component;

enum class Inactive { Skip, Include };
enum class Keep { Local, World };

// A place in the scene tree. It owns its children and components. Every node has a rectangle, empty by default, which
// is what lays out the UI: its anchors are shares of the parent's rectangle.
class Node final : public Object {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  // Without a parent, at the top of the scene.
  static Node* Create(std::string name, Node* parent = nullptr);
  // A copy of this node or template with all below it, keeping its local values. Only declared fields are copied.
  Node* Clone(Node* parent = nullptr) const;
  // The same, but switched off, so that nothing is enabled before the caller has placed it.
  Node* CloneInactive(Node* parent = nullptr) const;
  // For pools: gives this copy and its parts the transforms, switches and declared fields of what it was copied from.
  // Its own parent and active flag stay.
  void RestoreTemplate();
  // Marks it and all below it: they take no more steps, and go at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return isDestroyed_; }
  ~Node() override;

  std::string name, tag;
  LayerMask layer = LayerMask::Default();
  // These two hold for the whole subtree.
  float opacity = 1;
  bool ignoresPointer = false;

  // Its own flag, and whether it and all its ancestors are active.
  bool IsActiveSelf() const { return isActiveSelf_; }
  bool IsActiveInScene() const { return isActiveInScene_; }
  void SetActive(bool active);

  // The tree. Searches include inactive nodes and answer null when there is none.

  Node* Parent() const;
  void SetParent(Node* parent, Keep keep = Keep::Local);
  int ChildCount() const { return int(children_.size()); }
  Node* Child(int index) const { return children_.at(size_t(index)).get(); }
  std::vector<Node*> Children() const;
  // Visits this node and all below it, parents first. The tree must not change meanwhile.
  template <class Visit>
  void Walk(const Visit& visit) {
    visit(*this);
    for (const auto& child : children_) child->Walk(visit);
  }
  int SiblingIndex() const;
  // Later siblings are drawn over earlier ones. The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
  // True for the node itself too.
  bool IsUnder(const Node* ancestor) const;
  // "wave/show"; ".." is the parent, and "" or "." this node.
  Node* Find(std::string_view path) const;
  // A direct child of that name, or else the first found in each child's subtree in turn.
  Node* FindDescendant(std::string_view name) const;
  // `Find`, but the first step may lie at any depth. Throws when there is none.
  Node* Require(std::string_view path) const;
  // In the whole scene. An active node is preferred to an inactive one; destroyed ones are passed over.
  static Node* FindByTag(std::string_view tag);
  static Node* FindByName(std::string_view name);
  std::string Path() const;

  // Offers `signal` to the components of this node, then of each ancestor, until one takes it.
  bool SendSignal(std::string_view signal);

  // Components. `T` may be a base class or an interface.

  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(&Make<T>));
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  // The component on the node that `Require(path)` finds. Throws when there is none.
  template <class T>
  T* Require(std::string_view path = "") const {
    const Node* node = Require(path);
    T* found = node->GetComponent<T>();
    if (!found) node->ThrowMissing(typeid(T));
    return found;
  }
  // These three begin with this node itself.
  template <class T>
  T* GetComponentInParents() const {
    T* found = GetComponent<T>();
    return found || !parent_ ? found : parent_->GetComponentInParents<T>();
  }
  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Include) const {
    const std::vector<T*> all = GetComponentsInChildren<T>(inactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Include) const {
    std::vector<T*> all;
    Collect(all, inactive);
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The transform. y points up, z only sorts (larger is further back), angles are degrees anticlockwise. The setters
  // that take a Vec2 leave z alone.

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, shape_.position.z)); }
  float Rotation() const;
  void SetRotation(float degrees);
  float LocalRotation() const { return shape_.rotation; }
  void SetLocalRotation(float degrees);
  Vec3 LocalScale() const { return shape_.scale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  Vec2 WorldScale() const;
  const Affine& ToWorld() const;
  Vec2 ToLocal(Vec2 worldPoint) const { return ToWorld().Inverse()(worldPoint); }

  // The rectangle. Its size is the span between the anchors plus the size delta; its pivot, which is the node's
  // position, lies at the anchored position from the anchors.

  Vec2 AnchoredPosition() const { return shape_.position; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return shape_.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 AnchorMin() const { return shape_.anchorMin; }
  Vec2 AnchorMax() const { return shape_.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return shape_.pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 Size() const;
  void SetSize(Vec2 size) { SetSizeDelta(shape_.sizeDelta + size - Size()); }
  Rect LocalRect() const;
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

  template <class T>
  static std::unique_ptr<Component> Make() {
    return std::make_unique<T>();
  }

 private:
  friend class Component;
  friend class Scene;
  friend class TemplateReader;

  struct Shape {
    Vec3 position{}, scale{1};
    float rotation = 0;
    Vec2 anchorMin{.5f}, anchorMax{.5f}, pivot{.5f}, sizeDelta{};
  };

  Node();
  Component* AddComponent(Factory factory);
  Component* Attach(Factory factory);
  Node* Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  Node* CloneInto(Node* parent, bool active) const;
  std::unique_ptr<Node> CopyTree(Node* instanceRoot, Counterparts& counterparts) const;
  void CopyLooks(const Node& original);
  Counterparts InstanceCounterparts();
  void InheritFlags();
  void RefreshComponents();
  void Invalidate();
  void Refresh() const;
  Vec2 AnchorPoint() const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  template <class T>
  void Collect(std::vector<T*>& all, Inactive inactive) const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const auto& child : children_) {
      if (child->isActiveSelf_ || inactive == Inactive::Include) child->Collect(all, inactive);
    }
  }

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Ref<const Node> original_;
  Ref<Node> instanceRoot_;
  Shape shape_;
  // The second of each pair takes the ancestors into account.
  bool isActiveSelf_ = true, isActiveInScene_ = false;
  bool isDoomed_ = false, isDestroyed_ = false;

  // Derived from the shapes of this node and its ancestors. Below a stale node, every node is stale.
  mutable bool isStale_ = true;
  mutable Affine toWorld_;
  mutable Vec2 size_{};
  mutable float worldZ_ = 0;
};
