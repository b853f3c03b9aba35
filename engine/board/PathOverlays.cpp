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
constexpr float kFallLockAfterWave = 0.3f;

}  // namespace

PathOverlays::PathOverlays(EliminatePage& page)
    : page_(page),
      trackRoot_(page.NewRootAtCells("trainPathRoot", page.GetNode())),
      waferRoot_(page.NewRootAtCells("waferBiscuitsPathRoot", page.GetNode())),
      beltRoot_(page.NewRootAtCells("conveyerBeltRoot", page.gridsRoot)),
      trackQuad_(page, EliminateConstant::TRAIN_PATH_MERGE),
      linkerQuad_(page, EliminateConstant::LINKER_PATH_MERGE),
      wafersPicture_{{page, EliminateConstant::WAFER_BISCUITS_MERGE}},
      brokenWafersPicture_{{page, EliminateConstant::WAFER_BISCUITS_DESTROY_MERGE}} {
  trackRoot_->AddComponent<SortingGroup>()->sortingOrder = kTrackSortingOrder;
}

PathOverlays::Outline PathOverlays::OutlineOf(const EliminateItem& controller, std::string_view tileTemplate,
                                              Node* root) const {
  Outline outline{{}, {page_, tileTemplate, root}};
  for (const EliminateGrid* cell : controller.listenerGrids) outline.area.Set(cell->Place(), true);
  return outline;
}

Node* PathOverlays::MiddleLayerRoot() const { return page_.gridLayerRoots[size_t(EliminateLayer::Middle)]; }

void PathOverlays::AddTrack(const EliminateGrid& trainCell, const std::vector<Ref<EliminateGrid>>& path) {
  Track track{{{}, {page_, EliminateConstant::TRAIN_PATH, trackRoot_}}};
  track.area.Set(trainCell.Place(), true);
  for (const EliminateGrid* cell : path) track.area.Set(cell->Place(), true);

  Node* animation = page_.NewInstance(EliminateConstant::TRAIN_PATH_SHRINK_ANIMATION, trackRoot_);
  track.shrinkAnimation = animation->Require<EliminateLiquidAnimation>();
  track.shrinkAnimation->Initialize();

  track.end = path.front()->Place();
  track.endMarker = page_.NewInstance(EliminateConstant::TRAIN_FLOAT, trackRoot_);
  track.endMarker->SetPosition(path.front()->Position());
  tracks_.push_back(std::move(track));
}

void PathOverlays::DrawTracks() {
  if (tracks_.empty()) return;
  for (Track& track : tracks_) track.tiles.ShowPath<EliminateTrainPath>(track.area, /*isFilled=*/false);
  CaptureTiles(page_, trackTexture_);
  for (Track& track : tracks_) track.tiles.Hide();
  trackQuad_.Show(trackRoot_, trackTexture_);
}

void PathOverlays::ShrinkTrack(const EliminateGrid& cell) {
  for (Track& track : tracks_) {
    if (!track.area.Has(cell.hIndex, cell.wIndex)) continue;
    track.shrinkAnimation->GetNode()->SetActive(true);
    track.shrinkAnimation->PlayAnimation(cell.Position(), track.area.NeighborhoodState(cell.Place()), std::nullopt, {});
    track.area.Set(cell.Place(), false);
    if (track.end == cell.Place()) track.endMarker->Destroy();
  }
  DrawTracks();
}

void PathOverlays::AddLinker(const EliminateItem& linker) {
  linkers_.emplace(linker.ObjectId(), OutlineOf(linker, EliminateConstant::LINKER_PATH_SHOW, trackRoot_));
}

void PathOverlays::DrawLinkers() {
  if (linkers_.empty()) return linkerQuad_.Hide();
  for (auto& [id, linker] : linkers_) linker.tiles.ShowPath<EliminateTrainPath>(linker.area, /*isFilled=*/false);
  CaptureTiles(page_, linkerTexture_);
  for (auto& [id, linker] : linkers_) linker.tiles.Hide();
  linkerQuad_.Show(MiddleLayerRoot(), linkerTexture_);
}

void PathOverlays::RemoveLinker(const EliminateItem& linker, const std::vector<Ref<EliminateItem>>& listeners) {
  auto removed = linkers_.extract(linker.ObjectId());
  if (!removed) return;
  for (const EliminateItem* listener : listeners) {
    if (listener) page_.GetManager()->ShowBaseParticle(EliminateConstant::PARTICLE_LINK_PATH, listener->Position());
  }
  removed.mapped().tiles.Destroy();
  DrawLinkers();
}

void PathOverlays::AddWafer(const EliminateItem& wafer) {
  wafers_.emplace(wafer.ObjectId(), OutlineOf(wafer, EliminateConstant::WAFER_BISCUITS_PART_SHOW, waferRoot_));
}

void PathOverlays::DrawWafers() {
  if (!wafers_.empty() && !waferDecal_) BuildWaferDecal();
  DrawWaferPicture(wafers_, wafersPicture_);
}

// The decal is one large picture, cut once to the shapes of all the page's wafers.
void PathOverlays::BuildWaferDecal() {
  std::vector<CornerTiles> masks;
  for (const auto& [id, wafer] : wafers_) {
    masks.emplace_back(page_, EliminateConstant::WAFER_BISCUITS_DECAL_MASK, waferRoot_);
    masks.back().ShowPath<EliminateTrainPath>(wafer.area, /*isFilled=*/true);
  }
  TexturePtr shapes, picture;
  CaptureTiles(page_, shapes);
  for (CornerTiles& mask : masks) mask.Destroy();

  waferDecal_ = page_.NewInstance(EliminateConstant::WAFER_BISCUITS_DECAL, waferRoot_);
  waferDecal_->SetPosition(Vec3(0));
  CaptureTiles(page_, picture);

  Renderer* cut = waferDecal_->Require<Renderer>("mask");
  cut->OwnMaterial().SetTexture("_MainTex", picture);
  cut->OwnMaterial().SetTexture("_MaskTex", shapes);
  cut->sortingOrder = kWaferDecalSortingOrder;
  cut->GetNode()->SetLocalScale(page_.GetManager()->ScreenScale());
  cut->GetNode()->SetActive(true);
  waferDecal_->Require("decal")->SetActive(false);
  waferDecal_->SetActive(false);
}

void PathOverlays::DrawWaferPicture(Outlines& wafers, WaferPicture& picture) {
  if (wafers.empty()) return picture.quad.Hide();
  for (auto& [id, wafer] : wafers) wafer.tiles.ShowPath<EliminateTrainPath>(wafer.area, /*isFilled=*/true);
  CaptureTiles(page_, picture.pureTexture);
  waferDecal_->SetActive(true);
  CaptureTiles(page_, picture.texture);
  waferDecal_->SetActive(false);
  for (auto& [id, wafer] : wafers) wafer.tiles.Hide();
  picture.quad.Show(MiddleLayerRoot(), picture.texture).SetTexture("_MaskTex", picture.pureTexture);
}

void PathOverlays::BreakWafer(const EliminateItem& wafer, GridPosition origin) {
  auto broken = wafers_.extract(wafer.ObjectId());
  if (!broken) return;
  brokenWafers_.insert(std::move(broken));
  DrawWafers();

  std::vector<Crumb> crumbs;
  for (EliminateGrid* cell : wafer.listenerGrids) {
    Node* mask = page_.NewInstance(EliminateConstant::WAFER_BISCUITS_DESTROY_ITEM_MASK, waferRoot_);
    mask->SetPosition(cell->Position());
    const float delay = kWaveSecondsPerCell * Length(Vec2(cell->wIndex - origin.w, cell->hIndex - origin.h));
    cell->FallLockCountDown(delay + kFallLockAfterWave);
    crumbs.push_back({mask, delay});
  }
  DrawWaferPicture(brokenWafers_, brokenWafersPicture_);
  page_.StartRoutine(WaferDestroyRoutine(wafer.ObjectId(), std::move(crumbs)));
}

Routine PathOverlays::WaferDestroyRoutine(Object::Id wafer, std::vector<Crumb> crumbs) {
  for (float time = 0; !crumbs.empty(); time += Time::Delta()) {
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
  brokenWafers_.at(wafer).tiles.Destroy();
  brokenWafers_.erase(wafer);
  DrawWaferPicture(brokenWafers_, brokenWafersPicture_);
}

void PathOverlays::AddBelt(GridPosition head, const EliminateItemData& record) {
  Outline belt{{}, {page_, EliminateConstant::CONVEYER_BELT_SHOW, beltRoot_}};
  belt.area.Set(head, true);
  for (size_t i = 0; i < record.pathH.size(); ++i) belt.area.Set({record.pathH[i], record.pathW.at(i)}, true);
  belts_.push_back(std::move(belt));
}

void PathOverlays::DrawBelts() {
  if (belts_.empty()) return;
  for (Outline& belt : belts_) belt.tiles.ShowPath<EliminateConveyerBeltShow>(belt.area, /*isFilled=*/false);
  TexturePtr texture;
  CaptureTiles(page_, texture);
  for (Outline& belt : belts_) belt.tiles.Destroy();
  belts_.clear();
  MergedQuad(page_, EliminateConstant::CONVEYER_BELT_MERGE_SHOW).Show(beltRoot_, texture);
}

}  // namespace EliminateModule
