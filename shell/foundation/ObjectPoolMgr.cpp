/*
 * Parks copies of templates under the manager's own inactive node and hands them out again by pool
 * name. A name has to be registered before copies can be preloaded or taken. A taken object leaves
 * its pool's list and comes back through `SavePrefab`; meanwhile the pool does not track it.
 */
#include "shell/foundation/ObjectPoolMgr.h"

#include "platform/ui/Canvas.h"
#include "shell/foundation/ResourcesMgr.h"
#include "shell/ui/SceneTreeHelper.h"

namespace ShellKit {

void ObjectPoolMgr::OnCreate() {
  GetNode()->SetActive(false);
  // Without a canvas above it, a canvas in a parked object would take itself for the outermost and fit the screen.
  GetNode()->AddComponent<Canvas>();
}

void ObjectPoolMgr::Registered(std::string_view name, std::string_view path) {
  _dictionary.try_emplace(std::string(name), PrefabData{std::string(path)});
}

// Counts what is parked, not what is in use: with 3 parked and a `num` of 5, two copies are added.
// A copy that cannot be made ends the loop, which would otherwise not finish.
void ObjectPoolMgr::PreloadingPrefab(std::string_view name, int num) {
  PrefabData* pool = FindPool(name);
  while (pool && std::ssize(pool->PrefabList) < num && AddCopy(name, *pool)) pool->PrefabList.back()->SetActive(false);
}

Node* ObjectPoolMgr::TakePrefab(std::string_view name, Node* parent, Vec3 localPosition) {
  PrefabData* pool = FindPool(name);
  // `AddCopy` puts the new object into the list, so below there is a front element in either case.
  if (!pool || (pool->PrefabList.empty() && !AddCopy(name, *pool))) return nullptr;
  Node* object = pool->PrefabList.front();
  pool->PrefabList.pop_front();
  SceneTreeHelper::AddChildNodeToParentNode(parent, object);
  object->SetLocalPosition(localPosition);
  return object;
}

void ObjectPoolMgr::SavePrefab(std::string_view name, Node* object) {
  if (!object || object->IsDestroyed()) return;
  // Parked before the name is looked up, so an object with an unregistered name is put away too;
  // it enters no list and is not handed out.
  SceneTreeHelper::AddChildNodeToParentNode(GetNode(), object);
  PrefabData* pool = FindPool(name);
  // An object listed twice would be handed to two users.
  if (pool && std::ranges::count(pool->PrefabList, object, &Ref<Node>::Get) == 0) pool->PrefabList.push_back(object);
}

void ObjectPoolMgr::ClearPool() {
  _dictionary.clear();
  // Goes by the children of the node, not by the lists, so unlisted objects are destroyed as well,
  // while those in use under another parent are left alone.
  for (Node* parked : GetNode()->Children()) parked->Destroy();
}

PrefabData* ObjectPoolMgr::FindPool(std::string_view name) {
  const auto found = _dictionary.find(name);
  if (found == _dictionary.end()) {
    Log::Warning("没有注册");
    return nullptr;
  }
  // A parked object can be destroyed from elsewhere. Dropping it here lets the callers trust the
  // list's size and its front.
  std::erase_if(found->second.PrefabList, [](const Ref<Node>& parked) { return !parked || parked->IsDestroyed(); });
  return &found->second;
}

bool ObjectPoolMgr::AddCopy(std::string_view name, PrefabData& pool) {
  Node* copy = ResourcesMgr::GetInstance()->LoadAsset(pool.Path, false, GetNode());
  if (!copy) return false;
  // Parked where the template's own place would not matter.
  SceneTreeHelper::AddChildNodeToParentNode(GetNode(), copy);
  copy->name = name;
  // Added at the back, where `PreloadingPrefab` expects the copy it has to deactivate.
  pool.PrefabList.push_back(copy);
  return true;
}

}  // namespace ShellKit
