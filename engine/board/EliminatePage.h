#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/board/GridTable.h"
#include "engine/level/EliminatePageData.h"
#include "platform/scene/Component.h"

class Texture;

namespace EliminateModule {

class AreaOverlays;
class EliminateConveyerBelt;
class EliminateGridBackground;
class EliminateItem;
class EliminateJigsaw;
class EliminateManager;
class EliminateVirusShow;
class EliminateWind;
class PathOverlays;
struct EliminateItemTraits;
struct OneGridItems;

// One screen of a level: its cells and pieces, its own targets, and all that is drawn under and between the pieces.
class EliminatePage : public Component {
 public:
  using Listeners = std::vector<Ref<EliminateItem>>;
  using Collectors = BoardMap<Ref<EliminateItem>>;

  EliminatePage();
  ~EliminatePage() override;

  // Builds the whole page, which must be the manager's current one meanwhile.
  void InitialPage(const EliminatePageData& pageData, EliminateManager* owner, int index);
  static Node* NewSceneObject(std::string name, Node* parent) { return Node::Create(std::move(name), parent); }

  int PageIndex() const { return pageIndex; }
  EliminateManager* GetManager() const;
  const GridTable& GetGrids() const { return grids; }
  const Collectors& GetCollectors() const { return collectors; }
  Node* GetGrassShowRoot() const;
  // A page without a direction slides up.
  EliminateDirection PageMoveDirection();
  // In the world; also for holes and for places off the board.
  Vec3 GetGridPosition(int h, int w) const;
  Node* GetGridRootInLayer(EliminateLayer layer, int h, int w);

  // A piece from the manager's pool, counted as `countedAs` or else as itself. A kind without a template is logged,
  // with the place it was meant for, and gives null.
  EliminateItem* TakeItem(EliminateItemType type, GridPosition place,
                          EliminateItemType countedAs = EliminateItemType::None) {
    return TakeItemFor(type, place, countedAs);
  }
  // Puts a new piece into the cell as a part of `controller`, which may be null. What stood in its slot is pooled.
  EliminateItem* PutItem(EliminateGrid& cell, EliminateItemType type, EliminateItem* controller);
  // What the template of a kind says.
  EliminateItemTraits TraitsOf(EliminateItemType type) const;
  // An unpooled copy of one of the engine's templates.
  Node* NewInstance(std::string_view name, Node* parent) const;

  // Targets and counts.

  // Collecting passes a negative count.
  void FreshTarget(EliminateItemType itemType, int count);
  bool IsTarget(EliminateItemType itemType) const;
  // Once true, it stays true.
  bool IsPageTargetFinished();
  void AddItemCount(EliminateItemType itemType);
  void MinusItemCount(EliminateItemType itemType);
  int GetItemCount(EliminateItemType itemType) const;

  // Called by a cell while it places its pieces.

  void AddOneLetter(EliminateItem* letter, EliminateItemType letterType);
  // Does nothing unless the record names a kind to collect.
  void AddCollector(EliminateItem& item, const EliminateItemData& record);
  void AddOneFish(EliminateItem* fishBowlItem);
  void AddOneWholeTrainPath(EliminateItem* train, EliminateGrid* trainGrid);
  void AddOneWholeConveyerBeltPath(EliminateGrid* conveyerBeltGrid, EliminateConveyerBelt* conveyerBelt,
                                   const EliminateItemData& itemData);

  // Play.

  // Hands the loose pieces of the page before to this page's spawners, if the two are connected.
  void AddPrePageItems(const GridTable& prePageGrids);
  static OneGridItems GetOneGridItems(EliminateGrid* grid);
  void SpreadOneInteractionDoneBeforeReactionEvent();
  void SpreadOneInteractionDoneAfterReactionEvent();
  void SpreadOneInteractionDoneEvent(std::set<EliminateItemType>& destroyTypes);
  void SpreadOneInteractionReactionDoneEvent();
  // Steps every belt; false when there is none.
  bool Convey();
  // True on the frame in which the wind turns.
  bool WindWave();
  void OnGridDestroy(int h, int w) { OnGridDestroyedListener(h, w); }
  void AddOnGridDestroyListener(Handler<int, int> listener) { OnGridDestroyedListener.Add(std::move(listener)); }
  void RemoveOnGridDestroyListener(const Handler<int, int>& listener) { OnGridDestroyedListener.Remove(listener); }
  void CollectOneJigsawPiece(EliminateItem* jigsawItem);
  bool ExistJigsawToCollect() const;
  int GetJigsawLeftCount() const;
  void StopRoutines();

  // Overlays.

  void RefreshGrassShow();
  void RefreshVirusShow();
  void RefreshPlasticineShow();
  void RefreshJamShow();
  // One corner tile of the virus or the plasticine, made when it is first asked for.
  EliminateVirusShow* CreateVirusShow(int h, int w);
  EliminateVirusShow* CreatePlasticineShow(int h, int w);
  // Given the cell that was just spread to, or null. Each ends in a refresh.
  void PlayVirusSpreadAnimation(EliminateGrid* virusGrid);
  void PlayPlasticineSpreadAnimation(EliminateGrid* plasticineGrid);
  void SetCollectorDecal();
  void TrainPathShrink(EliminateGrid* grid);
  void RemoveLinkerPath(EliminateItem* linker, const Listeners& linkerListeners);
  void DestroyOneWholeWaferBiscuits(EliminateItem* waferBiscuits, EliminateItem* destroyListener);

  // The cells' backgrounds.

  void SetGridBackground(std::shared_ptr<Texture> pageGridTexture, float xScale, float yScale);
  void HideBackgroundStaticPieces();
  void ShowBackgroundStaticPieces();
  void ShowPageGridBackground(bool show);

  Ref<EliminateManager> manager;
  int pageIndex = 0;
  int gridWidth = 0, gridHeight = 0;
  GridTable grids;
  std::vector<EliminateTargetData> pageTargets;
  EliminateDirection pageMoveDirection = EliminateDirection::None;
  bool connectToPrePage = false;
  Collectors collectors;  // By the cell of each one's controller.
  Ref<EliminateWind> wind;
  Ref<EliminateJigsaw> jigsaw;  // Only on a page that has one.
  std::vector<Ref<EliminateConveyerBelt>> conveyerBeltList;
  BoardMap<Ref<EliminateGridBackground>> gridsBackground;

  Ref<Node> gridsRoot;       // Its position centres the board.
  Ref<Node> backgroundShow;  // Holds all that lies on the floor.
  std::array<Ref<Node>, kLayerCount> gridLayerRoots;
  Ref<Node> windShowRoot, jigsawRoot, fishRoot, gridDyeRoot, pageGridBackgroundGO;

  // A new node under `parent` that lies on cell (0, 0).
  Node* NewRootAtCells(std::string name, Node* parent) const;

 protected:
  void OnDestroy() override;

 private:
  void InitialRoots(const std::vector<EliminateGridData>& gridsData);
  void InitialPageTarget(const std::vector<EliminateTargetData>& targets);
  void InitialGrids(const std::vector<EliminateGridData>& gridsData, const EliminateRandomItemData& randomItem);
  void InitialItemControllers(const std::vector<EliminateItemData>& itemControllers);
  void InitialItemController(const EliminateItemData& record);
  void InitialJigsawGroup(const EliminateItemData& record);
  void CreateTrainPathListeners();
  // As `TakeItem`; a piece for no place in particular is logged by its kind and name alone.
  EliminateItem* TakeItemFor(EliminateItemType type, std::optional<GridPosition> place, EliminateItemType countedAs);
  EliminateItem* PlaceItem(EliminateGrid& cell, EliminateItem* item, EliminateItem* controller, bool shouldResetTrans);
  void FillRandomItems(const std::vector<EliminateGridData>& gridsData, const EliminateRandomItemData& randomItem);
  void InitialGridDyeItem();
  void IntializeLetterListeners();
  void InitialWind(const EliminateWindData& windData, const std::vector<EliminateGridData>& gridsData);
  void InitialBackground(Node* backgroundRoot);
  EliminateGridBackground* NewOneGridBackground(Node* backgroundRoot, int h, int w);
  void SetBackgroundStaticPiecesShown(bool shown);

  std::map<EliminateItemType, int> itemsCounts;
  bool isPageTargetFinished = false;
  Event<int, int> OnGridDestroyedListener;
  std::unique_ptr<AreaOverlays> areas_;
  std::unique_ptr<PathOverlays> paths_;
  // Met while the cells place their pieces, and given their listeners afterwards.
  std::vector<Ref<EliminateItem>> letterList;
  std::vector<EliminateItemType> letterTypeList;
  std::vector<Ref<EliminateItem>> trainItemList;
};

}  // namespace EliminateModule
