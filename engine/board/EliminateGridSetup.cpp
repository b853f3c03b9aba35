/*
 * Builds a cell from its level record: place and gravity first, then links to next cells, pieces,
 * spawners and exits, and a portal if there is one. PreInitialize must have run on every cell
 * before InitialGrid, because links and paths are resolved through the table of cells. Pieces are
 * taken from the page, seated, initialised and then given what their kind needs from the record.
 * Belts, trains, letters, fish and collectors are also registered with the page, which handles
 * them across cells.
 */
#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateGridBackground.h"
#include "engine/board/EliminateItem.h"
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/rules/EliminateConveyerBelt.h"
#include "engine/rules/EliminateExit.h"
#include "engine/rules/EliminatePortal.h"
#include "engine/rules/EliminateSpawn.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

Vec3 OneCellToward(EliminateDirection side) { return CellOffset(StepToward(side)); }

// These are controllers, whose cells are filled by listeners.
bool TakesNoSlot(EliminateItemType type) { return type == Collector || IsStripeHead(type) || IsLetterShape(type); }

}  // namespace

void EliminateGrid::PreInitialize(EliminatePage* page, const EliminateGridData& gridData) {
  parentPage = page;
  manager = page->GetManager();
  wIndex = gridData.wIndex;
  hIndex = gridData.hIndex;
  weight = gridData.weight;
  varyType = gridData.varyType;
  direction = gridData.direction;
  // Grows from left to right and from the top row down, since h counts upwards. In column 3 the
  // row just below kMaxGridHeight gets kMaxGridWidth + 3, and the next one down 2 * kMaxGridWidth
  // + 3.
  gridLayer = (kMaxGridHeight - hIndex) * kMaxGridWidth + wIndex;
  gridRoots[size_t(EliminateLayer::Middle)] = GetNode();
}

void EliminateGrid::InitialGrid(const EliminateGridData& gridData, const GridTable& grids) {
  InitialNextGrids(gridData, grids);
  InitialItems(gridData.items, grids);
  InitialSpawners(gridData.spawners);
  InitialExits(gridData.exits);
  // The fall state depends on the pieces, so it is worked out once all of them are seated.
  OnItemChanged();
}

void EliminateGrid::InitialNextGrids(const EliminateGridData& gridData, const GridTable& grids) {
  for (size_t side = 0; side < kSideCount; ++side) {
    // Two parallel lists: entry k of each gives one cell, so the columns must be at least as long
    // as the rows.
    const auto &rows = gridData.nextGridsH[side].nexts, &columns = gridData.nextGridsW[side].nexts;
    for (size_t k = 0; k < rows.size(); ++k) {
      // A position without a cell is skipped. Fences are not considered here; they narrow these
      // links down when the stop map is built. Entries are appended, so a second call would double
      // them.
      if (EliminateGrid* next = grids.At(rows[k], columns[k])) directionGrids[side].push_back(next);
    }
  }
}

void EliminateGrid::InitialItems(std::span<const EliminateItemData> itemDatas, const GridTable& grids) {
  for (const EliminateItemData& record : itemDatas) {
    const EliminateItemType type = record.itemType;
    // The page fills these in once all cells stand.
    if (IsOneOf(type, {None, Random, TrainPathListener})) continue;
    // All letter shapes are taken as Letter, while their own type is kept for the steps that tell
    // them apart.
    EliminateItem* item = parentPage->TakeItem(type, Place(), IsLetterShape(type) ? Letter : type);
    if (!item) continue;
    if (type == ConveyerBelt) {
      InitialConveyerBelt(*item, record);
    } else {
      PlaceRecordedItem(*item, record, grids);
    }
  }
}

// A belt is scenery that moves pieces, and takes no slot.
void EliminateGrid::InitialConveyerBelt(EliminateItem& belt, const EliminateItemData& record) {
  belt.GetNode()->SetParent(GetLayerRoot(belt.layer));
  // Only the record that carries the path registers the belt as a whole; for the others the node
  // is just hung in its layer.
  if (!record.pathH.empty()) {
    parentPage->AddOneWholeConveyerBeltPath(this, belt.GetNode()->Require<EliminateConveyerBelt>(), record);
  }
}

void EliminateGrid::PlaceRecordedItem(EliminateItem& item, const EliminateItemData& record, const GridTable& grids) {
  if (IsLetterShape(record.itemType)) parentPage->AddOneLetter(&item, record.itemType);
  // Seated before InitialItem, so that the piece is already in its slot when it is set up.
  if (!TakesNoSlot(record.itemType)) Seat(item);
  if (record.itemType == Train && !record.pathH.empty()) {
    for (size_t i = 0; i < record.pathH.size(); ++i) {
      // Require and at insist that each step of the path has a cell and a column. The path must be
      // filled before the train is registered with the page.
      item.pathGrids.push_back(&grids.Require(record.pathH[i], record.pathW.at(i)));
    }
    parentPage->AddOneWholeTrainPath(&item, this);
  }
  item.InitialItem(this);
  item.SetSortingOrder(hIndex, wIndex);
  // Follows InitialItem, so that the record's values are applied to a piece that is already set
  // up.
  ApplyRecordedKind(item, record, grids);
  parentPage->AddCollector(item, record);
  if (item.enableGrassSpread) manager->OnGrassChanged();
}

void EliminateGrid::ApplyRecordedKind(EliminateItem& item, const EliminateItemData& record, const GridTable& grids) {
  const EliminateItemType type = record.itemType;
  const bool hasPath = !record.pathH.empty();
  // The first matching branch wins, so a phonograph, train, fish bowl with fish or stripe head
  // does not take its life count from the record here.
  if (IsPhonograph(type)) {
    if (hasPath) item.SetPhonographGrids(record);
  } else if (type == Train) {
    // The step from the path's last cell to this one: with this cell at h 4, w 2 and the last at h
    // 3, w 2 it is 1, 0, which is upwards.
    if (hasPath) item.ChangeTrainDirection(hIndex - record.pathH.back(), wIndex - record.pathW.back());
  } else if (IsFishBowlWithFish(type)) {
    parentPage->AddOneFish(&item);
  } else if (IsStripeHead(type)) {
    // The kind of head decides whether the cells of the stripe get hard or soft listeners.
    item.SetCandyStripe(record, grids, IsHardStripeHead(type) ? CandyStripeHardListener : CandyStripeSoftListener);
  } else if (record.lifeCount > 0) {
    item.ResetTotalLifeCount(record.lifeCount);
  }
}

void EliminateGrid::InitialSpawners(std::span<const EliminateSpwanData> spawnDatas) {
  for (const EliminateSpwanData& record : spawnDatas) {
    if (record.direction == EliminateDirection::None) continue;
    Node* node = parentPage->NewInstance(EliminateConstant::GRID_SPAWNER, GetNode());
    // The direction is the one pieces fall in, so the spawner sits on the opposite side: for Down,
    // one cell above.
    node->SetLocalPosition(-OneCellToward(record.direction));
    EliminateSpawn* spawner = spawners.at(size_t(record.direction)) = node->Require<EliminateSpawn>();
    spawner->InitialSpawner(manager, this, record, record.direction);
  }
}

void EliminateGrid::InitialExits(std::span<const EliminateExitData> exitDatas) {
  for (size_t index = 0; index < exitDatas.size(); ++index) {
    const EliminateExitData& record = exitDatas[index];
    if (record.direction == EliminateDirection::None) continue;
    Node* node = Node::Create(fmt::format("exit_{}", index), GetNode());
    // An exit lies ahead of the fall, so for Down it is one cell below.
    node->SetLocalPosition(OneCellToward(record.direction));
    EliminateExit* exit = exits.at(size_t(record.direction)) = node->AddComponent<EliminateExit>();
    exit->InitialExit(manager, this, record);
  }
}

void EliminateGrid::InitialPortal(const EliminatePortalData& portalData, const GridTable& grids) {
  // Without a direction there is no portal, and the pointer stays null.
  if (portalData.direction == EliminateDirection::None) return;
  portal = Node::Create("portal", GetNode())->AddComponent<EliminatePortal>();
  // The other end must be an existing cell, as Require is used and not At.
  portal->InitialPortal(this, &grids.Require(portalData.outterGridH, portalData.outterGridW), portalData.visible);
}

void EliminateGrid::SetGridBackground(EliminateGridBackground* tile) { background = tile; }

}  // namespace EliminateModule
