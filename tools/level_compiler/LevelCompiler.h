#pragma once

#include <filesystem>

#include "engine/level/EliminateLevelData.h"
#include "tools/level_compiler/Legend.h"

// Compiles hand-drawn maps (docs/levels.md) into level texts. Everything here throws MapError for a faulty map.
namespace LevelCompiler {

struct CompiledLevel {
  int number = 0;  // 0 for a map without a `level` line.
  EliminateModule::EliminateLevelCoverData cover;
  std::string text;
};

std::vector<CompiledLevel> Compile(std::string_view source, std::string_view fileName, const Legend& legend);
std::vector<CompiledLevel> CompileFile(const std::filesystem::path& path, const Legend& legend);
Legend LoadLegend(const std::filesystem::path& path);

// The folder data/levels beside the running program's own, and the legend in it.
std::filesystem::path ShippedLevelsFolder();
const Legend& ShippedLegend();
// One level, drawn with the shipped legend.
CompiledLevel CompileMap(std::string_view source);

}  // namespace LevelCompiler
