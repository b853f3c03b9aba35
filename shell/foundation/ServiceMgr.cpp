/*
 * Keeps one registry of services per world, where the class name finds an entry and the exact type
 * then confirms it.
 */
#include "shell/foundation/ServiceMgr.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/World.h"

ServiceMgr& ServiceMgr::Instance() { return PerWorld<ServiceMgr>(); }

void ServiceMgr::Add(const std::type_info& type, std::unique_ptr<Object> service) {
  // The first service under a name stays. try_emplace leaves a taken entry alone, and the newcomer
  // is destroyed with the temporary Entry.
  if (!services.try_emplace(ClassName(type), Entry{type, std::move(service)}).second)
    Log::Error("service重复注册：{}", ClassName(type));
}

Object* ServiceMgr::Find(const std::type_info& type) const {
  const std::string& name = ClassName(type);
  const auto found = services.find(name);
  // One of the same name from another namespace is not the one asked for.
  if (found != services.end() && found->second.type == type) return found->second.service.get();
  Log::Error("尝试获取的service不存在：{}", name);
  return nullptr;
}

bool ServiceMgr::Contains(const std::type_info& type) const { return services.contains(ClassName(type)); }
