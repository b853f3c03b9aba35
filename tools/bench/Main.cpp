// Measures how fast the game is. See docs/tools.md.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tests/support/TemporaryFolder.h"
#include "tools/bench/Measurements.h"
#include "tools/stage/Stage.h"

namespace {

using namespace Bench;

constexpr int kReachedLevel = 30;

// The name is what --only accepts and the function gives the group's figures. A plain pointer is
// enough, as the one lambda among the groups captures nothing.
struct Group {
  const char* name;
  Figures (*measure)(const std::filesystem::path& saves);
};
// Memory comes early: what an earlier world has freed would hide growth.
constexpr Group kGroups[] = {{"start", &MeasureStartUp},
                             {"memory", &MeasureMemory},
                             {"blasts", &MeasureBlasts},
                             {"show", &MeasureLevelShow},
                             {"simulation", [](const std::filesystem::path&) { return MeasureSimulation(); }},
                             {"rest", &MeasureRest}};

Figures Measure(const std::string& only) {
  const TemporaryFolder saves;
  // Written once for the whole run: the groups share the folder, so a later one finds what an
  // earlier one has left there.
  Stage::WriteSave({saves.Path()}, kReachedLevel);
  Figures figures;
  for (const Group& group : kGroups) {
    if (!only.empty() && only != group.name) continue;
    for (const Figure& figure : group.measure(saves.Path())) figures.push_back(figure);
  }
  // Other work on the machine stretches every figure that is real time.
  if (double load = 0; getloadavg(&load, 1) == 1) figures.push_back({"load_average", load});
  return figures;
}

void Print(const Figures& figures, bool asJson) {
  std::vector<std::string> lines;
  for (const auto& [key, value] : figures) {
    lines.push_back(asJson ? fmt::format(R"(  "{}": {:.2f})", key, value) : fmt::format("{:18}{:9.2f}", key, value));
  }
  // Joining puts commas only between the lines, since JSON allows none after the last.
  asJson ? fmt::print("{{\n{}\n}}\n", fmt::join(lines, ",\n")) : fmt::print("{}\n", fmt::join(lines, "\n"));
}

}  // namespace

int main(int argc, char** argv) {
  bool asJson = false;
  std::string only, startUpSaves, rest;
  std::vector<std::string> groupNames;
  // Taken from the table, so that a group added there is accepted by --only as well.
  for (const Group& group : kGroups) groupNames.emplace_back(group.name);
  CLI::App app("Measures the game at 540x960. Use the release build on an idle machine.");
  app.add_flag("--json", asJson, "Prints JSON in place of the table");
  app.add_option("--only", only, "One group of figures")->check(CLI::IsMember(groupNames));
  // An empty group name keeps an option out of the help. MeasureStartUp passes this one when it
  // starts the program again.
  app.add_option(kStartUpOption, startUpSaves)->group("");
  app.add_option(kRestOption, rest)->group("");
  CLI11_PARSE(app, argc, argv);

  try {
    // The child process comes through here. It reports through a file, which leaves the standard
    // output to the parent's figures.
    if (!startUpSaves.empty()) {
      StartUpAndReport(startUpSaves);
    } else if (!rest.empty()) {
      RestAndReport(rest);
    } else {
      // Printing starts only when every group is through, so a failure leaves no half-written
      // table or JSON.
      Print(Measure(only), asJson);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
