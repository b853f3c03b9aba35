#pragma once

#include <deque>
#include <map>

#include "platform/assets/Assets.h"
#include "platform/assets/ContentFolder.h"
#include "platform/scene/Node.h"

// What one world has loaded. The rest of the program goes through Assets.h.
struct AssetStore {
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  AssetStore();
  static AssetStore& Current();

  const Json* FindRawJson(std::string_view path) const;
  // The first folder that has the picture or the sound, or null.
  std::shared_ptr<ContentFolder> FolderOfSprite(std::string_view name) const;
  std::shared_ptr<ContentFolder> FolderOfSound(std::string_view name) const;
  void RunDueLoads();

  std::vector<std::shared_ptr<ContentFolder>> folders;
  ByName<Sprite> sprites;
  ByName<AudioClip> sounds;
  ByName<std::unique_ptr<Node>> templates;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> records;
  std::deque<Handler<>> laterLoads;
};
