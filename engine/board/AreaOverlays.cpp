/*
 * Draws virus, plasticine, grass, jam and the collector decal as whole areas rather than as
 * separate cells. The refresh methods collect the covered cells into a CellArea, set up a tile on
 * each corner that touches it, capture the tiles into a texture, hide them and show the texture on
 * one quad. SpreadingOverlay does this for virus and plasticine and adds an animation for newly
 * taken cells; AreaOverlays owns both and handles the rest itself. A capture takes whatever is
 * shown at that moment, so tiles must be set before it and hidden after it.
 */
#include "engine/board/AreaOverlays.h"

#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateConstant.h"
#include "engine/presentation/AreaTiles.h"
#include "engine/presentation/EliminateLiquidAnimation.h"
#include "engine/presentation/SmallComponents.h"

namespace EliminateModule {
namespace {

// In tileName, {0} is the row and {1} the column of the corner. The struct holds string views, so
// the texts behind them must outlive the overlay, as literals do.
constexpr SpreadingOverlay::Style kVirusStyle{.root = "virusRoot",
                                              .tileRoot = "virusPieceRoot",
                                              .tile = EliminateConstant::VIRUS_SHOW,
                                              .tileName = "virus_{0}_{1}",
                                              .quad = EliminateConstant::VIRUS_NERGE_SHOW,
                                              .spreadAnimation = EliminateConstant::VIRUS_SPREAD_ANIMATION,
                                              .covers = &EliminateGrid::ExistNotDestroyedVirus,
                                              .hasBubbles = true};
// Differs from the virus in its assets and test, and has no bubbles: it skips the second capture
// and the cover texture.
constexpr SpreadingOverlay::Style kPlasticineStyle{.root = "plasticineRoot",
                                                   .tileRoot = "plasticinePieceRoot",
                                                   .tile = EliminateConstant::PLASTICINE_SHOW,
                                                   .tileName = "plasticine_{0}_{1}",
                                                   .quad = EliminateConstant::PLASTICINE_MERGE_SHOW,
                                                   .spreadAnimation = EliminateConstant::PLASTICINE_SPREAD_ANIMATION,
                                                   .covers = &EliminateGrid::ExistNotDestroyedPlasticine,
                                                   .hasBubbles = false};
// Grass lies under the cell flash and the dye markers of the lower rows.
constexpr int kGrassSortingOrder = -50;

// Asks every cell of the page the same yes-or-no question, given as a member function, and returns
// the places that answer yes.
CellArea CellsWhere(const EliminatePage& page, bool (EliminateGrid::*holds)() const) {
  CellArea area;
  for (const EliminateGrid* cell : page.GetGrids()) area.Set(cell->Place(), (cell->*holds)());
  return area;
}

}  // namespace

SpreadingOverlay::SpreadingOverlay(EliminatePage& page, const Style& style, Node* rootParent)
    : page_(page),
      style_(style),
      root_(page.NewSceneObject(std::string(style.root), rootParent)),
      tiles_(page, style.tile, page.NewRootAtCells(std::string(style.tileRoot), page.GetNode()), style.tileName),
      quad_(page, style.quad) {}

void SpreadingOverlay::Refresh() {
  const CellArea area = CellsWhere(page_, style_.covers);
  // Stores the new area and compares the old one in a single step. CaptureBubbles reads drawn_, so
  // it has to be up to date before the drawing below. An empty area on the very first call equals
  // the initial drawn_ and returns early, when there is no quad to hide yet.
  if (std::exchange(drawn_, area) == area) return;
  if (area.IsEmpty()) return quad_.Hide();

  for (const CellArea::Corner& corner : area.CornersInsideFirst()) {
    EliminateVirusShow& tile = tiles_.At<EliminateVirusShow>(corner.at);
    tile.SetVirus(corner.AreaState());
    tile.GetNode()->SetActive(true);
  }
  // Must come before CaptureBubbles, which sets the same tiles to show bubbles instead of the
  // body.
  CaptureTiles(page_, mainTexture_);
  if (style_.hasBubbles) CaptureBubbles();
  tiles_.Hide();

  Material& material = quad_.Show(root_, mainTexture_);
  // The body texture serves twice, as the main texture set by Show and as the mask.
  material.SetTexture("_MaskTex", mainTexture_);
  if (style_.hasBubbles) material.SetTexture("_CoverTex", dustTexture_);
}

// Second pass over the tiles that Refresh has just captured: each is cleared and shows only its
// bubble. Refresh hides the tiles afterwards.
void SpreadingOverlay::CaptureBubbles() {
  for (const CellArea::Corner& corner : drawn_.Corners()) {
    EliminateVirusShow& tile = tiles_.At<EliminateVirusShow>(corner.at);
    tile.HideAll();
    tile.ShowBubble();
  }
  CaptureTiles(page_, dustTexture_);
}

EliminateVirusShow& SpreadingOverlay::CreateShow(GridPosition corner) { return tiles_.At<EliminateVirusShow>(corner); }

void SpreadingOverlay::PlaySpread(const EliminateGrid& cell) {
  // The animation is made on first use and kept, so each later spread plays on the same instance.
  if (!spreadAnimation_) {
    spreadAnimation_ = page_.NewInstance(style_.spreadAnimation, root_)->Require<EliminateLiquidAnimation>();
    spreadAnimation_->Initialize();
  }
  // The cell itself never counts in this state, so it makes no difference whether it is already
  // covered. If only its left neighbour is covered the state is 32; with the one above as well it
  // is 160.
  const int state = CellsWhere(page_, style_.covers).NeighborhoodState(cell.Place());
  // The cell's four corners have their tiles from now on; a virus tile draws its bubble here, once.
  EliminateLiquidAnimation::BubbleIndexes bubbleIndexes{};
  // i steps up a row and j steps right. For the cell at row 3, column 4 the corners are (3,4),
  // (3,5), (4,4) and (4,5).
  for (int i : {0, 1}) {
    for (int j : {0, 1}) {
      EliminateVirusShow& tile = CreateShow(cell.Place() + GridPosition{i, j});
      if (style_.hasBubbles) bubbleIndexes[size_t(i)][size_t(j)] = tile.RandomBubbleIndex();
    }
  }
  // Stays unset for a style without bubbles, so the animation can tell "no bubbles" from four
  // indexes that happen to be 0.
  std::optional<EliminateLiquidAnimation::BubbleIndexes> bubbles;
  if (style_.hasBubbles) bubbles = bubbleIndexes;
  spreadAnimation_->PlayAnimation(cell.Position(), state, bubbles, Handler<>(&page_, [this] { Refresh(); }));
}

AreaOverlays::AreaOverlays(EliminatePage& page)
    : page_(page),
      virus_(page, kVirusStyle, page.GetNode()),
      plasticine_(page, kPlasticineStyle, page.backgroundShow),
      grassRoot(page.NewRootAtCells("grassRoot", page.backgroundShow)),
      grassShows(page, EliminateConstant::GRASS_SHOW, page.NewRootAtCells("grassPieceRoot", page.GetNode()),
                 "grass_{0}_{1}"),
      grassMergeShowGO(page, EliminateConstant::GRASS_MERGE, kGrassSortingOrder),
      jamMergeGO(page, EliminateConstant::JAM_MERGE) {}

// The shared material outlives the page: it lets go of the decal, a screen-sized capture, unless a later page has
// put its own there.
AreaOverlays::~AreaOverlays() {
  // Null unless PaintCollectorDecal ran for this page, in which case there is nothing to release.
  if (!collectorMaterial_) return;
  TexturePtr* cover = collectorMaterial_->textures.Find(EliminateMaterialHook::kCover);
  if (cover && *cover == collectorDecal) *cover = nullptr;
}

// Keeps no record of the last area, so each call with grass on the board captures again.
void AreaOverlays::RefreshGrass() {
  const CellArea area = CellsWhere(page_, &EliminateGrid::ExistGrass);
  if (area.IsEmpty()) return;
  for (const CellArea::Corner& corner : area.CornersInsideFirst()) {
    grassShows.At<EliminateGrassShow>(corner.at).SetGrass(corner.AreaState());
  }
  CaptureTiles(page_, grassTexture);
  grassShows.Hide();
  grassMergeShowGO.Show(grassRoot, grassTexture);
}

// Has to run before RefreshJam meets any jam, since that dereferences jamPartGrids. Without jam,
// RefreshJam returns before it gets there.
void AreaOverlays::InitialJamRoot() {
  jamPartGrids.emplace(page_, EliminateConstant::JAM_PART_SHOW, page_.NewRootAtCells("jamPartRoot", page_.GetNode()));
}

void AreaOverlays::RefreshJam() {
  CellArea area;
  EliminateLayer jamLayer{};
  for (const EliminateGrid* cell : page_.GetGrids()) {
    for (const EliminateItem* item : cell->items) {
      // Dying jam no longer counts, so the cover shrinks as soon as a piece starts to die and goes
      // away with the last one.
      if (!item || item->itemType != EliminateItemType::Jam || item->dying) continue;
      area.Set(cell->Place(), true);
      // The last jam found decides the layer for the whole quad.
      jamLayer = item->layer;
    }
  }
  if (area.IsEmpty()) return jamMergeGO.Hide();
  jamPartGrids->ShowPath<EliminateTrainPath>(area, /*isFilled=*/true);
  CaptureTiles(page_, jamTexture);
  jamPartGrids->Hide();
  jamMergeGO.Show(page_.gridLayerRoots.at(size_t(jamLayer)), jamTexture);
}

// Works once per page, with the captured texture as the sign that it is done. The decal node is
// needed only for the capture and for reaching the shared material, which is remembered so that
// the destructor can clear it.
void AreaOverlays::PaintCollectorDecal() {
  if (collectorDecal) return;
  Node* decal = page_.NewInstance(EliminateConstant::COLLECTOR_DECAL, page_.gridsRoot);
  CaptureTiles(page_, collectorDecal);
  EliminateMaterialHook& hook = *decal->Require<EliminateMaterialHook>();
  hook.SetCollectBlanketMaterialCover(collectorDecal);
  collectorMaterial_ = hook.collectorBlanketMaterial;
  decal->SetActive(false);
  decal->Destroy();
}

}  // namespace EliminateModule
