/*
 * Works out where pieces fall, appear and leave on a page, then applies the statements that tune
 * the spawners. A pass takes a weather, and GravityOf turns it into the direction that also picks
 * the slot of a cell's spawners, exits and next cells. Order matters: BridgeGaps adds portals that
 * change which cells are fed, PlaceSpawners depends on that, and LinkFalls steers around the
 * spawners it finds. ReadSpawner has to come before those passes, while the other statements edit
 * spawners already placed.
 */
#include <algorithm>

#include "platform/base/Parsing.h"
#include "tools/level_compiler/PageBuilder.h"
#include "tools/level_compiler/PieceTraits.h"

using namespace EliminateModule;

namespace LevelCompiler {
namespace {

constexpr size_t kMaxIcons = 2;
constexpr int kNoThreshold = -1;

bool Exists(const auto& attachment) { return attachment.direction != EliminateDirection::None; }

// Naming a kind again replaces what was said of it.
void SetSpawnKind(EliminateSpwanData& spawner, const KindEntry& entry, const Statement& line) {
  // The lists of a spawner run in parallel, one place to a kind. A kind not yet listed gets the
  // index just past the end: with kinds A and B, entry B rewrites place 1 and entry C grows the
  // lists to three.
  std::vector<EliminateItemType>& kinds = spawner.itemTypes;
  const size_t index = std::find(kinds.begin(), kinds.end(), entry.kind) - kinds.begin();
  const auto set = [index](auto& list, auto value) {
    list.resize(std::max(list.size(), index + 1));
    list[index] = value;
  };
  set(kinds, entry.kind);
  set(spawner.rates, entry.NumberOr(0, kDefaultWeight));
  set(spawner.mustExistThresholds, kNoThreshold);
  set(spawner.sameTimeThresholds, kNoThreshold);
  set(spawner.lessThanTargetCounts, false);
  // The defaults above go in first, so an option left out of a repeated entry falls back instead
  // of keeping its earlier value.
  for (std::string_view option : entry.options) {
    const std::vector<std::string_view> sides = Split(option, '=');
    if (sides.front() == "min") {
      spawner.mustExistThresholds[index] = line.ToNumber(sides.back());
    } else if (sides.front() == "max") {
      spawner.sameTimeThresholds[index] = line.ToNumber(sides.back());
    } else if (option == "needed") {
      spawner.lessThanTargetCounts[index] = true;
    } else {
      line.Fail("'{}' is not min=N, max=N or needed", option);
    }
  }
}

void RequireSpawnable(EliminateItemType kind, const Statement& line) {
  RequirePlaceable(kind, line);
  if (FindBigPiece(kind) || IsStripeHead(kind)) line.Fail("{} is too big for a spawner", ItemTypeName(kind));
}

// A repeat or a third kind is dropped silently here, whereas ReadIcons fails on a list that is too
// long.
void AddIcon(EliminateSpwanData& spawner, EliminateItemType kind) {
  std::vector<EliminateItemType>& icons = spawner.showSpawnTypes;
  if (icons.size() < kMaxIcons && std::find(icons.begin(), icons.end(), kind) == icons.end()) icons.push_back(kind);
}

}  // namespace

// A cell without wind keeps its calm direction in windy weather, so both passes then write the
// same slot.
EliminateDirection PageBuilder::GravityOf(const Cell& cell, Weather weather) {
  return weather == Weather::Windy && cell.wind ? *cell.wind : cell.record.direction;
}

// Two cells that fall toward each other are not linked, or their pieces would never rest.
PageBuilder::Cell* PageBuilder::StraightNext(const Cell& cell, Weather weather) {
  // Only head-on currents are refused. A cell falling down into one that falls left is still
  // linked, so a stream can turn a corner.
  const GridPosition step = StepToward(GravityOf(cell, weather));
  Cell* next = At(PositionOf(cell) + step);
  return next && StepToward(GravityOf(*next, weather)) != step * -1 ? next : nullptr;
}

PageBuilder::Cell* PageBuilder::Downstream(const Cell& cell, Weather weather) {
  const EliminatePortalData& portal = cell.record.portal;
  return Exists(portal) ? At({portal.outterGridH, portal.outterGridW}) : StraightNext(cell, weather);
}

// The cell beyond the holes that begin one `step` away, if it falls the same way.
PageBuilder::Cell* PageBuilder::AcrossGap(const Cell& cell, GridPosition step, Weather weather) {
  GridPosition position = PositionOf(cell) + step;
  // With a cell right next door there is no gap, so the answer is null, just as when the holes run
  // to the edge of the board.
  if (At(position)) return nullptr;
  while (IsOnBoard(position.h, position.w) && !At(position)) position = position + step;
  Cell* beyond = At(position);
  return beyond && GravityOf(*beyond, weather) == GravityOf(cell, weather) ? beyond : nullptr;
}

// A portal cell also feeds the cell straight ahead of it, whenever the far end of its portal is full.
bool PageBuilder::IsFed(const Cell& cell, Weather weather) {
  // Scans the whole page, since cells know where they lead but not what leads to them. Diagonal
  // slides don't count as feeding.
  const Cells cells = AllCells();
  return std::any_of(cells.begin(), cells.end(), [&](Cell* other) {
    return Downstream(*other, weather) == &cell || StraightNext(*other, weather) == &cell;
  });
}

void PageBuilder::Connect(Cell& inner, const Cell& outer, bool visible) {
  inner.record.portal = {inner.record.direction, outer.record.direction, outer.record.hIndex, outer.record.wIndex,
                         visible};
}

// Falls link neighbours only, so pieces cross a hole through a hidden portal. A portal does not turn with the wind.
void PageBuilder::BridgeGaps() {
  const bool windTurns = page_.wind.existWind && !page_.wind.isJustShow;
  // A statement about gaps decides. Without one, pieces pass holes unless the page has wind that
  // is more than show.
  if (gaps_.value_or(windTurns ? Gaps::Spawn : Gaps::Pass) != Gaps::Pass) return;
  for (Cell* cell : AllCells()) {
    const EliminateGridData& record = cell->record;
    if (Exists(record.portal) || Exists(record.exits[int(record.direction)])) continue;
    // With a hole at row 3 in a column that falls down, the cell at row 4 gets a portal to the
    // cell at row 2.
    const Cell* beyond = AcrossGap(*cell, StepToward(record.direction), Weather::Calm);
    // IsFed is asked afresh for each cell, so a portal made earlier in this loop already counts
    // and a second one cannot end in the same place.
    if (beyond && beyond->spawns != true && !IsFed(*beyond, Weather::Calm)) Connect(*cell, *beyond, false);
  }
}

void PageBuilder::RefuseCircles(Weather weather) {
  for (const Cell* start : AllCells()) {
    const Cell* cell = Downstream(*start, weather);
    // The step limit is needed because a path may run into a circle that `start` is not part of.
    // That circle is caught when one of its own cells is the start, and it cannot have more cells
    // than the board has places.
    for (int steps = 0; cell && steps < height_ * width_; ++steps, cell = Downstream(*cell, weather)) {
      if (cell == start) RowOf(*start).Fail("pieces would fall in a circle through {}", NameOf(PositionOf(*start)));
    }
  }
}

void PageBuilder::PlaceSpawners(Weather weather) {
  for (Cell* cell : AllCells()) {
    const EliminateDirection gravity = GravityOf(*cell, weather);
    // Looks against the fall: when gaps are set to slide, a cell with a hole behind it and a cell
    // of the same gravity beyond gets no spawner by default.
    const bool isSheltered = gaps_ == Gaps::Slide && AcrossGap(*cell, StepToward(gravity) * -1, weather);
    // What a statement said of the cell wins, even if the cell is already fed.
    if (!cell->spawns.value_or(!isSheltered && !IsFed(*cell, weather))) continue;
    EliminateSpwanData& spawner = cell->record.spawners[int(gravity)];
    spawner.direction = gravity;
    for (const KindEntry& colour : colours_) SetSpawnKind(spawner, colour, source_.heading);
  }
}

// Straight ahead first, then the two diagonals. Pieces slide neither into another current nor under a spawner.
// A portal cell has them too: its pieces fall this way whenever the far end of the portal cannot take them.
void PageBuilder::LinkFalls(Weather weather) {
  for (Cell* cell : AllCells()) {
    const EliminateDirection gravity = GravityOf(*cell, weather);
    // For a fall down, the step is {-1, 0} and `across` is {0, 1}, so the diagonals are {-1, -1}
    // and {-1, 1}.
    const GridPosition step = StepToward(gravity), across{std::abs(step.w), std::abs(step.h)};
    Cells nexts;
    if (Cell* straight = StraightNext(*cell, weather)) nexts.push_back(straight);
    for (int side : {-1, 1}) {
      Cell* next = At(PositionOf(*cell) + step + across * side);
      if (!next || !cell->slides || GravityOf(*next, weather) != gravity) continue;
      // The spawners for this weather must be in place by now, or pieces would slide in under
      // them.
      if (!Exists(next->record.spawners[int(gravity)])) nexts.push_back(next);
    }

    auto& rows = cell->record.nextGridsH[int(gravity)] = {};
    auto& columns = cell->record.nextGridsW[int(gravity)] = {};
    for (size_t i = 0; i < nexts.size(); ++i) {
      rows.nexts[i] = nexts[i]->record.hIndex;
      columns.nexts[i] = nexts[i]->record.wIndex;
    }
  }
}

void PageBuilder::PlaceEndExits(Weather weather) {
  if (endExitKinds_.empty()) return;
  for (Cell* cell : AllCells()) {
    const EliminateDirection gravity = GravityOf(*cell, weather);
    // This takes in the last cell before an edge or a hole, and also one that faces an opposing
    // current.
    if (!Downstream(*cell, weather)) cell->record.exits[int(gravity)] = {gravity, endExitKinds_};
  }
}

void PageBuilder::ReadSpawner(Statement& line) {
  const bool spawns = !line.Take("none");
  if (spawns && line.Peek() != "at") line.Fail("expected 'spawner at CELLS' or 'spawner none'");
  // Only notes the wish. PlaceSpawners acts on it, and BridgeGaps makes no portal into a cell set
  // to true.
  for (Cell* cell : TakeCellsAfterAt(line)) cell->spawns = spawns;
}

std::vector<EliminateSpwanData*> PageBuilder::TakeSpawners(Statement& line) {
  std::vector<EliminateSpwanData*> spawners;
  for (Cell* cell : TakeCellsAfterAt(line)) {
    // A cell whose wind differs from its calm fall may hold two spawners, and a statement then
    // changes both.
    for (EliminateSpwanData& spawner : cell->record.spawners) {
      if (Exists(spawner)) spawners.push_back(&spawner);
    }
  }
  if (spawners.empty()) line.Fail("there is no spawner there");
  return spawners;
}

void PageBuilder::ReadSpawn(Statement& line) {
  // With 'only', a spawner is rebuilt from defaults and keeps just its direction and its sequence,
  // so earlier kinds, weights, limits and icons go. Without it, the entries are merged into what
  // is there.
  const bool replacesColours = line.Take("only");
  const std::vector<KindEntry> entries = legend_.TakeEntries(line, {"at"});
  for (EliminateSpwanData* spawner : TakeSpawners(line)) {
    if (replacesColours) *spawner = {.centernTypes = spawner->centernTypes, .direction = spawner->direction};
    // A spawner of one colour would stop for good after two pieces.
    if (replacesColours && entries.size() == 1) spawner->breakTripple = false;
    for (const KindEntry& entry : entries) {
      RequireSpawnable(entry.kind, line);
      SetSpawnKind(*spawner, entry, line);
      if (!IsColor(entry.kind)) AddIcon(*spawner, entry.kind);
    }
  }
}

void PageBuilder::ReadSequence(Statement& line) {
  std::vector<EliminateItemType> kinds;
  for (const KindEntry& entry : legend_.TakeEntries(line, {"at"})) {
    RequireSpawnable(entry.kind, line);
    // An entry with the number 3 adds its kind three times running, and one without a number adds
    // it once.
    kinds.insert(kinds.end(), entry.NumberOr(0, 1), entry.kind);
  }
  for (EliminateSpwanData* spawner : TakeSpawners(line)) spawner->centernTypes = kinds;
}

void PageBuilder::ReadIcons(Statement& line) {
  std::vector<EliminateItemType> kinds;
  // With 'none' the list stays empty, which clears the icons that spawn statements added.
  if (!line.Take("none")) kinds = KindsOf(legend_.TakeEntries(line, {"at"}));
  if (kinds.size() > kMaxIcons) line.Fail("a spawner shows at most {} icons", kMaxIcons);
  for (EliminateItemType kind : kinds) RequirePlaceable(kind, line);
  for (EliminateSpwanData* spawner : TakeSpawners(line)) spawner->showSpawnTypes = kinds;
}

void PageBuilder::ReadTriples(Statement& line) {
  for (EliminateSpwanData* spawner : TakeSpawners(line)) spawner->breakTripple = false;
}

}  // namespace LevelCompiler
