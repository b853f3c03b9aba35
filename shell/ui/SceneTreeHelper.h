#pragma once

#include <string_view>

#include "platform/scene/Component.h"

// An argument that stands for a node: the node itself or any of its components, as a pointer or a `Ref`.
class AnyNode {
 public:
  AnyNode(std::nullptr_t) {}
  AnyNode(Node* node) : node_(node) {}
  AnyNode(const Component* component) : node_(component ? component->GetNode() : nullptr) {}
  template <class T>
  AnyNode(const Ref<T>& reference) : AnyNode(reference.Get()) {}

  Node* Get() const { return node_; }
  explicit operator bool() const { return node_ != nullptr; }
  // Throws when there is none.
  Node& operator*() const { return *Ref<Node>(node_); }
  Node* operator->() const { return &**this; }

 private:
  Node* node_ = nullptr;
};

namespace SceneTreeHelper {

inline Node* FindTheChildNode(AnyNode parent, std::string_view childName) { return parent->FindDescendant(childName); }

// Puts `child` at the origin of `parent`, upright and at its own size.
inline void AddChildNodeToParentNode(AnyNode parent, AnyNode child) {
  child->SetParent(parent.Get());
  child->SetLocalPosition(Vec3(0));
  child->SetLocalScale(1);
  child->SetLocalRotation(0);
}

template <class T>
T* GetTheChildNodeComponetScripts(AnyNode parent, std::string_view childName) {
  const Node* child = FindTheChildNode(parent, childName);
  return child ? child->GetComponent<T>() : nullptr;
}

// Replaces whatever `T` the descendant has by a new one.
template <class T>
T* AddChildNodeCompnent(AnyNode parent, std::string_view childName) {
  Node* child = FindTheChildNode(parent, childName);
  if (!child) return nullptr;
  for (const auto& component : child->Components()) {
    if (dynamic_cast<T*>(component.get())) component->Destroy();
  }
  return child->AddComponent<T>();
}

}  // namespace SceneTreeHelper
