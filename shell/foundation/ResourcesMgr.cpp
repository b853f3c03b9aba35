#include "shell/foundation/ResourcesMgr.h"

#include <nlohmann/json.hpp>

#include "platform/base/Json.h"
#include "platform/scene/World.h"

namespace {

void LogMissing(std::string_view path) {
  Log::Error("ResourcesMgr/GetInstance()/TResource 提取的资源找不到，请检查。 path : {}", path);
}

// A material is a JSON asset that names its shader; every other JSON asset is a template.
bool IsMaterial(const Json& asset) { return asset.is_object() && asset.contains("shader"); }

MaterialPtr FindMaterial(std::string_view path) {
  const auto asset = Assets::FindJson(path);
  return asset && IsMaterial(*asset) ? Material::Load(path) : nullptr;
}

// The shell's fonts are named below "Font/". The platform answers every name with a font, falling back to the standard
// one, so the name alone says whether there is one.
constexpr std::string_view kFontFolder = "Font/";

const Font* FindFont(std::string_view path) { return path.starts_with(kFontFolder) ? Assets::LoadFont(path) : nullptr; }

}  // namespace

template <class Pointer>
Pointer ResourcesMgr::Load(std::string_view path, bool isCatch, Pointer (*find)(std::string_view)) {
  if (const auto cached = ht.find(path); cached != ht.end()) {
    const Pointer* held = std::get_if<Pointer>(&cached->second);
    return held ? *held : nullptr;
  }
  Pointer resource = find(path);
  if (!resource) LogMissing(path);
  if (resource && isCatch) ht.emplace(path, resource);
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
  return Load(path, isCatch, &FindFont);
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
  queue.push_back(std::move(path));
  if (!std::exchange(_PreloadingMiddle, true)) StartRoutine(PreloadingQueue());
}

Routine ResourcesMgr::PreloadingQueue() {
  while (!queue.empty()) {
    const std::string path = std::move(queue.front());
    queue.pop_front();
    // A broken template must not leave the player on the loading screen.
    World::Current().Guard([&] { Preload(path); });
    co_await NextFrame();
  }
  _PreloadingMiddle = false;
  const Handler<> action = _Action;
  action();
}

// Whatever kind of resource stands at the path is cached, and an empty entry where there is none, so that asking for
// it later answers null without looking again. A path that is no name at all cannot be looked up.
void ResourcesMgr::Preload(const std::string& path) {
  if (ht.contains(path)) return;
  if (path.empty()) return LogMissing(path);
  Resource resource;
  if (const MaterialPtr material = FindMaterial(path)) {
    resource = material;
  } else if (const Node* original = Assets::FindTemplate(path)) {
    resource = original;
  } else if (const Sprite* sprite = Assets::FindSprite(path)) {
    resource = sprite;
  } else if (const Font* font = FindFont(path)) {
    resource = font;
  }
  ht.emplace(path, std::move(resource));
}
