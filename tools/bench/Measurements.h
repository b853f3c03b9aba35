#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Bench {

struct Figure {
  std::string key;
  double value;
};
using Figures = std::vector<Figure>;

// Each makes worlds of its own on that save folder, and throws when the game has a fault.

// Starts this program again with `kStartUpOption`, which leads to `StartUpAndReport`.
Figures MeasureStartUp(const std::filesystem::path& saves);
inline constexpr char kStartUpOption[] = "--start-up";
void StartUpAndReport(const std::filesystem::path& saves);

Figures MeasureBlasts(const std::filesystem::path& saves);
Figures MeasureLevelShow(const std::filesystem::path& saves);
Figures MeasureSimulation();
Figures MeasureMemory(const std::filesystem::path& saves);

// Starts this program again with `kRestOption` for each figure, which leads to `RestAndReport`.
Figures MeasureRest(const std::filesystem::path& saves);
inline constexpr char kRestOption[] = "--rest";
void RestAndReport(const std::string& what);

}  // namespace Bench
