#pragma once

#include <deque>
#include <map>
#include <variant>

#include "platform/assets/Assets.h"
#include "platform/render/Material.h"
#include "shell/foundation/Manager.h"

// The shell's way to its content: a missing resource is logged and answered as null.
class ResourcesMgr : public Manager<ResourcesMgr> {
 public:
  static constexpr char kNodeName[] = "_ResourceMgr";

  // `T` is `Sprite`, `Font` (named below "Font/"), or `Node` for a template. A path that is cached as another kind
  // answers null.
  template <class T>
  const T* LoadResource(std::string_view path, bool isCatch = true);
  MaterialPtr LoadMaterial(std::string_view path, bool isCatch = true);
  // A file, named with its extension. Never cached.
  std::optional<std::string> LoadText(std::string_view file) const;
  // A new copy of a template.
  Node* LoadAsset(std::string_view path, bool isCatch = false, Node* parent = nullptr);
  // Every picture in a folder.
  std::vector<const Sprite*> LoadAllResource(std::string_view path, bool isCatch = true);

  // Queues a resource of any kind for the cache. One is loaded each frame.
  void Preloading(std::string path);
  // Runs each time the queue has run empty.
  void PreloadingAction(Handler<> action) { _Action = std::move(action); }
  void ClearAll() { ht.clear(); }

 private:
  using Resource = std::variant<std::monostate, const Node*, const Sprite*, const Font*, MaterialPtr>;

  template <class Pointer>
  Pointer Load(std::string_view path, bool isCatch, Pointer (*find)(std::string_view));
  Routine PreloadingQueue();
  void Preload(const std::string& path);

  std::map<std::string, Resource, std::less<>> ht;
  std::deque<std::string> queue;
  Handler<> _Action;
  bool _PreloadingMiddle = false;
};

template <>
const Node* ResourcesMgr::LoadResource<Node>(std::string_view path, bool isCatch);
template <>
const Sprite* ResourcesMgr::LoadResource<Sprite>(std::string_view path, bool isCatch);
template <>
const Font* ResourcesMgr::LoadResource<Font>(std::string_view path, bool isCatch);
