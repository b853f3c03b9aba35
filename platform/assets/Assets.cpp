/*
 * Turns asset names into loaded objects and keeps templates, pictures, sounds and shared records
 * in the current world's store. A lookup tries the store first, then the folders in order, so the
 * first folder that has a name wins. JSON is expanded before a template or record is read from it.
 * Pointers handed out stay good while more is loaded, because a map never moves its elements. A
 * name that is not found is not noted in the store, so the next call searches the folders again.
 */
#include "platform/assets/Assets.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "platform/assets/AssetStore.h"
#include "platform/assets/Font.h"
#include "platform/assets/JsonExpander.h"
#include "platform/assets/TemplateReader.h"
#include "platform/io/Files.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace {

// The limit for one call of `RunDueLoads`: 40 waiting loads take three calls, of 16, 16 and 8.
constexpr size_t kLoadsPerFrame = 16;

template <class T>
const T* Required(const T* asset, std::string_view kind, std::string_view name) {
  if (!asset) Assets::ThrowMissing(kind, name);
  return asset;
}

template <class T>
void ReadAsset(const JsonIn& in, const T*& asset, const T* (*find)(std::string_view), std::string_view kind) {
  // An empty name means the same as null: the field is cleared and nothing is looked up.
  if (in.IsNull() || in.AsString().empty()) return void(asset = nullptr);
  asset = find(in.AsString());
  if (!asset) in.Fail(fmt::format("there is no {} \"{}\"", kind, in.AsString()));
}

template <class List>
std::vector<std::string> ListInAllFolders(const List& list) {
  // The set merges a name that several folders have and gives the list a fixed, sorted order.
  std::set<std::string> names;
  for (const auto& folder : AssetStore::Current().folders) {
    for (std::string& name : list(*folder)) names.insert(std::move(name));
  }
  return {names.begin(), names.end()};
}

// Whether a file holds named assets rather than being one.
bool IsCollection(const Json& file) {
  if (!file.is_object()) return false;
  // One member that is no object, or one key that belongs to a node, makes the whole file a single
  // asset. An empty object passes as a collection and so adds no names to a list.
  for (const auto& [key, value] : file.get_ref<const Json::object_t&>()) {
    if (!value.is_object() || key == "children" || key == "params" || Component::FindFactory(key)) return false;
  }
  return true;
}

}  // namespace

AssetStore::AssetStore() {
  // The extra folders go in front, so their content hides shipped content of the same name. Each
  // world makes its own `ContentFolder` for them, while the shipped ones are shared.
  for (const auto& root : World::Current().Settings().extraContent) {
    folders.push_back(std::make_shared<ContentFolder>(root));
  }
  folders.insert(folders.end(), ContentFolder::Shipped().begin(), ContentFolder::Shipped().end());
}

AssetStore& AssetStore::Current() { return PerWorld<AssetStore>(); }

const Json* AssetStore::FindRawJson(std::string_view path) const {
  // Files of the same name are not merged. For a member, a folder whose file lacks it is passed
  // over and the next folder is tried.
  for (const auto& folder : folders) {
    if (const Json* json = folder->FindJson(path)) return json;
  }
  return nullptr;
}

std::shared_ptr<ContentFolder> AssetStore::FolderOfSprite(std::string_view name) const {
  const auto found = std::find_if(folders.begin(), folders.end(), [name](auto& each) { return each->art.Find(name); });
  return found == folders.end() ? nullptr : *found;
}

std::shared_ptr<ContentFolder> AssetStore::FolderOfSound(std::string_view name) const {
  const auto found =
      std::find_if(folders.begin(), folders.end(), [name](auto& each) { return each->sounds.Duration(name); });
  return found == folders.end() ? nullptr : *found;
}

void AssetStore::RunDueLoads() {
  // The number is fixed before the first load runs, so loads queued by these loads wait for a
  // later call.
  for (size_t due = std::min(laterLoads.size(), kLoadsPerFrame); due > 0; --due) {
    // The load leaves the queue before it runs, as it may itself add to the queue.
    const Handler<> load = std::move(laterLoads.front());
    laterLoads.pop_front();
    World::Current().Guard(load);
  }
}

Node* TemplateName::Instantiate(Node* parent) const { return Assets::Instantiate(path, parent); }

namespace Assets {

const Node* FindTemplate(std::string_view path) {
  auto& templates = AssetStore::Current().templates;
  if (const auto known = templates.find(path); known != templates.end()) return known->second.get();
  const auto json = FindJson(path);
  // The template is read before it is inserted, so one that fails to read leaves nothing in the
  // store.
  return json ? templates.emplace(path, TemplateReader::Read(*json, path)).first->second.get() : nullptr;
}

const Node* LoadTemplate(std::string_view path) { return Required(FindTemplate(path), "template", path); }

Node* Instantiate(std::string_view path, Node* parent) { return LoadTemplate(path)->Clone(parent); }

const Sprite* FindSprite(std::string_view name) {
  AssetStore& store = AssetStore::Current();
  if (const auto known = store.sprites.find(name); known != store.sprites.end()) return &known->second;
  const auto folder = store.FolderOfSprite(name);
  if (!folder) return nullptr;
  // `FolderOfSprite` tells only which folder has the picture, so its size, pivot and border are
  // asked for here.
  return &store.sprites.emplace(name, Sprite{*folder->art.Find(name), std::string(name)}).first->second;
}

const Sprite* LoadSprite(std::string_view name) { return Required(FindSprite(name), "picture", name); }

const AudioClip* FindSound(std::string_view name) {
  AssetStore& store = AssetStore::Current();
  if (const auto known = store.sounds.find(name); known != store.sounds.end()) return &known->second;
  const auto folder = store.FolderOfSound(name);
  if (!folder) return nullptr;
  return &store.sounds.emplace(name, AudioClip{std::string(name), *folder->sounds.Duration(name)}).first->second;
}

const AudioClip* LoadSound(std::string_view name) { return Required(FindSound(name), "sound", name); }

const Font* LoadFont(std::string_view name) { return &Font::Named(name); }

std::optional<std::string> FindText(std::string_view file) {
  for (const auto& folder : AssetStore::Current().folders) {
    // Text is not kept: every call reads the file again.
    if (auto text = ReadFile(folder->root / file)) return text;
  }
  return std::nullopt;
}

std::shared_ptr<const Json> FindJson(std::string_view path) {
  // The raw lookup only settles whether the asset exists. The result is a newly expanded copy on
  // each call, and the store does not keep it.
  if (!AssetStore::Current().FindRawJson(path)) return nullptr;
  return std::make_shared<Json>(ExpandJsonAsset(std::string(path)));
}

std::vector<std::string> ListJson(std::string_view prefix) {
  constexpr std::string_view kExtension = ".json";
  return ListInAllFolders([&](ContentFolder& folder) {
    std::vector<std::string> names;
    for (std::string path : folder.ListFiles("")) {
      if (!path.ends_with(kExtension)) continue;
      path.resize(path.size() - kExtension.size());
      // A path shorter than the prefix may be the file that holds the wanted members. For the
      // prefix "a/b/c", the file "a/b" is opened because of a member such as "c", while "a/x" is
      // skipped without being parsed.
      if (!path.starts_with(prefix) && !prefix.starts_with(path)) continue;
      // A candidate file with broken JSON makes the whole listing throw.
      const Json& file = *folder.FindJson(path);
      if (!IsCollection(file)) {
        names.push_back(path);
        continue;
      }
      for (const auto& member : file.items()) names.push_back(path + "/" + member.key());
    }
    // Needed because files shorter than the prefix were let through, along with all their members.
    std::erase_if(names, [prefix](const std::string& name) { return !name.starts_with(prefix); });
    return names;
  });
}

std::vector<std::string> ListSprites(std::string_view prefix) {
  return ListInAllFolders([prefix](ContentFolder& folder) { return folder.art.List(prefix); });
}

std::vector<std::string> ListFiles(std::string_view below) {
  return ListInAllFolders([below](ContentFolder& folder) { return folder.ListFiles(below); });
}

void LoadLater(Handler<> load) { AssetStore::Current().laterLoads.push_back(std::move(load)); }

size_t UnloadUnused() {
  auto& records = AssetStore::Current().records;
  size_t count = 0;
  // A record may be held only by another one that goes in the same pass.
  for (size_t dropped = 1; dropped > 0; count += dropped) {
    // A count of 1 means that only the store holds the record. If A holds B and B comes first in
    // the map, the first pass drops A, the second drops B and the third finds nothing, so the
    // answer is 2.
    dropped = std::erase_if(records, [](const auto& entry) { return entry.second.use_count() <= 1; });
  }
  return count;
}

void ThrowMissing(std::string_view kind, std::string_view name) {
  throw DataError(fmt::format("there is no {} \"{}\"", kind, name));
}

std::shared_ptr<void> ReadShared(const JsonIn& in, std::type_index type, std::shared_ptr<void> (*read)(const JsonIn&)) {
  if (in.IsNull()) return nullptr;
  // A record written in place is not stored, so two fields with the same body get a record each.
  if (!in.IsString()) return read(in);
  const auto path = LocateJsonAsset(in.AsString(), in.Source());
  if (!path) in.Fail(fmt::format("there is no record \"{}\"", in.AsString()));
  // The type is part of the key because the pointer is untyped: one asset read as two types gives
  // two records. The reference stays valid if `read` adds other records to the map. If the read
  // throws, the entry stays null and the next use tries again.
  std::shared_ptr<void>& record = AssetStore::Current().records[{type, *path}];
  if (!record) record = read(JsonIn(ExpandJsonAsset(*path), *path, JsonIn::Mode::Authored));
  return record;
}

}  // namespace Assets

void ReadValue(const JsonIn& in, const Sprite*& sprite) { ReadAsset(in, sprite, &Assets::FindSprite, "picture"); }
void ReadValue(const JsonIn& in, const AudioClip*& clip) { ReadAsset(in, clip, &Assets::FindSound, "sound"); }
// `LoadFont` gives the standard font for an unknown name, so the error in `ReadAsset` is not
// reached for fonts.
void ReadValue(const JsonIn& in, const Font*& font) { ReadAsset(in, font, &Assets::LoadFont, "font"); }

void ReadValue(const JsonIn& in, TemplateName& name) {
  if (in.IsNull()) return name.path.clear();
  const auto path = LocateJsonAsset(in.AsString(), in.Source());
  if (!path) in.Fail(fmt::format("there is no template \"{}\"", in.AsString()));
  // Only the located path is kept, since `Instantiate` no longer knows the source that the name
  // was relative to. The template itself is not read here, so broken content shows only when it is
  // used.
  name.path = *path;
}
