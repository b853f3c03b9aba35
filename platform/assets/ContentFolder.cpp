/*
 * Finds and parses the JSON files of one folder, and lists its files. Each file is parsed once and
 * handed out as a pointer into the cache.
 */
#include "platform/assets/ContentFolder.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/io/Files.h"

// `root` is declared before `art` and `sounds`, so it is ready when they are built from it.
ContentFolder::ContentFolder(std::filesystem::path folder)
    : root(std::move(folder)), art(root / "art"), sounds(root / "sounds") {}

const std::vector<std::shared_ptr<ContentFolder>>& ContentFolder::Shipped() {
  static const std::vector folders = {std::make_shared<ContentFolder>(ProgramFolder().parent_path() / "data"),
                                      std::make_shared<ContentFolder>(ProgramFolder().parent_path() / "generated")};
  return folders;
}

const Json* ContentFolder::FindJson(std::string_view path) {
  if (const Json* file = FindJsonFile(path)) return file;
  // A member's own name may hold slashes, so the file may be several steps up.
  for (size_t slash = path.rfind('/'); slash != 0 && slash != path.npos; slash = path.rfind('/', slash - 1)) {
    const Json* file = FindJsonFile(path.substr(0, slash));
    if (!file) continue;
    const auto member = file->find(std::string(path.substr(slash + 1)));
    return member == file->end() ? nullptr : &*member;
  }
  return nullptr;
}

const Json* ContentFolder::FindJsonFile(std::string_view path) {
  if (const auto known = jsonFiles_.find(path); known != jsonFiles_.end()) return known->second.get();
  const std::string file = fmt::format("{}.json", path);
  std::shared_ptr<const Json> json;
  if (const auto text = ReadFile(root / file)) {
    try {
      // The last two arguments make errors throw and allow comments in the JSON.
      json = std::make_shared<Json>(Json::parse(*text, nullptr, true, true));
    } catch (const Json::exception& error) {
      throw DataError(fmt::format("{}: {}", file, error.what()));
    }
  }
  // A missing file is stored as null, so the disk is not asked again.
  return jsonFiles_.emplace(path, json).first->second.get();
}

std::vector<std::string> ContentFolder::ListFiles(std::string_view folder) const {
  std::vector<std::string> files;
  std::error_code isMissing;
  // With the error code, a missing folder gives an empty list instead of throwing.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, isMissing)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root).string());
  }
  return files;
}
