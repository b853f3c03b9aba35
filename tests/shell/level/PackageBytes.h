#pragma once

#include <string>
#include <utility>
#include <vector>

#include "shell/level/update/FileCombineHeader.h"

using PackageFiles = std::vector<std::pair<std::string, std::string>>;  // Name and contents.

// A level package with whatever names a test wants in it.
inline std::string PackageBytes(const PackageFiles& files) {
  MatchGame::FileCombineHeader header;
  std::string bodies, prefix;
  for (const auto& [name, contents] : files) {
    header.files.push_back({name, "", std::ssize(contents)});
    bodies += contents;
  }
  MatchGame::AppendLittleEndian(prefix, std::ssize(header.Serialize()), 8);
  return prefix + header.Serialize() + bodies;
}
