#pragma once

#include <string>

#include "platform/base/Log.h"
#include "platform/scene/Component.h"

// Makes a node under "_StartGame".
Node* CreateManagerNode(std::string name);

// A component of which there is one, made on first use on a node of its own, named `T::kNodeName`.
template <class T>
class Manager : public Component {
 public:
  static T* GetInstance() {
    if (!instance_) CreateManagerNode(T::kNodeName)->template AddComponent<T>();
    return static_cast<T*>(instance_.Get());
  }

 protected:
  // Known from here on, so that its creation step may call code that asks for it.
  Manager() { instance_ = this; }

 private:
  static inline Ref<Component> instance_;
};

// A component that a template places once and that can be reached from anywhere.
template <class T>
class ComponentSingleton : public Component {
 public:
  // Null until one has been created.
  static T* Instance() { return static_cast<T*>(instance_.Get()); }

 protected:
  void OnCreate() override {
    if (instance_) return Log::Error("Get a second instance of this class{}", TypeName());
    instance_ = this;
  }

 private:
  static inline Ref<Component> instance_;
};
