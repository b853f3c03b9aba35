/*
 * Turns the level data of one page into a board: roots first, then the cells with their pieces,
 * then what spans several cells, and at last the floor tiles. While the cells place their pieces
 * they report trains, belts and letters back to the page, which links them up only when enough of
 * the board stands. Pieces come from the manager through TakeItemFor, which takes the count back
 * when one can't be had; scenery comes unpooled through NewInstance. A thing of several parts is a
 * controller with listeners: the parts stand in cells and point to the controller, which is handed
 * the list of them.
 */
#include <algorithm>

#include "engine/board/AreaOverlays.h"
#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateGridBackground.h"
#include "engine/board/EliminateItem.h"
#include "engine/board/EliminatePage.h"
#include "engine/board/PathOverlays.h"
#include "engine/core/ControllerMove.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/presentation/ElementAnimations.h"
#include "engine/rules/EliminateConveyerBelt.h"
#include "engine/rules/EliminateJigsaw.h"
#include "engine/rules/EliminateWind.h"
#include "platform/base/Log.h"
#include "platform/scene/BoxCollider.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

constexpr int kFloorSortingOrder = -10;
// The gap leaves each layer ten orders of its own: layer 2 draws at 20 and layer 3 at 30, while
// the floor at -10 stays below layer 0.
constexpr int kSortingOrdersPerLayer = 10;
constexpr float kDropBelowCenter = 0.5852f;  // Leaves room for the HUD above the board.

// The neighbours that would make a line of three, or a square, with the cell in between.
constexpr GridPosition kLines[][2] = {{{2, 0}, {1, 0}}, {{1, 0}, {-1, 0}}, {{-1, 0}, {-2, 0}},
                                      {{0, 2}, {0, 1}}, {{0, 1}, {0, -1}}, {{0, -1}, {0, -2}}};
constexpr GridPosition kSquares[][3] = {
    {{1, 0}, {1, 1}, {0, 1}}, {{0, 1}, {-1, 1}, {-1, 0}}, {{-1, 0}, {-1, -1}, {0, -1}}, {{0, -1}, {1, -1}, {1, 0}}};

// Gives the kinds that must not go to `at`. With the same kind at (5,4) and (3,4), the line {1,0},
// {-1,0} around (4,4) is alike, so that kind is in the set. The cell itself is not looked at.
std::set<EliminateItemType> KindsThatWouldMatch(const GridTable& grids, GridPosition at) {
  const auto kindAt = [&](GridPosition offset) {
    const EliminateGrid* cell = grids.At(at + offset);
    // Holes, places off the board and cells without a match piece all read as None, so shapes may
    // reach over the edge.
    return cell && cell->GetMatchItem() ? cell->GetMatchItem()->GetItemType() : None;
  };
  std::set<EliminateItemType> kinds;
  const auto addWhenAlike = [&](std::span<const GridPosition> shape) {
    const EliminateItemType kind = kindAt(shape.front());
    const bool isAlike = std::all_of(shape.begin(), shape.end(), [&](auto offset) { return kindAt(offset) == kind; });
    // Without the check for None, a shape of nothing but holes would count as alike.
    if (isAlike && kind != None) kinds.insert(kind);
  };
  for (const auto& line : kLines) addWhenAlike(line);
  for (const auto& square : kSquares) addWhenAlike(square);
  return kinds;
}

// One bit for each place of the 3x3 block around (h, w) that has a cell, row by row from (h-1,
// w-1); bit 4 is the place itself. If (1,1) is the only cell, the mask for (0,0) is 1 << 8 = 256,
// and for (1,1) it is 1 << 4 = 16.
int NeighborMask(const GridTable& grids, int h, int w) {
  int mask = 0;
  for (int bit = 0; bit < 9; ++bit) {
    if (grids.At(h + bit / 3 - 1, w + bit % 3 - 1)) mask |= 1 << bit;
  }
  return mask;
}

std::string CellName(int h, int w) { return fmt::format("grid_{0}_{1}", h, w); }

Node* Grouped(Node* node, int sortingOrder) {
  node->AddComponent<SortingGroup>()->sortingOrder = sortingOrder;
  return node;
}

}  // namespace

// The order matters. The manager and the sizes are used by all the steps below, and InitialRoots
// makes the overlays to which the cells report their tracks and belts.
void EliminatePage::InitialPage(const EliminatePageData& pageData, EliminateManager* owner, int index) {
  manager = owner;
  pageIndex = index;
  gridWidth = pageData.width;
  gridHeight = pageData.height;
  pageMoveDirection = pageData.moveDirection;
  connectToPrePage = pageData.connectToPrePage == 1;
  InitialPageTarget(pageData.targets);

  InitialRoots(pageData.grids);
  InitialGrids(pageData.grids, pageData.randomItem);
  InitialItemControllers(pageData.itemControllers);
  // Linkers and wafer biscuits are added to the paths by InitialItemController, so they can be
  // merged only after all controllers are done.
  paths_->MergeLinkerPath();
  paths_->MergeWaferBiscuitsPath();
  areas_->RefreshJam();
  InitialGridDyeItem();
  // Comes after the controllers, whose parts may still replace pieces in the cells, so that the
  // letters link to the frosting that is left standing.
  IntializeLetterListeners();
  InitialWind(pageData.wind, pageData.grids);
  InitialBackground(NewRootAtCells("background", backgroundShow));
}

void EliminatePage::InitialRoots(const std::vector<EliminateGridData>& gridsData) {
  backgroundShow = Grouped(NewSceneObject("backgroundShow", GetNode()), kFloorSortingOrder);
  gridsRoot = NewSceneObject("grids", GetNode());
  for (int layer = 0; layer < kLayerCount; ++layer) {
    gridLayerRoots[layer] =
        Grouped(NewSceneObject(fmt::format("layer_{}", layer), gridsRoot), layer * kSortingOrdersPerLayer);
  }

  // The bounds come from the cells that exist, not from the page size, so a page with empty
  // margins is still centred on its cells. With cells in rows 2 to 6 the sum is 8, and half of it
  // is the middle row 4.
  GridPosition lowest{gridHeight, gridWidth}, highest;
  for (const EliminateGridData& cell : gridsData) {
    lowest = {std::min(lowest.h, cell.hIndex), std::min(lowest.w, cell.wIndex)};
    highest = {std::max(highest.h, cell.hIndex), std::max(highest.w, cell.wIndex)};
  }
  gridsRoot->SetLocalPosition(CellOffset(lowest + highest) * -0.5f - Vec3(0, kDropBelowCenter, 0));

  areas_ = std::make_unique<AreaOverlays>(*this);
  gridDyeRoot = NewSceneObject("gridDyeRoot", backgroundShow);
  paths_ = std::make_unique<PathOverlays>(*this);
  areas_->InitialJamRoot();
  // NewRootAtCells copies the position of gridsRoot just once, so gridsRoot must have its final
  // place within the page by now.
  jigsawRoot = NewRootAtCells("jigsawRoot", backgroundShow);
  fishRoot = NewSceneObject("fishRoot", gridsRoot);
}

Node* EliminatePage::NewRootAtCells(std::string name, Node* parent) const {
  Node* root = NewSceneObject(std::move(name), parent);
  root->SetPosition(gridsRoot->Position());
  return root;
}

// For scenery that the page can't do without: a missing template throws here, while a missing
// piece in TakeItemFor is only logged.
Node* EliminatePage::NewInstance(std::string_view name, Node* parent) const {
  Node* instance = manager->GetInstance(name, false);
  if (!instance) Assets::ThrowMissing("template", name);
  instance->SetParent(parent);
  return instance;
}

// Makes a new node on each call and keeps no record of it, so a caller that needs the node again
// must hold on to it.
Node* EliminatePage::GetGridRootInLayer(EliminateLayer layer, int h, int w) {
  Node* root = NewSceneObject(CellName(h, w), gridLayerRoots.at(size_t(layer)));
  root->SetPosition(GetGridPosition(h, w));
  return root;
}

EliminateItem* EliminatePage::TakeItemFor(EliminateItemType type, std::optional<GridPosition> place,
                                          EliminateItemType countedAs) {
  if (countedAs == None) countedAs = type;
  const auto assetName = EliminateConstant::GetItemAssetName(type, manager->IsBabyItemType(type));
  Node* node = manager->GetItemInstance(assetName, countedAs);
  // Fails in two ways: there is no instance at all, or there is one without an EliminateItem
  // component. Both go on to the warning below.
  if (EliminateItem* item = node ? node->GetComponent<EliminateItem>() : nullptr) return item;

  const std::string missing = fmt::format("type=<color=orange>{}</color> assetName={}", ItemTypeName(type), assetName);
  if (place) {
    Log::Warning("grid[{},{}] {}", place->h, place->w, missing);
  } else {
    Log::Warning("{}", missing);
  }
  // The piece was asked for under `countedAs`, so the count is lowered under that kind too, which
  // may differ from `type`. Otherwise the page would count a piece that never came.
  MinusItemCount(countedAs);
  if (node) manager->ReleaseInstance(node, true);
  return nullptr;
}

// Borrows an instance just to read its component and hands it back. The traits are returned by
// value, and a kind without a template or component gives default ones.
EliminateItemTraits EliminatePage::TraitsOf(EliminateItemType type) const {
  Node* sample = manager->GetInstance(EliminateConstant::GetItemAssetName(type, manager->IsBabyItemType(type)), true);
  if (!sample) return {};
  const EliminateItemTraits* traits = sample->GetComponent<EliminateItem>();
  manager->ReleaseInstance(sample, true);
  return traits ? *traits : EliminateItemTraits{};
}

void EliminatePage::InitialGrids(const std::vector<EliminateGridData>& gridsData,
                                 const EliminateRandomItemData& randomItem) {
  // All cells are made and entered in the table before any of them is filled, because InitialGrid,
  // InitialPortal and InitialClapBoards are handed the table and may look up other cells in it.
  for (const EliminateGridData& record : gridsData) {
    Node* node = NewSceneObject(CellName(record.hIndex, record.wIndex), gridLayerRoots[size_t(EliminateLayer::Middle)]);
    node->layer = LayerMask::Named(EliminateConstant::LAYER_GRID);
    node->SetLocalPosition(CellOffset({record.hIndex, record.wIndex}));
    node->AddComponent<BoxCollider>()->size = Vec2(EliminateConstant::GRID_COLLIDER_SIZE);
    EliminateGrid* cell = node->AddComponent<EliminateGrid>();
    grids.Set(record.hIndex, record.wIndex, cell);
    cell->PreInitialize(this, record);
  }
  const auto cellOf = [this](const EliminateGridData& record) { return grids.At(record.hIndex, record.wIndex); };
  for (const EliminateGridData& record : gridsData) cellOf(record)->InitialGrid(record, grids);
  for (const EliminateGridData& record : gridsData) cellOf(record)->InitialPortal(record.portal, grids);
  // The trains were queued by AddOneWholeTrainPath while the cells placed their pieces, so this
  // must follow the loop over InitialGrid.
  CreateTrainPathListeners();
  paths_->MergeTrianPath();
  paths_->MergeConveyerBeltPath();
  for (const EliminateGridData& record : gridsData) cellOf(record)->InitialClapBoards(record.clapBoards, grids);
  // Last, so that the random kinds are chosen against all fixed pieces and the train listeners.
  FillRandomItems(gridsData, randomItem);
}

// Each piece is placed at once, so that the later ones avoid matching with it.
void EliminatePage::FillRandomItems(const std::vector<EliminateGridData>& gridsData,
                                    const EliminateRandomItemData& randomItem) {
  for (const EliminateGridData& record : gridsData) {
    const GridPosition at{record.hIndex, record.wIndex};
    for (const EliminateItemData& item : record.items) {
      if (item.itemType != Random) continue;
      // The set holds kinds to avoid. If None comes back, the cell is left as it is.
      const EliminateItemType kind = randomItem.GetRandomType(KindsThatWouldMatch(grids, at));
      if (kind != None) grids.At(at)->ReplaceItem(TakeItem(kind, at), true, true, true);
    }
  }
}

// All jigsaw records feed one EliminateJigsaw, while each other record makes a controller of its
// own. Records of kind None are passed over.
void EliminatePage::InitialItemControllers(const std::vector<EliminateItemData>& itemControllers) {
  for (const EliminateItemData& record : itemControllers) {
    if (record.itemType == Jigsaw) {
      InitialJigsawGroup(record);
    } else if (record.itemType != None) {
      InitialItemController(record);
    }
  }
  if (!jigsaw) return;
  // Sorting and merging need all the groups, so they wait until the last record is read.
  jigsaw->SortGroups();
  jigsaw->MergePieceShow();
}

void EliminatePage::InitialJigsawGroup(const EliminateItemData& record) {
  // Made at the first jigsaw record, so `jigsaw` stays null on a page without one and later
  // records join the same object.
  if (!jigsaw) {
    jigsaw = NewInstance(EliminateConstant::JIGSAW, jigsawRoot)->Require<EliminateJigsaw>();
    jigsaw->Initialize(manager, this, jigsawRoot);
  }
  jigsaw->InitializeOneJigsaw(record, grids);
}

// The parts are placed before the controller is set up, since a controller left without any part
// goes back to the pool and must not enter a cell, a path or the collectors.
void EliminatePage::InitialItemController(const EliminateItemData& record) {
  EliminateItem* controller = TakeItem(record.itemType, {record.gridH, record.gridW});
  if (!controller) return;
  Listeners listeners;
  for (const EliminateItemData& part : record.itemListeners) {
    EliminateItem* listener = PutItem(grids.Require(part.gridH, part.gridW), part.itemType, controller);
    if (listener) listeners.push_back(listener);
  }
  // Two parts that were given one slot leave only the later one standing.
  std::erase_if(listeners, [](const EliminateItem* listener) { return !listener || !listener->IsActive(); });
  // From here on the list has at least one part, which the calls to front() below rely on.
  if (listeners.empty()) return manager->ReleaseItemInstance(controller->GetNode(), nullptr, record.itemType);

  controller->InitialItem(&grids.Require(record.gridH, record.gridW));
  controller->SetSortingOrder(record.gridH, record.gridW);
  // The list is not moved into the call, because it is read again for the fall check below.
  controller->SetItemListeners(listeners, record.controllerType);
  switch (record.itemType) {
    case Linker: paths_->AddOneWholeLinkerPath(*controller); break;
    case Icecream: controller->SetIcereamTypes(record.typeState); break;
    case Slots: controller->SetSlotRates(record.slotRates); break;
    case WaferBiscuits: paths_->AddOneWholeWaferBiscuitsPath(*controller); break;
    case Bulb: controller->SetBulbTypes(record.typeState); break;
    default: break;
  }
  AddCollector(*controller, record);
  // The first part answers for the whole block: if it can fall, the controller gets a
  // ControllerMove that starts from that part.
  if (listeners.front()->enableFall) {
    auto block = std::make_shared<ControllerMove>();
    block->Initialize(listeners.front());
    controller->SetControllerMove(std::move(block));
  }
}

EliminateItem* EliminatePage::PutItem(EliminateGrid& cell, EliminateItemType type, EliminateItem* controller) {
  return PlaceItem(cell, TakeItem(type, cell.Place()), controller, true);
}

EliminateItem* EliminatePage::PlaceItem(EliminateGrid& cell, EliminateItem* item, EliminateItem* controller,
                                        bool shouldResetTrans) {
  // Returns before the cell is touched, so when no piece could be had, what stood there stays.
  if (!item) return nullptr;
  EliminateItem* standing = cell.GetItemInLayer(item->layer);
  // The controller may itself stand in this slot. Pooling it would give away the very piece that
  // the new part is about to be tied to.
  if (standing && standing != controller) standing->ReturnToPool();
  cell.ReplaceItem(item, true, shouldResetTrans, true);
  item->SetItemController(controller);
  return item;
}

void EliminatePage::AddCollector(EliminateItem& item, const EliminateItemData& record) {
  // Most callers needn't check first: a record without a kind to collect changes nothing. A second
  // collector for the same cell takes the place of the first in the map.
  if (record.collectData.collectType == None) return;
  item.SetCollector(record, grids);
  collectors.at(record.gridH).at(record.gridW) = &item;
}

void EliminatePage::AddOneLetter(EliminateItem* letter, EliminateItemType letterType) {
  // The two lists run in step: entry i of one belongs to entry i of the other, so they must grow
  // and be emptied together.
  letterList.push_back(letter);
  letterTypeList.push_back(letterType);
}

// A letter lies under frosting, and that frosting is its listeners.
void EliminatePage::IntializeLetterListeners() {
  if (letterList.empty()) return;
  // Both frosting kinds are looked for in the layer of UnderGrass1. The lookup borrows an
  // instance, so it is done once for all letters.
  const EliminateLayer frostingLayer = TraitsOf(UnderGrass1).layer;
  const std::vector<Ref<EliminateItem>> letters = std::exchange(letterList, {});
  const std::vector<EliminateItemType> shapes = std::exchange(letterTypeList, {});
  for (size_t i = 0; i < letters.size(); ++i) {
    EliminateItem* letter = letters[i];
    const EliminateItemType shape = shapes.at(i);
    const GridPosition topLeft = letter->parentGrid->Place(), size = LetterSize(shape);
    Listeners listeners;
    for (int j = 0; j < size.h * size.w; ++j) {
      // Walks the letter's area row by row from its top left cell; h falls on the way down. For a
      // size of 3 high and 2 wide at (5,2), j = 5 gives row 5 - 5/2 = 3 and column 2 + 5%2 = 3,
      // the last cell.
      const EliminateGrid* cell = grids.At(topLeft.h - j / size.w, topLeft.w + j % size.w);
      EliminateItem* frosting = cell ? cell->GetItemInLayer(frostingLayer) : nullptr;
      // A letter may be covered in part: holes and uncovered cells just add no listener.
      if (!frosting || !IsOneOf(frosting->itemType, {UnderGrass1, UnderGrass2})) continue;
      frosting->SetItemController(letter);
      listeners.push_back(frosting);
    }
    if (listeners.empty()) {
      Log::Warning("<color=red>冰下果冻小熊[{0},{1}]没有覆盖的冰块！</color>", topLeft.h, topLeft.w);
    } else {
      letter->SetItemListeners(std::move(listeners), shape);
    }
  }
}

void EliminatePage::AddOneFish(EliminateItem* fishBowlItem) {
  const EliminateGrid& cell = *fishBowlItem->parentGrid;
  EliminateFish* fish = NewInstance(EliminateConstant::ITEM_FISH, fishRoot)->Require<EliminateFish>();
  // The bowl must already stand in a cell, as the fish takes its start position and column from
  // there.
  fish->Initialize(cell.Position(), fishRoot, cell.wIndex);
  fishBowlItem->SetFish(fish);
}

void EliminatePage::AddOneWholeTrainPath(EliminateItem* train, EliminateGrid* trainGrid) {
  // Only queued here. The listeners take the place of pieces along the track, and cells further on
  // may not have been filled yet.
  trainItemList.push_back(train);
  paths_->AddTrack(*trainGrid, train->pathGrids);
}

void EliminatePage::CreateTrainPathListeners() {
  for (const Ref<EliminateItem>& train : std::exchange(trainItemList, {})) {
    Listeners listeners;
    for (EliminateGrid* cell : train->pathGrids) {
      EliminateItem* standing = cell->GetMatchItem();
      // A track may lead through a cell in which a train still stands.
      if (standing && !standing->pathGrids.empty()) continue;
      if (standing) standing->ForceDestroy(-1, -1);
      EliminateItem* listener = PlaceItem(*cell, TakeItemFor(TrainPathListener, std::nullopt, None), train, false);
      if (listener) listeners.push_back(listener);
    }
    train->JustSetItemListeners(std::move(listeners));
  }
}

void EliminatePage::AddOneWholeConveyerBeltPath(EliminateGrid* conveyerBeltGrid, EliminateConveyerBelt* conveyerBelt,
                                                const EliminateItemData& itemData) {
  paths_->AddBelt(conveyerBeltGrid->Place(), itemData);
  conveyerBelt->Initialize(manager, itemData, grids, paths_->BeltRoot());
  conveyerBeltList.push_back(conveyerBelt);
}

void EliminatePage::InitialGridDyeItem() {
  for (const EliminateGrid* cell : grids) {
    if (!cell->EnableDye()) continue;
    Node* marker = NewInstance(EliminateConstant::GRID_DYE, gridDyeRoot);
    marker->SetPosition(cell->Position());
    // Gives each cell its own order, with lower rows in front and, within a row, the higher column
    // in front. The frontmost cell of row 2 gets -kMaxGridWidth - 1, just behind the rearmost of
    // row 1 at -kMaxGridWidth.
    marker->Require<SpriteRenderer>("show")->sortingOrder = cell->wIndex - kMaxGridWidth * cell->hIndex;
  }
}

void EliminatePage::InitialWind(const EliminateWindData& windData, const std::vector<EliminateGridData>& gridsData) {
  // The root is made even when the page has no wind; only `wind` stays null then.
  windShowRoot = NewRootAtCells("windRoot", GetNode());
  if (!windData.existWind) return;
  wind = GetNode()->AddComponent<EliminateWind>();
  wind->InitialWind(windData, gridsData, grids, manager, windShowRoot);
}

void EliminatePage::InitialBackground(Node* backgroundRoot) {
  // Covers the largest possible board rather than just the page's cells, since a hole beside a
  // cell may need a tile as well. The sum of row and column gives the chequered pattern: (2,3) is
  // odd, (2,4) even.
  for (int h = 0; h < kMaxGridHeight; ++h) {
    for (int w = 0; w < kMaxGridWidth; ++w) {
      const int neighbors = NeighborMask(grids, h, w);
      if (!EliminateGridBackground::IsNeeded(neighbors)) continue;
      NewOneGridBackground(backgroundRoot, h, w)->ShowPieces(neighbors, (h + w) % 2 == 1);
    }
  }
  pageGridBackgroundGO = NewInstance(EliminateConstant::BACKGROUND_PAGE_GRIDS, backgroundShow);
  pageGridBackgroundGO->SetActive(false);
}

EliminateGridBackground* EliminatePage::NewOneGridBackground(Node* backgroundRoot, int h, int w) {
  Node* node = NewInstance(EliminateConstant::GRID_BACKGROUND, backgroundRoot);
  node->name = CellName(h, w);
  // A local offset is enough, because the background root was put on cell (0, 0) by
  // NewRootAtCells.
  node->SetLocalPosition(CellOffset({h, w}));
  EliminateGridBackground* tile = node->Require<EliminateGridBackground>();
  tile->InitialGridBackground();
  // A tile at a hole has no cell to belong to and is reached through gridsBackground alone.
  if (EliminateGrid* cell = grids.At(h, w)) cell->SetGridBackground(tile);
  gridsBackground[h][w] = tile;
  return tile;
}

}  // namespace EliminateModule
