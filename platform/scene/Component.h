#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/Event.h"
#include "platform/base/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

// Lets templates name a component class. Goes in its source file, inside its namespace.
#define REGISTER_COMPONENT(Type) \
  [[maybe_unused]] static const bool kIs##Type##Registered = Component::Register<Type>(#Type)

// A signal, and the operation of `Receiver` that answers it.
template <class Receiver>
using SignalRoute = std::pair<std::string_view, void (Receiver::*)()>;

// Runs the operation that `routes` gives the signal, on `receiver` if there is one. True when the signal is among them.
template <class Receiver, size_t N>
bool RouteSignal(std::string_view name, const SignalRoute<Receiver> (&routes)[N],
                 std::type_identity_t<Receiver>* receiver) {
  for (const auto& [signal, operation] : routes) {
    if (signal != name) continue;
    if (receiver) (receiver->*operation)();
    return true;
  }
  return false;
}

// A behaviour of a node. Constructors only set defaults, since templates are built from components too; work begins
// in `OnCreate`.
class Component : public Object {
 public:
  Node* GetNode() const { return node_; }
  // The class's name without its namespace.
  const std::string& TypeName() const;

  // Its own switch, which templates set as "enabled". Switching off pauses its steps but not its routines.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Switched on, and on a node that is active in the scene.
  bool IsLive() const { return isLive_; }

  // Marks this component alone; it goes at the end of the frame. `GetNode()->Destroy()` takes the whole node.
  void Destroy();
  bool IsDestroyed() const { return isDoomed_ || node_->IsDestroyed(); }

  template <class T>
  T* GetComponent() const {
    return node_->GetComponent<T>();
  }

  // Runs the first step at once. On a node that is not active in the scene, nothing starts.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  virtual void Describe(FieldList& /*fieldList*/) {}
  // An animation event or a button's signal, on its way up from where it was sent. True ends its way.
  virtual bool OnSignal(std::string_view /*name*/) { return false; }

  template <class T>
  static bool Register(std::string_view name) {
    return Register(name, &Node::Make<T>);
  }
  // Null for a name that no class has registered.
  static Node::Factory FindFactory(std::string_view name);

 protected:
  // On the template itself, once its fields are read.
  virtual void OnTemplateRead() {}
  // Inside the call that adds or clones it, once the fields of the whole copy are set, active or not.
  virtual void OnCreate() {}
  // Each time it becomes live, and each time it stops being so.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before its first per-frame step.
  virtual void Start() {}
  // At the end of the frame in which it was destroyed, and when the world ends; also on inactive nodes.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Scene;
  friend class RoutineScheduler;
  friend class TemplateReader;
  enum Phase : uint8_t { kUpdate = 1, kAnimate = 2, kLateUpdate = 4 };

  // The steps of a frame, in order; routines run between the first two. Override them, and never call these: a
  // component that does not override a step is thereby dropped from it.
  virtual void Update() { unusedPhases_ |= kUpdate; }
  virtual void Animate() { unusedPhases_ |= kAnimate; }
  virtual void LateUpdate() { unusedPhases_ |= kLateUpdate; }

  static bool Register(std::string_view name, Node::Factory factory);
  void RefreshLive();
  void CopyFields(const Component& original, const Counterparts& counterparts);

  Node* node_ = nullptr;
  Node::Factory factory_ = nullptr;
  Ref<Component> original_;
  uint32_t routineEpoch_ = 0;  // Routines started under an earlier value are stopped.
  uint8_t unusedPhases_ = 0, listedPhases_ = 0;
  bool enabled_ = true, isCreated_ = false, isLive_ = false, isStarted_ = false, isDoomed_ = false;
};
