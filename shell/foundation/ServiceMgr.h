#pragma once

#include <memory>
#include <typeinfo>

#include "platform/base/Ref.h"

// Lives as long as the world, and can own handlers.
class Service : public Object {
 public:
  // Called by start-up once all services are registered, and for most of them again by each soft restart.
  virtual void Init() {}
};

// The services, one of each class.
class ServiceMgr {
 public:
  // A second one of a class is logged and dropped.
  template <class T>
  static void Register(std::unique_ptr<T> service = std::make_unique<T>()) {
    Add(typeid(T), std::move(service));
  }

  // A missing one is logged and answered as a null handle, which throws when it is used.
  template <class T>
  static Ref<T> Get() {
    return static_cast<T*>(Find(typeid(T)));
  }

  template <class T>
  static bool IsServiceExist() {
    return Contains(typeid(T));
  }

 private:
  static void Add(const std::type_info& type, std::unique_ptr<Object> service);
  static Object* Find(const std::type_info& type);
  static bool Contains(const std::type_info& type);
};
