/*
 * Builds one page of a level from its map rows and statements. The constructor does the work in a
 * fixed order: it draws the cells, places the pieces, applies the layout statements, derives
 * spawners, falls and exits for both weathers, and then reads the spawning statements. These steps
 * share the grid of optional cells, in which an empty entry is a hole, and Record copies the
 * result into page data. Inside, rows count from 0 at the bottom, while cell names count from 1 at
 * the top.
 */
#include "tools/level_compiler/PageBuilder.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Parsing.h"
#include "tools/level_compiler/PieceTraits.h"

using namespace EliminateModule;

namespace LevelCompiler {
namespace {

constexpr int kShowOnlyWindInterval = 100;
// A hint bubble is about two cells high, so its centre keeps this far from the cells it talks about.
constexpr int kHintDistance = 2;

int Sign(int value) { return (value > 0) - (value < 0); }

// A lowercase letter and then a digit, as in `a1`, so words such as `to` and `at` end a list of
// cells.
bool LooksLikeCell(std::string_view word) { return word.size() > 1 && std::islower(word[0]) && std::isdigit(word[1]); }

}  // namespace

const PageBuilder::Handler* PageBuilder::FindHandler(std::string_view keyword) {
  using enum Stage;
  static constexpr Handler kHandlers[] = {
      {"colours", Layout, &PageBuilder::ReadColours}, {"gravity", Layout, &PageBuilder::ReadGravity},
      {"wind", Layout, &PageBuilder::ReadWind},       {"gaps", Layout, &PageBuilder::ReadGaps},
      {"noslide", Layout, &PageBuilder::ReadNoSlide}, {"portal", Layout, &PageBuilder::ReadPortal},
      {"exit", Layout, &PageBuilder::ReadExit},       {"fence", Layout, &PageBuilder::ReadFence},
      {"belt", Layout, &PageBuilder::ReadBelt},       {"train", Layout, &PageBuilder::ReadTrain},
      {"dye", Layout, &PageBuilder::ReadDye},         {"weight", Layout, &PageBuilder::ReadWeight},
      {"teach", Layout, &PageBuilder::ReadTeach},     {"spawner", Layout, &PageBuilder::ReadSpawner},
      {"spawn", Spawning, &PageBuilder::ReadSpawn},   {"sequence", Spawning, &PageBuilder::ReadSequence},
      {"icons", Spawning, &PageBuilder::ReadIcons},   {"triples", Spawning, &PageBuilder::ReadTriples},
  };
  // The table is static, so the pointer handed out stays valid.
  for (const Handler& handler : kHandlers) {
    if (handler.keyword == keyword) return &handler;
  }
  return nullptr;
}

bool PageBuilder::IsStatement(std::string_view keyword) { return FindHandler(keyword) != nullptr; }

PageBuilder::PageBuilder(const PageSource& source, const Legend& legend, std::vector<KindEntry> colours)
    : source_(source), legend_(legend), colours_(std::move(colours)) {
  DrawRows();
  // Pieces are in place before any statement is read, so `teach` can already see which cells hold
  // props.
  for (Cell* cell : AllCells()) PlacePieces(*cell);
  Read(Stage::Layout);
  BridgeGaps();
  for (Weather weather : {Weather::Windy, Weather::Calm}) {
    RefuseCircles(weather);
    PlaceSpawners(weather);
    LinkFalls(weather);
    PlaceEndExits(weather);
  }
  Read(Stage::Spawning);
}

void PageBuilder::Read(Stage stage) {
  // Works on a copy, since reading a line uses up its words and the other stage walks the same
  // list again. Because of the two passes, a `spawn` written above a `portal` is still read after
  // it.
  for (Statement line : source_.statements) {
    // Not null, because LevelBuilder stores a line as a statement only after IsStatement has
    // accepted its keyword.
    const Handler& handler = *FindHandler(line.Word("the statement"));
    if (handler.stage != stage) continue;
    (this->*handler.read)(line);
    line.ExpectEnd();
  }
}

EliminatePageData PageBuilder::Record() const {
  EliminatePageData page = page_;
  // The recorded size is that of the full board, however small the map is drawn.
  page.width = kMaxGridWidth;
  page.height = kMaxGridHeight;
  page.randomItem = {KindsOf(colours_), WeightsOf(colours_)};
  for (const auto& row : cells_) {
    EliminateWaveWidth windRow;
    for (const std::optional<Cell>& cell : row) {
      if (cell) page.grids.push_back(cell->record);
      // A hole adds no grid record, but it still needs an entry here, or the cells to its right
      // would slip into the wrong column.
      windRow.W.push_back(cell ? GravityOf(*cell, Weather::Windy) : EliminateDirection::Down);
    }
    if (page.wind.existWind) page.wind.H0.push_back(windRow);
  }
  return page;
}

PageBuilder::Cell* PageBuilder::At(GridPosition position) {
  // Off the board and a hole both answer null, so callers can walk over either without a check of
  // their own.
  if (!IsOnBoard(position.h, position.w)) return nullptr;
  std::optional<Cell>& cell = cells_[position.h][position.w];
  return cell ? &*cell : nullptr;
}

// In reading order.
PageBuilder::Cells PageBuilder::AllCells() {
  Cells cells;
  // Row numbers grow upwards, so the top row has the highest.
  for (int h = height_ - 1; h >= 0; --h) {
    for (int w = 0; w < width_; ++w) {
      if (Cell* cell = At({h, w})) cells.push_back(cell);
    }
  }
  return cells;
}

std::string PageBuilder::NameOf(GridPosition position) const {
  // In a map of 9 rows, row 8 and column 2 make `c1`.
  return fmt::format("{}{}", char('a' + position.w), height_ - position.h);
}

GridPosition PageBuilder::PositionNamed(std::string_view name, const Statement& line) const {
  if (!LooksLikeCell(name)) line.Fail("'{}' does not name a cell", name);
  // The reverse of NameOf: with 9 rows, `c1` gives row 8 and column 2. The place may still be a
  // hole, which is for CellAt to refuse.
  const GridPosition position{height_ - line.ToNumber(name.substr(1)), name[0] - 'a'};
  if (!IsOnBoard(position.h, position.w)) line.Fail("{} is off the map", name);
  return position;
}

PageBuilder::Cell& PageBuilder::CellAt(GridPosition position, const Statement& line) {
  Cell* cell = At(position);
  if (!cell) line.Fail("there is no cell at {}", NameOf(position));
  return *cell;
}

// The source lists its rows from the top, so the index has to be turned round.
const Statement& PageBuilder::RowOf(const Cell& cell) const { return source_.rows[height_ - 1 - cell.record.hIndex]; }

// Single cells, and ranges walked from their first corner to their second. A range skips holes.
PageBuilder::Cells PageBuilder::TakeCells(Statement& line) {
  Cells cells;
  do {
    const std::string word = line.Word("a cell");
    const std::vector<std::string_view> corners = Split(word, ':');
    const GridPosition from = PositionNamed(corners.front(), line), to = PositionNamed(corners.back(), line);
    // A cell named alone must exist, whereas the corners of a range may be holes.
    if (corners.size() == 1) CellAt(from, line);
    for (int row = 0; row <= std::abs(to.h - from.h); ++row) {
      for (int column = 0; column <= std::abs(to.w - from.w); ++column) {
        // The signs let a range run in any direction, and its order is kept for callers that pair
        // cells: `c2:a1` gives c2, b2, a2, c1, b1, a1.
        const GridPosition offset{row * Sign(to.h - from.h), column * Sign(to.w - from.w)};
        if (Cell* cell = At(from + offset)) cells.push_back(cell);
      }
    }
  } while (LooksLikeCell(line.Peek()));
  if (cells.empty()) line.Fail("the range holds no cell");
  return cells;
}

PageBuilder::Cells PageBuilder::TakeCellsAfterAt(Statement& line) {
  return line.Take("at") ? TakeCells(line) : AllCells();
}

// Every cell on the straight lines between the corners listed. A path may end where it began.
PageBuilder::Cells PageBuilder::TakePath(Statement& line) {
  Cells path;
  for (Cell* corner : TakeCells(line)) {
    // The first corner only starts the path; its step is zero and the filling loop below does not
    // run for it.
    if (path.empty()) path.push_back(corner);
    const GridPosition from = PositionOf(*path.back()), to = PositionOf(*corner);
    if (from.h != to.h && from.w != to.w) line.Fail("{} is not in line with {}", NameOf(to), NameOf(from));
    // `a1 c1 c3` becomes a1, b1, c1, c2, c3. Since the steps go through CellAt, a hole on the way
    // is a fault.
    const GridPosition step{Sign(to.h - from.h), Sign(to.w - from.w)};
    while (path.back() != corner) path.push_back(&CellAt(PositionOf(*path.back()) + step, line));
  }
  // A closed path drops its repeated end: `a1 c1 c3 a3 a1` leaves 8 cells. A lone cell is its own
  // end as well, so it leaves nothing and fails the next check.
  if (path.back() == path.front()) path.pop_back();
  if (path.size() < 2) line.Fail("a path needs two cells");
  // The set holds cell addresses, so it comes out smaller as soon as the path visits a cell twice.
  if (std::set(path.begin(), path.end()).size() != path.size()) line.Fail("the path crosses itself");
  return path;
}

void PageBuilder::ReadColours(Statement& line) {
  colours_ = legend_.TakeEntries(line);
  for (const KindEntry& colour : colours_) RequirePlaceable(colour.kind, line);
}

void PageBuilder::ReadGravity(Statement& line) {
  const EliminateDirection direction = line.Direction();
  for (Cell* cell : TakeCellsAfterAt(line)) cell->record.direction = direction;
}

void PageBuilder::ReadWind(Statement& line) {
  EliminateWindData& wind = page_.wind;
  wind.existWind = true;
  wind.isJustShow = line.Take("show");
  wind.timeInterval = float(wind.isJustShow ? kShowOnlyWindInterval : line.Number("the wind's interval"));
  // A wind that is just for show takes no interval, direction or cells, so the cells keep the wind
  // they had.
  if (wind.isJustShow) return;
  if (wind.timeInterval == 0) line.Fail("the wind needs at least a second");
  const EliminateDirection direction = line.Direction();
  for (Cell* cell : TakeCellsAfterAt(line)) cell->wind = direction;
}

void PageBuilder::ReadGaps(Statement& line) {
  static constexpr std::string_view kWords[] = {"pass", "spawn", "slide"};
  // The word's position is cast to the enum, so the list must keep the order of its values.
  gaps_ = Gaps(line.Choice(kWords));
}

void PageBuilder::ReadNoSlide(Statement& line) {
  for (Cell* cell : TakeCellsAfterAt(line)) cell->slides = false;
}

void PageBuilder::ReadPortal(Statement& line) {
  const Cells inner = TakeCells(line);
  if (!line.Take("to")) line.Fail("expected 'portal CELLS to CELLS'");
  const Cells outer = TakeCells(line);
  // Cells are paired by their place in the two lists, so both need the same length: `a9 b9 to a1
  // b1` joins a9 with a1 and b9 with b1.
  if (inner.size() != outer.size()) line.Fail("{} cells lead to {}", inner.size(), outer.size());
  const bool visible = !line.Take("hidden");
  for (size_t i = 0; i < inner.size(); ++i) Connect(*inner[i], *outer[i], visible);
}

void PageBuilder::ReadExit(Statement& line) {
  const std::optional<EliminateDirection> side = line.TakeDirection();
  std::vector<EliminateItemType> kinds{EliminateItemType::DoughNut};
  if (!line.AtEnd() && line.Peek() != "at") kinds = KindsOf(legend_.TakeEntries(line, {"at"}));
  // A list of a single digit reads back as no list at all.
  if (kinds.size() == 1 && int(kinds.front()) < 10) kinds.push_back(kinds.front());

  // With neither a side nor cells, the kinds are merely kept and no cell gets an exit here. A side
  // without `at` applies to all cells.
  if (!side && line.AtEnd()) {
    endExitKinds_ = kinds;
    return;
  }
  for (Cell* cell : TakeCellsAfterAt(line)) {
    // Without a side the exit follows the cell's direction as it is now, so a `gravity` line below
    // this one does not turn it.
    const EliminateDirection direction = side.value_or(cell->record.direction);
    // There is one slot per side, so a second exit on the same side replaces the first.
    cell->record.exits[int(direction)] = {direction, kinds};
  }
}

void PageBuilder::ReadFence(Statement& line) {
  static constexpr std::string_view kSideWords[] = {"above", "below", "left", "right"};
  // The cast relies on the words standing in the order of the directions' values.
  const EliminateDirection side = EliminateDirection(line.Choice(kSideWords));
  for (Cell* cell : TakeCells(line)) {
    const GridPosition own = PositionOf(*cell);
    GridPosition next = own + StepToward(side);
    // No letter stands for -1, and any place off the board means the same.
    if (!IsOnBoard(next.h, next.w)) next = {kMaxGridHeight, kMaxGridWidth};
    cell->record.clapBoards[int(side)] = {side, own.h, own.w, next.h, next.w};
  }
}

void PageBuilder::ReadDye(Statement& line) {
  const EliminateItemType kind = legend_.TakeEntry(line).kind;
  for (Cell* cell : TakeCellsAfterAt(line)) cell->record.varyType = kind;
}

void PageBuilder::ReadWeight(Statement& line) {
  const int weight = line.Number("the weight");
  for (Cell* cell : TakeCellsAfterAt(line)) cell->record.weight = weight;
}

void PageBuilder::ReadTeach(Statement& line) {
  static constexpr std::string_view kButtons[] = {"hammer", "row", "column", "shuffle"};
  static constexpr std::string_view kPanels[] = {"moves", "targets"};

  EliminateTutoralData::TutoralWave step{.info = line.Word("the text")};
  if (step.info.find_first_of("*#_+=|~`$()[]{}<>") != step.info.npos) line.Fail("the text holds a separator");
  Cells touched, shown;
  std::optional<GridPosition> hint;
  // The parts may come in any order. Repeating one overrides it, except `missiles`, which adds
  // more cells.
  while (!line.AtEnd()) {
    const std::string word = line.Word("");
    if (word == "swap" || word == "tap" || word == "touch") {
      touched = TakeCells(line);
      step.enableTap = word != "swap";
      if (word == "swap" && touched.size() != 2) line.Fail("a swap takes two cells");
    } else if (word == "show") {
      shown = TakeCells(line);
    } else if (word == "missiles") {
      AppendPlaces(TakeCells(line), step.missleGridH, step.missleGridW);
    } else if (word == "button") {
      step.uiProp = PropType(line.Choice(kButtons));
    } else if (word == "point") {
      step.target = line.Choice(kPanels);
    } else if (word == "text") {
      hint = PositionNamed(line.Word("the text's cell"), line);
    } else if (word == "ordered") {
      step.isInOrder = true;
    } else {
      line.Fail("'{}' makes no sense here", word);
    }
  }
  // Cells to touch are always shown too, and a cell already listed is not entered twice.
  for (Cell* cell : touched) {
    if (std::find(shown.begin(), shown.end(), cell) == shown.end()) shown.push_back(cell);
  }
  AppendPlaces(touched, step.interactGridsH, step.interactGridsW);
  AppendPlaces(shown, step.showGridsH, step.showGridsW);
  // Must follow the filling of the shown rows, which HintRowFor measures. Without `text` the
  // bubble takes the row found there and the middle column.
  step.infoH = hint ? hint->h : HintRowFor(step.showGridsH);
  step.infoW = hint ? hint->w : width_ / 2;
  page_.tutoralData.waves.push_back(step);
}

void PageBuilder::AppendPlaces(const Cells& cells, std::vector<int>& rows, std::vector<int>& columns) {
  for (const Cell* cell : cells) {
    rows.push_back(cell->record.hIndex);
    columns.push_back(cell->record.wIndex);
  }
}

// Above the shown cells when the map has room there; below them it also keeps clear of the hand. The bubble is about
// two rows tall, so it goes where it hides neither the shown cells nor a prop that the page lays out; failing that,
// above.
int PageBuilder::HintRowFor(const std::vector<int>& shownRows) {
  // With nothing shown there is no row to measure from, and the minimum and maximum below would
  // not exist.
  if (shownRows.empty()) return height_ / 2;
  std::vector<int> kept = shownRows;
  for (const Cell* cell : AllCells()) {
    if (std::ranges::any_of(cell->record.items, [](const auto& item) { return IsProp(item.itemType); }))
      kept.push_back(cell->record.hIndex);
  }
  const auto isClear = [&kept](int row) {
    // A row is clear when it is at least two away from all kept rows.
    return std::ranges::none_of(kept, [row](int keptRow) { return std::abs(keptRow - row) < kHintDistance; });
  };
  const auto [lowest, highest] = std::minmax_element(shownRows.begin(), shownRows.end());
  // With rows 3 to 5 shown, above starts at 7 and below at 0, one row further off. On a map of 9
  // rows a prop in row 7 rules out 7 and 8, so the bubble goes to row 0.
  const int above = *highest + kHintDistance, below = *lowest - kHintDistance - 1;
  for (int row = above; row < height_; ++row) {
    if (isClear(row)) return row;
  }
  for (int row = below; row >= 0; --row) {
    if (isClear(row)) return row;
  }
  // No row was clear, so props are now ignored. Above wins if it lies on the map or if there is no
  // room below, and is capped at the top row of the board.
  return above < height_ || below < 0 ? std::min(above, kMaxGridHeight - 1) : below;
}

}  // namespace LevelCompiler
