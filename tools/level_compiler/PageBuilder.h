#pragma once

#include <set>

#include "engine/level/EliminatePageData.h"
#include "tools/level_compiler/Legend.h"

namespace LevelCompiler {

// The lines of one page, as they stand in the file.
struct PageSource {
  Statement heading;
  std::vector<Statement> rows;  // Top row first.
  std::vector<Statement> statements;
};

// Turns the lines of a page into its record.
class PageBuilder {
 public:
  static bool IsStatement(std::string_view keyword);

  // `colours` holds unless the page names its own.
  PageBuilder(const PageSource& source, const Legend& legend, std::vector<KindEntry> colours);

  EliminateModule::EliminatePageData Record() const;
  const std::vector<KindEntry>& Colours() const { return colours_; }
  // How much of a target the page's own pieces yield.
  int CountOf(EliminateItemType target) const;

 private:
  struct Cell {
    EliminateModule::EliminateGridData record;
    std::vector<DrawnPiece> unplaced;
    std::optional<EliminateDirection> wind;
    std::optional<bool> spawns;  // Unset: wherever nothing else feeds the cell.
    bool slides = true;
  };
  using Cells = std::vector<Cell*>;
  // Which of its two gravities a cell is under. Without wind they are the same.
  enum class Weather { Calm, Windy };
  enum class Gaps { Pass, Spawn, Slide };
  // Statements about spawners wait until the falls are known.
  enum class Stage { Layout, Spawning };
  struct Handler {
    std::string_view keyword;
    Stage stage;
    void (PageBuilder::*read)(Statement&);
  };
  static const Handler* FindHandler(std::string_view keyword);
  void Read(Stage stage);

  // Cells and their names
  Cell* At(GridPosition position);
  Cells AllCells();
  static GridPosition PositionOf(const Cell& cell) { return {cell.record.hIndex, cell.record.wIndex}; }
  std::string NameOf(GridPosition position) const;
  GridPosition PositionNamed(std::string_view name, const Statement& line) const;
  Cell& CellAt(GridPosition position, const Statement& line);
  Cells TakeCells(Statement& line);
  Cells TakeCellsAfterAt(Statement& line);
  Cells TakePath(Statement& line);
  const Statement& RowOf(const Cell& cell) const;

  // Pieces
  void DrawRows();
  void PlacePieces(Cell& cell);
  void PlaceSingle(Cell& cell, const DrawnPiece& piece);
  void PlaceStripe(Cell& cell, const DrawnPiece& piece);
  void PlaceBig(Cell& corner, const DrawnPiece& piece);
  bool Claim(Cell* cell, const DrawnPiece& piece);
  Cells ClaimBlock(Cell& corner, const DrawnPiece& piece, int width, int height);
  Cells ClaimTouching(Cell& first, const DrawnPiece& piece);
  GridPosition RectangleSize(const Cells& cells, const DrawnPiece& piece) const;
  EliminateItemType LetterShape(const Cells& cells, const DrawnPiece& piece) const;
  void Tally(EliminateItemType kind, int cells);

  // Statements
  void ReadColours(Statement& line);
  void ReadGravity(Statement& line);
  void ReadWind(Statement& line);
  void ReadGaps(Statement& line);
  void ReadNoSlide(Statement& line);
  void ReadPortal(Statement& line);
  void ReadExit(Statement& line);
  void ReadFence(Statement& line);
  void ReadBelt(Statement& line);
  void ReadTrain(Statement& line);
  void ReadDye(Statement& line);
  void ReadWeight(Statement& line);
  void ReadTeach(Statement& line);
  int HintRowFor(const std::vector<int>& shownRows);
  // Adds the cells' rows and columns to the two lists of a tutorial step.
  static void AppendPlaces(const Cells& cells, std::vector<int>& rows, std::vector<int>& columns);

  // Falls and spawners
  static EliminateDirection GravityOf(const Cell& cell, Weather weather);
  Cell* StraightNext(const Cell& cell, Weather weather);
  Cell* Downstream(const Cell& cell, Weather weather);
  Cell* AcrossGap(const Cell& cell, GridPosition step, Weather weather);
  bool IsFed(const Cell& cell, Weather weather);
  static void Connect(Cell& inner, const Cell& outer, bool visible);
  void BridgeGaps();
  void PlaceSpawners(Weather weather);
  void LinkFalls(Weather weather);
  void RefuseCircles(Weather weather);
  void PlaceEndExits(Weather weather);
  std::vector<EliminateModule::EliminateSpwanData*> TakeSpawners(Statement& line);
  void ReadSpawner(Statement& line);
  void ReadSpawn(Statement& line);
  void ReadSequence(Statement& line);
  void ReadIcons(Statement& line);
  void ReadTriples(Statement& line);

  const PageSource& source_;
  const Legend& legend_;
  std::vector<KindEntry> colours_;
  int height_ = 0, width_ = 0;
  std::array<std::array<std::optional<Cell>, EliminateModule::kMaxGridWidth>, EliminateModule::kMaxGridHeight> cells_;
  EliminateModule::EliminatePageData page_;  // All but the cells and the wind's rows.
  std::optional<Gaps> gaps_;
  std::vector<EliminateItemType> endExitKinds_;
  std::map<std::string, int> worthByIcon_;
};

}  // namespace LevelCompiler
