/*
 * Compiles a folder of maps into one text per level number and returns an exit code: 0 when all
 * went well, 1 for a fault and 2 for wrong arguments. A faulty map is reported and the next one
 * still gets its turn, while other errors, such as a text that cannot be written, end the run. Old
 * texts are removed only after a run without faults.
 */
#include <algorithm>
#include <fstream>

#include "tools/level_compiler/LevelCompiler.h"

namespace {

namespace fs = std::filesystem;
using namespace LevelCompiler;

std::vector<fs::path> MapsIn(const fs::path& folder) {
  std::vector<fs::path> maps;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".map") maps.push_back(entry.path());
  }
  // A directory is listed in no fixed order; sorting keeps the reports, and which map counts as
  // the first owner of a level, the same from run to run.
  std::sort(maps.begin(), maps.end());
  return maps;
}

void WriteFile(const fs::path& path, const std::string& text) {
  // The flush comes before the test, so that a failure to hand over buffered text shows in the
  // stream's state.
  if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) {
    throw std::runtime_error(path.string() + ": cannot be written");
  }
}

// The texts of levels that no map draws any more.
void RemoveStaleTexts(const fs::path& folder, const std::map<int, fs::path>& levels) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const int number = std::atoi(entry.path().stem().c_str());
    // Rebuilding the name from the number spares foreign files: `007.txt` reads as 7 but is not
    // `7.txt`, and `notes.txt` reads as 0.
    if (entry.path().filename() == fmt::format("{}.txt", number) && !levels.contains(number)) fs::remove(entry);
  }
}

// Goes on after a faulty file, so that one run reports them all.
bool CompileFolder(const fs::path& source, const fs::path& output) {
  const Legend legend = LoadLegend(source / "legend.txt");
  fs::create_directories(output);
  std::map<int, fs::path> drawnIn;
  bool isSound = true;
  for (const fs::path& map : MapsIn(source)) {
    try {
      // The whole file is compiled before its first text is written, so a fault in its last level
      // also holds back the earlier ones.
      for (const CompiledLevel& level : CompileFile(map, legend)) {
        if (level.number == 0) throw MapError(map.string() + ":1: a map file begins with 'level N'");
        if (const auto [first, isNew] = drawnIn.emplace(level.number, map); !isNew) {
          throw MapError(fmt::format("{}: level {} is also in {}", map.string(), level.number, first->second.string()));
        }
        WriteFile(output / fmt::format("{}.txt", level.number), level.text);
      }
    } catch (const MapError& error) {
      fmt::print(stderr, "{}\n", error.what());
      isSound = false;
    }
  }
  // The levels of a faulty map may be missing from the list, and their earlier texts would be
  // taken for stale.
  if (isSound) RemoveStaleTexts(output, drawnIn);
  return isSound;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: level_compiler MAP_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  try {
    return CompileFolder(argv[1], argv[2]) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
