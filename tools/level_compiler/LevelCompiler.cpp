/*
 * Splits a source into levels and hands their lines to one LevelBuilder at a time, which is built
 * when the next `level` line or the end of the source arrives. The helpers around it read maps and
 * legends from files and find the ones shipped with the program.
 */
#include "tools/level_compiler/LevelCompiler.h"

#include <fstream>

#include "tools/level_compiler/LevelBuilder.h"

namespace LevelCompiler {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw MapError(path.string() + ": cannot be read");
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

std::vector<CompiledLevel> Compile(std::string_view source, std::string_view fileName, const Legend& legend) {
  // A copy, so that the definitions of one file do not leak into the caller's legend.
  Legend fileLegend = legend;
  std::vector<CompiledLevel> levels;
  std::optional<LevelBuilder> level;
  for (const Statement& line : Statement::Split(source, fileName)) {
    // Definitions above the first level hold for all levels of the file; later ones reach the open
    // builder through Add and end with it.
    if (!level && Legend::IsDefinition(line)) {
      fileLegend.Define(line);
    } else if (line.Peek() == "level") {
      if (level) levels.push_back(level->Build());
      level.emplace(line, fileLegend);
    } else {
      // Without a `level` line the first line serves as the heading and is also added as content.
      if (!level) level.emplace(line, fileLegend);
      level->Add(line);
    }
  }
  if (level) levels.push_back(level->Build());
  return levels;
}

std::vector<CompiledLevel> CompileFile(const std::filesystem::path& path, const Legend& legend) {
  return Compile(ReadFile(path), path.string(), legend);
}

Legend LoadLegend(const std::filesystem::path& path) { return Legend::Parse(ReadFile(path), path.string()); }

std::filesystem::path ShippedLevelsFolder() {
  // Goes up from the program's file twice: /x/bin/tool leads to /x/data/levels.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data" / "levels";
}

const Legend& ShippedLegend() {
  static const Legend legend = LoadLegend(ShippedLevelsFolder() / "legend.txt");
  return legend;
}

CompiledLevel CompileMap(std::string_view source) {
  std::vector<CompiledLevel> levels = Compile(source, "map", ShippedLegend());
  if (levels.size() != 1) throw MapError("map: expected exactly one level");
  return std::move(levels.front());
}

}  // namespace LevelCompiler
