// Writes pictures of everything that a player can see. See docs/tools.md.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tests/support/TemporaryFolder.h"
#include "tools/gallery/Rooms.h"

namespace {

using namespace Gallery;

// The names are also the values that --only accepts. A map is sorted, so the rooms run in the
// order of the alphabet: effects, forms, levels, pairs, pieces, sounds.
const std::map<std::string, int (*)(const Visit&)> kRooms{{"levels", &ShowLevels},   {"pieces", &ShowPieces},
                                                          {"effects", &ShowEffects}, {"pairs", &ShowPairs},
                                                          {"forms", &ShowForms},     {"sounds", &ShowSounds}};

// Outside the European Union, where the game would first ask for consent.
const std::map<std::string, std::string> kLocales{{"CN", "zh_CN"}, {"EN", "en_US"}, {"TC", "zh_TW"}, {"JP", "ja_JP"},
                                                  {"KR", "ko_KR"}, {"FR", "fr_CA"}, {"DE", "de_CH"}, {"IT", "it_CH"},
                                                  {"ES", "es_MX"}, {"PT", "pt_BR"}, {"RU", "ru_RU"}};

// Takes the visit by value, because each room gets a save folder of its own in it.
int Run(Visit visit, const std::string& only) {
  create_directories(visit.out);
  int faults = 0;
  for (const auto& [name, show] : kRooms) {
    if (!only.empty() && only != name) continue;
    // Lives for one pass of the loop, so the save that one room writes is never seen by the next.
    const TemporaryFolder saves;
    visit.setup.saveFolder = saves.Path();
    faults += show(visit);
  }
  if (faults > 0) fmt::print(stderr, "gallery: {} faults\n", faults);
  // The count itself would not do as an exit status: many systems keep only its low 8 bits, and
  // 256 faults would look like success.
  return faults > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  Visit visit;
  std::string language = "EN", only;
  // Starts from the setup's own size, which therefore stays when --size is not given.
  std::vector<int> size{visit.setup.screenSize.x, visit.setup.screenSize.y};
  CLI::App app("Writes pictures of every level, piece, effect and form, and a file of every sound.");
  app.add_option("--out", visit.out, "The folder for the pictures")->required();
  // Only the map's keys are accepted, so the lookup after parsing finds a locale.
  app.add_option("--language", language, "The language of the texts")->check(CLI::IsMember(kLocales));
  // "1080x1920" is split at the x into two numbers, and the range applies to each.
  app.add_option("--size", size, "The screen's size in pixels")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(120, 4096))
      ->option_text("WxH");
  app.add_option("--only", only, "One kind of picture")->check(CLI::IsMember(kRooms));
  app.add_option("--match", visit.match, "Only what has this in its name");
  // Has to be above zero, because ShowForms takes zero for no level given.
  app.add_option("--level", visit.level, "The level in play on the forms")->check(CLI::PositiveNumber);
  // Returns from main on --help or a wrong option, before anything is written.
  CLI11_PARSE(app, argc, argv);
  visit.setup.locale = kLocales.at(language);
  visit.setup.screenSize = {size[0], size[1]};

  try {
    return Run(visit, only);
  } catch (const std::exception& error) {
    fmt::print(stderr, "gallery: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
