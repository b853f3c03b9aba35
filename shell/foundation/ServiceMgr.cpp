#include "shell/foundation/ServiceMgr.h"

#include <typeindex>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/World.h"

namespace {

struct Services : std::unordered_map<std::type_index, std::unique_ptr<Object>> {};

}  // namespace

void ServiceMgr::Add(const std::type_info& type, std::unique_ptr<Object> service) {
  if (!PerWorld<Services>().try_emplace(type, std::move(service)).second)
    Log::Error("service重复注册：{}", ClassName(type));
}

Object* ServiceMgr::Find(const std::type_info& type) {
  const Services& services = PerWorld<Services>();
  if (const auto found = services.find(type); found != services.end()) return found->second.get();
  Log::Error("尝试获取的service不存在：{}", ClassName(type));
  return nullptr;
}

bool ServiceMgr::Contains(const std::type_info& type) { return PerWorld<Services>().contains(type); }
