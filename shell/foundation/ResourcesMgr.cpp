#include "shell/foundation/ResourcesMgr.h"

#include "platform/scene/World.h"

namespace {

void LogMissing(std::string_view path) {
  Log::Error("ResourcesMgr/GetInstance()/TResource 提取的资源找不到，请检查。 path : {}", path);
}

MaterialPtr FindMaterial(std::string_view path) { return Assets::FindJson(path) ? Material::Load(path) : nullptr; }

}  // namespace

template <class Pointer>
Pointer ResourcesMgr::Load(std::string_view path, bool isCatch, Pointer (*find)(std::string_view)) {
  if (const auto cached = cache_.find(path); cached != cache_.end()) {
    const Pointer* held = std::get_if<Pointer>(&cached->second);
    return held ? *held : nullptr;
  }
  Pointer resource = find(path);
  if (!resource) LogMissing(path);
  if (resource && isCatch) cache_.emplace(path, resource);
  return resource;
}

template <>
const Node* ResourcesMgr::LoadResource<Node>(std::string_view path, bool isCatch) {
  return Load(path, isCatch, &Assets::FindTemplate);
}

template <>
const Sprite* ResourcesMgr::LoadResource<Sprite>(std::string_view path, bool isCatch) {
  return Load(path, isCatch, &Assets::FindSprite);
}

template <>
const Font* ResourcesMgr::LoadResource<Font>(std::string_view path, bool isCatch) {
  return Load(path, isCatch, &Assets::LoadFont);
}

MaterialPtr ResourcesMgr::LoadMaterial(std::string_view path, bool isCatch) {
  return Load(path, isCatch, &FindMaterial);
}

std::optional<std::string> ResourcesMgr::LoadText(std::string_view file) const {
  auto text = Assets::FindText(file);
  if (!text) LogMissing(file);
  return text;
}

Node* ResourcesMgr::LoadAsset(std::string_view path, bool isCatch, Node* parent) {
  if (const Node* original = LoadResource<Node>(path, isCatch)) return original->Clone(parent);
  Log::Error("ResourcesMgr/LoadAsset()/克隆资源不成功，请检查。 path={}", path);
  return nullptr;
}

std::vector<const Sprite*> ResourcesMgr::LoadAllResource(std::string_view path, bool isCatch) {
  std::vector<const Sprite*> sprites;
  for (const std::string& name : Assets::ListSprites(fmt::format("{}/", path))) {
    if (const Sprite* sprite = LoadResource<Sprite>(name, isCatch)) {
      sprites.push_back(sprite);
    } else {
      Log::Info("资源加载为空 ： {}", name);
    }
  }
  return sprites;
}

void ResourcesMgr::Preloading(std::string path) {
  queue_.push_back(std::move(path));
  if (!std::exchange(isPreloading_, true)) StartRoutine(PreloadingQueue());
}

Routine ResourcesMgr::PreloadingQueue() {
  while (!queue_.empty()) {
    const std::string path = std::move(queue_.front());
    queue_.pop_front();
    // A broken template must not leave the player on the loading screen.
    World::Current().Guard([&] { Preload(path); });
    co_await NextFrame();
  }
  isPreloading_ = false;
  const Handler<> action = action_;
  action();
}

void ResourcesMgr::Preload(const std::string& path) {
  if (cache_.contains(path)) return;
  Resource resource;
  if (const Node* original = Assets::FindTemplate(path)) {
    resource = original;
  } else if (const Sprite* sprite = Assets::FindSprite(path)) {
    resource = sprite;
  }
  cache_.emplace(path, std::move(resource));
}
