#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "platform/base/Ref.h"

// Lives as long as the world, and can own handlers.
class Service : public Object {
 public:
  // Called by start-up once all services are registered, and for most of them again by each soft restart.
  virtual void Init() {}
};

// The services, one of each class, known by the class name without its namespace.
class ServiceMgr {
 public:
  // The world's registry, made on first use. Replacing it drops the services it held.
  static ServiceMgr& Instance();
  static void Instance(ServiceMgr&& registry) { Instance() = std::move(registry); }

  // A second one under a name is logged and dropped.
  template <class T>
  static void Register(std::unique_ptr<T> service = std::make_unique<T>()) {
    Instance().Add(typeid(T), std::move(service));
  }

  // A missing one is logged and answered as a null handle, which throws when it is used. So is one of another class
  // that took the name first.
  template <class T>
  static Ref<T> Get() {
    return static_cast<T*>(Instance().Find(typeid(T)));
  }

  template <class T>
  static bool IsServiceExist() {
    return Instance().Contains(typeid(T));
  }

 private:
  void Add(const std::type_info& type, std::unique_ptr<Object> service);
  Object* Find(const std::type_info& type) const;
  bool Contains(const std::type_info& type) const;

  struct Entry {
    std::type_index type;
    std::unique_ptr<Object> service;
  };
  std::map<std::string, Entry, std::less<>> services;
};
