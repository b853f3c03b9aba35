/*
 * Turns sets of cells into flat pictures: each piece keeps an area and its tiles, and a merge
 * shows the tiles of one kind together, captures them into a texture, puts them away and shows the
 * texture on one quad. Adding a piece only records it, so it is not seen until the matching merge
 * is called. Shrinking, removing or breaking a piece merges again by itself. A broken wafer moves
 * to a second set of outlines, where a routine wipes it away cell by cell.
 */
#include "engine/board/PathOverlays.h"

#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/presentation/AreaTiles.h"
#include "engine/presentation/EliminateLiquidAnimation.h"
#include "engine/presentation/EliminateSoundType.h"

namespace EliminateModule {
namespace {

constexpr int kTrackSortingOrder = 35;  // Over the floors and under the pieces.
constexpr int kWaferDecalSortingOrder = 100;
constexpr float kWaveSecondsPerCell = 0.1f;
// Comes on top of the wave's delay: a cell three places from the origin is reached after 0.3 s and
// stays locked for 0.6 s.
constexpr float kFallLockAfterWave = 0.3f;

}  // namespace

// The page's `gridsRoot` has to be set before this runs, as the belt root is made under it. The
// other roots hang from the page's own node.
PathOverlays::PathOverlays(EliminatePage& page)
    : page_(page),
      trainPathRoot(page.NewRootAtCells("trainPathRoot", page.GetNode())),
      linkerPathRoot(page.NewRootAtCells("linkerPathRoot", page.GetNode())),
      waferBiscuitsPathRoot(page.NewRootAtCells("waferBiscuitsPathRoot", page.GetNode())),
      conveyerBeltRoot(page.NewRootAtCells("conveyerBeltRoot", page.gridsRoot)),
      trainPathMergeGO(page, EliminateConstant::TRAIN_PATH_MERGE),
      linkerPathMergeGO(page, EliminateConstant::LINKER_PATH_MERGE),
      waferBiscuitsPathMergeGO(page, EliminateConstant::WAFER_BISCUITS_MERGE),
      waferBiscuitsDestroyMergeGO(page, EliminateConstant::WAFER_BISCUITS_DESTROY_MERGE),
      conveyerBeltPathMergeGO(page, EliminateConstant::CONVEYER_BELT_MERGE_SHOW) {
  trainPathRoot->AddComponent<SortingGroup>()->sortingOrder = kTrackSortingOrder;
}

// The area is a copy of the controller's listener cells at this moment. The controller's own cell
// is in it only if it is one of them.
PathOverlays::Outline PathOverlays::OutlineOf(const EliminateItem& controller, std::string_view tileTemplate,
                                              Node* root) const {
  Outline outline{{}, {page_, tileTemplate, root}};
  for (const EliminateGrid* cell : controller.listenerGrids) outline.area.Set(cell->Place(), true);
  return outline;
}

Node* PathOverlays::MiddleLayerRoot() const { return page_.gridLayerRoots[size_t(EliminateLayer::Middle)]; }

// `path` must not be empty: its first cell is taken as the end of the track, where the marker
// stands. The train's own cell is not expected in `path` and is added to the area apart.
void PathOverlays::AddTrack(const EliminateGrid& trainCell, const std::vector<Ref<EliminateGrid>>& path) {
  Track track{{{}, {page_, EliminateConstant::TRAIN_PATH, trainPathRoot}}};
  track.area.Set(trainCell.Place(), true);
  for (const EliminateGrid* cell : path) track.area.Set(cell->Place(), true);

  Node* animation = page_.NewInstance(EliminateConstant::TRAIN_PATH_SHRINK_ANIMATION, trainPathRoot);
  track.shrinkAnimation = animation->Require<EliminateLiquidAnimation>();
  track.shrinkAnimation->Initialize();

  track.end = path.front()->Place();
  track.endMarker = page_.NewInstance(EliminateConstant::TRAIN_FLOAT, trainPathRoot);
  track.endMarker->SetPosition(path.front()->Position());
  tracks_.push_back(std::move(track));
}

// Tracks stay in the list even when their area has emptied, so the picture is still taken anew
// after the last cell goes and does not keep showing it.
void PathOverlays::MergeTrianPath() {
  if (tracks_.empty()) return;
  for (Track& track : tracks_) track.tiles.ShowPath<EliminateTrainPath>(track.area, /*isFilled=*/false);
  CaptureTiles(page_, trainPathTexture);
  for (Track& track : tracks_) track.tiles.Hide();
  trainPathMergeGO.Show(trainPathRoot, trainPathTexture);
}

// Must run while the cell is still in the area, because a track without it is skipped. A cell that
// lies on two tracks plays the animation of both.
void PathOverlays::ShowPathShrinkAnimation(const EliminateGrid& cell) {
  for (Track& track : tracks_) {
    if (!track.area.Has(cell.hIndex, cell.wIndex)) continue;
    track.shrinkAnimation->GetNode()->SetActive(true);
    track.shrinkAnimation->PlayAnimation(cell.Position(), track.area.NeighborhoodState(cell.Place()), std::nullopt, {});
  }
}

void PathOverlays::ShrinkTrack(const EliminateGrid& cell) {
  ShowPathShrinkAnimation(cell);
  for (Track& track : tracks_) {
    if (!track.area.Has(cell.hIndex, cell.wIndex)) continue;
    // Only after the animation has been started, which looks the cell up in this area. A second
    // call for the same cell finds no track, so the end marker is destroyed just once.
    track.area.Set(cell.Place(), false);
    if (track.end == cell.Place()) track.endMarker->Destroy();
  }
  MergeTrianPath();
}

// Keyed by object id, by which `RemoveLinker` finds it again. Adding the same linker twice keeps
// the first outline.
void PathOverlays::AddOneWholeLinkerPath(const EliminateItem& linker) {
  INDEXtoLINKER_PATH.emplace(linker.ObjectId(), OutlineOf(linker, EliminateConstant::LINKER_PATH_SHOW, trainPathRoot));
}

void PathOverlays::MergeLinkerPath() {
  // Without this the quad would go on showing the last linker after its removal.
  if (INDEXtoLINKER_PATH.empty()) return linkerPathMergeGO.Hide();
  for (auto& [id, linker] : INDEXtoLINKER_PATH)
    linker.tiles.ShowPath<EliminateTrainPath>(linker.area, /*isFilled=*/false);
  CaptureTiles(page_, linkerPathTexture);
  for (auto& [id, linker] : INDEXtoLINKER_PATH) linker.tiles.Hide();
  linkerPathMergeGO.Show(MiddleLayerRoot(), linkerPathTexture);
}

void PathOverlays::RemoveLinker(const EliminateItem& linker, const std::vector<Ref<EliminateItem>>& listeners) {
  // Taken out of the map first, so that the merge below draws the others only. A repeated call for
  // the same linker finds nothing and ends here, before any particles.
  auto removed = INDEXtoLINKER_PATH.extract(linker.ObjectId());
  if (!removed) return;
  for (const EliminateItem* listener : listeners) {
    if (listener) page_.GetManager()->ShowBaseParticle(EliminateConstant::PARTICLE_LINK_PATH, listener->Position());
  }
  removed.mapped().tiles.Destroy();
  MergeLinkerPath();
}

void PathOverlays::AddOneWholeWaferBiscuitsPath(const EliminateItem& wafer) {
  INDEXtoWAFER_BISCUITS_PATH.emplace(
      wafer.ObjectId(), OutlineOf(wafer, EliminateConstant::WAFER_BISCUITS_PART_SHOW, waferBiscuitsPathRoot));
}

void PathOverlays::MergeWaferBiscuitsPath() {
  // The decal is cut once, on the first merge that has a wafer, and reused from then on. All
  // wafers have to be added before that, or a later one is missing from the mask.
  // `DrawWaferPicture` needs the decal for broken wafers too, so this merge comes before the first
  // `BreakWafer`.
  if (!INDEXtoWAFER_BISCUITS_PATH.empty() && !waferDecalGO) BuildWaferDecal();
  DrawWaferPicture(INDEXtoWAFER_BISCUITS_PATH, waferBiscuitsPathMergeGO, waferBiscuitsPathPureTexture,
                   waferBiscuitsPathTexture);
}

void PathOverlays::MergeWaferBiscuitDestroy() {
  DrawWaferPicture(INDEXtoWAFER_BISCUITS_DESTROY_PATH, waferBiscuitsDestroyMergeGO, waferBiscuitsDestroyPureTexture,
                   waferBiscuitsDestroyTexture);
}

// The decal is one large picture, cut once to the shapes of all the page's wafers.
void PathOverlays::BuildWaferDecal() {
  // The masks are extra tiles, apart from the wafers' own, and serve for a single capture.
  std::vector<CornerTiles> masks;
  for (const auto& [id, wafer] : INDEXtoWAFER_BISCUITS_PATH) {
    masks.emplace_back(page_, EliminateConstant::WAFER_BISCUITS_DECAL_MASK, waferBiscuitsPathRoot);
    masks.back().ShowPath<EliminateTrainPath>(wafer.area, /*isFilled=*/true);
  }
  CaptureTiles(page_, waferBiscuitsDecalMaskTexture);
  // Gone before the next capture, which is to hold the decal picture without them.
  for (CornerTiles& mask : masks) mask.Destroy();

  waferDecalGO = page_.NewInstance(EliminateConstant::WAFER_BISCUITS_DECAL, waferBiscuitsPathRoot);
  waferDecalGO->SetPosition(Vec3(0));
  CaptureTiles(page_, waferBiscuitsDecalTexture);

  Renderer* cut = waferDecalGO->Require<Renderer>("mask");
  cut->OwnMaterial().SetTexture("_MainTex", waferBiscuitsDecalTexture);
  cut->OwnMaterial().SetTexture("_MaskTex", waferBiscuitsDecalMaskTexture);
  cut->sortingOrder = kWaferDecalSortingOrder;
  cut->GetNode()->SetLocalScale(page_.GetManager()->ScreenScale());
  cut->GetNode()->SetActive(true);
  // The uncut picture has been captured and stays off. From here on, switching `waferDecalGO` on
  // shows only the cut one.
  waferDecalGO->Require("decal")->SetActive(false);
  waferDecalGO->SetActive(false);
}

// The first capture has the wafers alone, the second has the decal over the same tiles, so they
// are hidden only after both. The decal is cut to every wafer it was built from, including those
// of the other map, and the bare capture goes to the quad as the mask for the wafers of this map.
void PathOverlays::DrawWaferPicture(Outlines& wafers, MergedQuad& quad, TexturePtr& pureTexture, TexturePtr& texture) {
  if (wafers.empty()) return quad.Hide();
  for (auto& [id, wafer] : wafers) wafer.tiles.ShowPath<EliminateTrainPath>(wafer.area, /*isFilled=*/true);
  CaptureTiles(page_, pureTexture);
  waferDecalGO->SetActive(true);
  CaptureTiles(page_, texture);
  waferDecalGO->SetActive(false);
  for (auto& [id, wafer] : wafers) wafer.tiles.Hide();
  quad.Show(MiddleLayerRoot(), texture).SetTexture("_MaskTex", pureTexture);
}

void PathOverlays::BreakWafer(const EliminateItem& wafer, GridPosition origin) {
  auto broken = INDEXtoWAFER_BISCUITS_PATH.extract(wafer.ObjectId());
  if (!broken) return;
  // The outline moves over with its tiles, so nothing is rebuilt. It stays in this map until the
  // wave has passed the last cell.
  INDEXtoWAFER_BISCUITS_DESTROY_PATH.insert(std::move(broken));
  MergeWaferBiscuitsPath();

  std::vector<Crumb> crumbs;
  for (EliminateGrid* cell : wafer.listenerGrids) {
    Node* mask = page_.NewInstance(EliminateConstant::WAFER_BISCUITS_DESTROY_ITEM_MASK, waferBiscuitsPathRoot);
    mask->SetPosition(cell->Position());
    // Straight-line distance, so the wave spreads as a circle. A cell 3 columns and 4 rows from
    // the origin is 5 away: it goes after 0.5 s and may not fall for 0.8 s.
    const float delay = kWaveSecondsPerCell * Length(Vec2(cell->wIndex - origin.w, cell->hIndex - origin.h));
    cell->FallLockCountDown(delay + kFallLockAfterWave);
    crumbs.push_back({mask, delay});
  }
  MergeWaferBiscuitDestroy();
  // The routine outlives this call and perhaps the wafer, so it is given the id and owns the
  // crumbs.
  page_.StartRoutine(WaferDestroyRoutine(wafer.ObjectId(), std::move(crumbs)));
}

Routine PathOverlays::WaferDestroyRoutine(Object::Id wafer, std::vector<Crumb> crumbs) {
  for (float time = 0; !crumbs.empty(); time += Time::Delta()) {
    // From the back, so that erasing a crumb does not shift those still to be visited. Time starts
    // at 0, which clears a crumb at the origin in the first pass.
    for (size_t i = crumbs.size(); i-- > 0;) {
      if (crumbs[i].delay > time) continue;
      Node* mask = crumbs[i].mask;
      page_.GetManager()->PlaySound(EliminateSoundType::WaferBiscuitsBomb, mask->Position(), true, 0);
      page_.GetManager()->ShowBaseParticle(EliminateConstant::PARTICLE_WAFERBOMB, mask->Position());
      mask->SetActive(false);
      mask->Destroy();
      crumbs.erase(crumbs.begin() + std::ptrdiff_t(i));
    }
    co_await NextFrame();
  }
  // Reached one frame after the last crumb, or at once for a wafer without cells. Several waves
  // can run together, and each removes only its own outline before the rest are drawn again.
  INDEXtoWAFER_BISCUITS_DESTROY_PATH.at(wafer).tiles.Destroy();
  INDEXtoWAFER_BISCUITS_DESTROY_PATH.erase(wafer);
  MergeWaferBiscuitDestroy();
}

// `pathH` and `pathW` are read in parallel, and a shorter `pathW` throws before the belt is
// stored. Head (0,2) with rows {0,0} and columns {3,4} gives a belt of three cells.
void PathOverlays::AddBelt(GridPosition head, const EliminateItemData& record) {
  Outline belt{{}, {page_, EliminateConstant::CONVEYER_BELT_SHOW, conveyerBeltRoot}};
  belt.area.Set(head, true);
  for (size_t i = 0; i < record.pathH.size(); ++i) belt.area.Set({record.pathH[i], record.pathW.at(i)}, true);
  belts_.push_back(std::move(belt));
}

void PathOverlays::MergeConveyerBeltPath() {
  if (belts_.empty()) return;
  for (Outline& belt : belts_) belt.tiles.ShowPath<EliminateConveyerBeltShow>(belt.area, /*isFilled=*/false);
  CaptureTiles(page_, conveyerBeltPathTexture);
  // Destroyed and not just hidden, since the picture is final. All belts have to be added before:
  // the list is emptied, and another merge would draw only those added since.
  for (Outline& belt : belts_) belt.tiles.Destroy();
  belts_.clear();
  conveyerBeltPathMergeGO.Show(conveyerBeltRoot, conveyerBeltPathTexture);
}

}  // namespace EliminateModule
