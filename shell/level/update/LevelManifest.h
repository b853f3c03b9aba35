#pragma once

#include <filesystem>

#include "platform/base/Fields.h"
#include "platform/base/OrderedMap.h"

namespace MatchGame {

// One content version, as the server lists it.
struct LevelUpdateHeader {
  std::string version;
  std::string hash;  // The package's CRC-32 text.
  int64_t length = 0;
  FIELDS(version, hash, length)

  // The hash becomes a file name and the version part of an address, so nothing else may be used.
  bool IsValid() const;
  // Negative when this one is older. Versions that run out of parts, or hold something else than numbers, tie.
  int CompareTo(const LevelUpdateHeader& other) const;
  bool operator==(const LevelUpdateHeader& other) const { return version == other.version; }
  // Reads "version#hash#length".
  static std::optional<LevelUpdateHeader> TryParseString(std::string_view text);
};

struct LevelInfo {
  int level = 0;
  int type = 0;  // As in the Level sheet.
  std::string branch;
  FIELDS(level, type, branch)

  bool operator==(const LevelInfo&) const = default;
};

// What a package says about itself.
struct LevelManifest {
  int major = 0, minor = 0, revision = 0, build = 0;
  int64_t length = 0;
  std::optional<std::string> hash;
  std::vector<LevelInfo> levelInfos;
  int maxLevelCount = 0;
  bool overrideMaxLevelCount = false;
  std::optional<LevelUpdateHeader> header;
  FIELDS(major, minor, revision, build, length, hash, levelInfos, maxLevelCount, overrideMaxLevelCount, header)

  std::string Version() const;
  const LevelInfo* GetLevelInfo(int level) const;
  void AddLevelInfo(const LevelInfo& info) { levelInfos.push_back(info); }
  OrderedMap<std::string, std::vector<LevelInfo>> GetDict() const;
  std::string ToString() const;
  bool Save(const std::filesystem::path& path) const;
  static std::optional<LevelManifest> Load(const std::filesystem::path& path);
};

namespace LevelUpdateUtils {

// "1.2.0.7" gives "1.2.0", the app version that the content is for.
std::string SubVersionLastNum(std::string_view version);
// Newest first: -1 when `a` is higher. A missing part is lower than any present one.
int SortVersion(std::string_view a, std::string_view b);
// Reads headers joined by "$", oldest first. Nothing when any of them is bad.
std::optional<std::vector<LevelUpdateHeader>> ParseHeaderList(std::string_view text);
// For the content tools: the headers of the manifests kept for the same app version, oldest first.
std::vector<LevelUpdateHeader> GetVersionHistoryList(std::string_view version,
                                                     const std::filesystem::path& folder = "LevelUpdateHistory");

}  // namespace LevelUpdateUtils
}  // namespace MatchGame
