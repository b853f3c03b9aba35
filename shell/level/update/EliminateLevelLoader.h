#pragma once

#include <filesystem>
#include <string>

// Serves the board engine the level texts that were downloaded.
namespace EliminateLevelLoader {

void Initialize(const std::filesystem::path& levelsFolder);
// The app's data folder, unless `Initialize` named another.
const std::filesystem::path& LevelsFolder();
// The text at a path such as "Level/main/12.txt". Empty when there is none or it cannot be played, and the engine then
// uses its own.
std::string Load(const std::string& path);
// Texts are not kept, so there is nothing to unload or to look up.
inline void UnLoad(int /*level*/) {}
inline bool IsExistLevelFile(int /*level*/) { return false; }

}  // namespace EliminateLevelLoader
