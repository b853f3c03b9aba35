#pragma once

#include "tools/level_compiler/LevelCompiler.h"
#include "tools/level_compiler/PageBuilder.h"

namespace LevelCompiler {

// Gathers the lines of one level, with its variants and their pages, and then builds its records.
class LevelBuilder {
 public:
  // `heading` is the `level` line or, for a map without one, the map's first line.
  LevelBuilder(Statement heading, Legend legend);

  void Add(Statement line);
  CompiledLevel Build() const;

 private:
  // A target without a count asks for all that the map holds.
  struct Targets {
    Statement line;
    std::vector<KindEntry> entries;
  };
  struct Page {
    PageSource source;
    std::optional<Targets> goal;
    bool carries = false;
    EliminateDirection slide = EliminateDirection::Up;
  };
  struct Variant {
    EliminateModule::EliminateLevelData settings;  // All but the pages and the targets.
    std::optional<Targets> targets;
    std::vector<Page> pages;
    std::vector<int> plays;
  };

  EliminateModule::EliminateLevelData& Settings() { return variants_.back().settings; }
  Page& CurrentPage() { return variants_.back().pages.back(); }

  void ReadVariant(Statement& line);
  void ReadPage(Statement& line);
  void ReadMoves(Statement& line);
  void ReadTargets(Statement& line);
  void ReadGoal(Statement& line);
  void ReadStars(Statement& line);
  void ReadNoPreview(Statement& line);
  void ReadDyeRates(Statement& line);
  void ReadMissile(Statement& line);
  void ReadBottle(Statement& line);
  void ReadGenerate(Statement& line);

  // `colours` goes in as the colours to start from and comes out as those of the first page.
  EliminateModule::EliminateLevelData BuildVariant(const Variant& variant, std::vector<KindEntry>& colours) const;
  static std::vector<EliminateModule::EliminateTargetData> Resolve(const Targets& targets,
                                                                   std::span<const PageBuilder> pages);

  Statement heading_;
  Legend legend_;
  int number_ = 0;
  std::vector<Variant> variants_;
};

}  // namespace LevelCompiler
