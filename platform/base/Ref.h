#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

// Anything that a `Ref` can point to or that can own a handler: nodes, components, services. Main thread only.
class Object {
 public:
  struct Id {
    uint32_t index = 0, generation = 0;
    auto operator<=>(const Id&) const = default;
  };

  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Id ObjectId() const { return id_; }
  static Object* Find(Id id) {
    return slots_[id.index].generation == id.generation ? slots_[id.index].object : nullptr;
  }
  [[noreturn]] static void ThrowGone(const std::type_info& type);

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0, nextFree = 0;
  };
  static Slot noSlot_;
  static Slot* slots_;
  Id id_;
};

// A handle that turns null when its object is gone. It converts to and from `T*`, so it compares and tests like a
// pointer, but `->` and `*` throw instead of touching freed memory. `T` may be incomplete until it is used.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? object->ObjectId() : Object::Id{}) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : id_(other.Id()) {}

  T* Get() const { return static_cast<T*>(Object::Find(id_)); }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) Object::ThrowGone(typeid(T));
    return *object;
  }

  // Stays the same after the object is gone, so this is what a map is keyed by.
  Object::Id Id() const { return id_; }

 private:
  Object::Id id_;
};
