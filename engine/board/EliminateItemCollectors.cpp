/*
 * Sets up pieces that cover several cells and plays out the hits they take. Set-up works from the
 * parent cell, puts helper pieces on the covered cells and derives the lives from the level
 * record; collectors and rockets first clear whatever stands in their way. A hit then takes a life
 * or, on the last one, starts the ending: a fold, a launch or the loss of a stripe's head. Folds
 * and shrinking stripes run over time, so flags and counters carry their state from hit to hit.
 */
#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/presentation/ElementAnimations.h"
#include "engine/presentation/EliminateSoundType.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"

// Collectors, collect rockets and candy stripes: pieces that fill their own cells when the page is built.
namespace EliminateModule {
namespace {

using enum EliminateItemType;
using Sound = EliminateSoundType;

// A collector's template is laid out for this many cells each way.
constexpr int kCollectorTemplateSize = 2;
constexpr float kStripeHalfStep = 0.3333f;

// How a part of a collector's frame follows a larger area, as shares of the added width and height.
struct FramePart {
  std::string_view path;
  Vec2 grows, moves;
};
// An area 3 cells high and 4 wide adds one cell of height and two of width to the template. The
// left line then grows one cell taller and moves half the added width, one cell, to the left.
constexpr FramePart kFrameParts[] = {{"blanket1", {1, 1}, {0, 0}},
                                     {"blanket2", {1, 0}, {0, -0.5f}},
                                     {"ant_line/line_left", {0, 1}, {-0.5f, 0}},
                                     {"ant_line/line_right", {0, 1}, {0.5f, 0}},
                                     {"ant_line/line_top", {1, 0}, {0, 0.5f}},
                                     {"ant_line/line_bottom", {1, 0}, {0, -0.5f}}};

bool IsStanding(const EliminateItem* item) { return item && !item->dying && item->IsActive(); }

}  // namespace

void EliminateItem::SetCollector(const EliminateItemData& collectData, const GridTable& grids) {
  if (collectData.itemType == Collector) SetNormalCollector(collectData.collectData, grids);
  if (IsCollectRocket(collectData.itemType)) SetCollectRocket(collectData, grids);
}

bool EliminateItem::CollectDestroy(bool isTarget) {
  if (dying) return false;
  if (itemType == Collector) return DestroyCollector(isTarget);
  return (itemType == CollectRocket || IsCollectRocket(itemType)) && DestroyCollectRocket(isTarget);
}

// Lives count down to zero, so a count of 3 starts at `lifeIndex` 2 and the third hit is the last.
// `collectCount` copies `lifeIndex` and so must be set after it.
void EliminateItem::StartCollecting(const EliminateCollectData& settings) {
  collectType = settings.collectType;
  totalLifeCount = settings.count;
  SetLifeIndex(settings.count - 1);
  collectCount = lifeIndex;
}

// The piece being set up may itself stand in this layer, so it is spared. A delay of -1 makes
// `ForceDestroy` remove the other piece at once, before a helper is put there.
void EliminateItem::ClearSlotOf(EliminateGrid& cell) {
  EliminateItem* standing = cell.GetItemInLayer(layer);
  if (standing && standing != this) standing->ForceDestroy(-1, -1);
}

void EliminateItem::SetNormalCollector(const EliminateCollectData& settings, const GridTable& grids) {
  StartCollecting(settings);
  const GridPosition topLeft = parentGrid->Place();
  for (int row = 0; row < settings.height; ++row) {
    for (int column = 0; column < settings.width; ++column) {
      EliminateGrid* cell = grids.At(topLeft.h - row, topLeft.w + column);
      if (cell) ClearSlotOf(*cell);
      // A missing cell gets a null entry, which `OwnPlaceHolders` skips later.
      collectorPlaceHolders.push_back(cell ? Page().PutItem(*cell, CollectorPlaceHoder, nullptr) : nullptr);
    }
  }
  // Rows run downwards from the top left cell, hence the negative height. An area 2 high and 3
  // wide has its centre half a row down and one column to the right.
  const Vec3 center = parentGrid->Position() + CellOffset({1 - settings.height, settings.width - 1}) * 0.5f;
  GetNode()->SetPosition(Vec3(Vec2(center), 0));
  showGO->Require<SpriteRenderer>("item")->sprite = Page().TraitsOf(collectType).GetMaxSprite();
  StretchCollectorFrame(settings.width, settings.height);
  Page().SetCollectorDecal();
  showGO->Require<EliminateCollectorFold>()->SetSpeed(settings.height);
}

void EliminateItem::StretchCollectorFrame(int width, int height) {
  const Vec2 added = CellOffset({height - kCollectorTemplateSize, width - kCollectorTemplateSize});
  for (const FramePart& part : kFrameParts) {
    SpriteRenderer* picture = showGO->Require<SpriteRenderer>(part.path);
    picture->size = picture->LocalBounds().Size() + added * part.grows;
    picture->GetNode()->SetLocalPosition(Vec2(picture->GetNode()->LocalPosition()) + added * part.moves);
  }
}

// The last hit is held back: the fold plays first, and `FinishFolding` then passes the hit to
// `StartItemDestroy`. Meanwhile `dying` makes `CollectDestroy` turn further hits away.
bool EliminateItem::DestroyCollector(bool isTarget) {
  if (lifeIndex > 0) {
    StartItemDestroy(isTarget, false, delayDestroyTime);
    PlaySound(Sound::CollectorCollectItem);
    return false;
  }
  SetFolding(true);
  showGO->Require<EliminateCollectorFold>()->StartFold(Handler<>(this, [this, isTarget] { FinishFolding(isTarget); }));
  ShowEffect(EliminateConstant::PARTICLE_COLL_PLATE);
  ShowEffect(EliminateConstant::GetParticleName(collectType, true, 0));
  return true;
}

// While it folds, the collector and its whole area count as busy.
void EliminateItem::SetFolding(bool isFolding) {
  dying = animating = isFolding;
  for (EliminateItem* placeHolder : OwnPlaceHolders()) placeHolder->dying = placeHolder->animating = isFolding;
}

std::vector<EliminateItem*> EliminateItem::OwnPlaceHolders() const {
  std::vector<EliminateItem*> own;
  for (EliminateItem* placeHolder : collectorPlaceHolders) {
    if (placeHolder && placeHolder->IsActive()) own.push_back(placeHolder);
  }
  return own;
}

void EliminateItem::FinishFolding(bool isTarget) {
  // `ForceDestroy` does nothing to a piece marked as dying, so the marks must come off before the
  // place holders are forced out.
  SetFolding(false);
  for (EliminateItem* placeHolder : OwnPlaceHolders()) placeHolder->ForceDestroy(-1, delayDestroyTime);
  StartItemDestroy(isTarget, false, delayDestroyTime);
}

void EliminateItem::SetCollectRocket(const EliminateItemData& record, const GridTable& grids) {
  // All twenty rockets share one template, with a child for each.
  itemType = record.itemType;
  collectRocketGO = showGO->Require(ItemTypeName(itemType));
  collectRocketGO->SetActive(true);
  lifeText = collectRocketGO->Require<Text>("rotate/anima/count");
  StartCollecting(record.collectData);

  const GridPosition tailStep = RocketTailStep(itemType);
  GetNode()->SetPosition(parentGrid->Position() + CellOffset(tailStep) * 0.5f);
  std::vector<Ref<EliminateItem>> listeners;
  // If the tail cell is missing, the rocket makes do with one listener.
  for (EliminateGrid* cell : {parentGrid.Get(), grids.At(parentGrid->Place() + tailStep)}) {
    if (!cell) continue;
    ClearSlotOf(*cell);
    listeners.push_back(Page().PutItem(*cell, CollectRocketListener, this));
  }
  JustSetItemListeners(std::move(listeners));
  PlayRocketShake(1);
}

void EliminateItem::PlayRocketShake(float normalizedTime) {
  Animator* shaker = collectRocketGO ? collectRocketGO->GetComponentInChildren<Animator>() : nullptr;
  if (shaker) shaker->Play("shake", normalizedTime);
}

bool EliminateItem::DestroyCollectRocket(bool isTarget) {
  if (lifeIndex > 0) {
    PlayRocketShake(0);
    PlaySound(Sound::CollectRocketCollect);
  } else {
    // Marked before the launch, so that a hit coming back from it is refused by `CollectDestroy`.
    dying = true;
    Manager().CollectRocketLaunch(this);
    PlaySound(Sound::CollectRocketLaunch);
  }
  StartItemDestroy(isTarget, false, delayDestroyTime);
  return dying;
}

void EliminateItem::SetCandyStripe(const EliminateItemData& candyStripeData, const GridTable& grids,
                                   EliminateItemType listenerType) {
  candyStripeDestroyCount = 0;
  candyStripeLength = candyStripeData.lifeCount;
  candyStripeAnimator = showGO->Require<Animator>("candy_stripe");
  candyStripeAnimator->Play(fmt::format("idle{0}", candyStripeLength + 1));
  const GridPosition step = StepToward(PointingDirection(candyStripeData.itemType));
  // The length leaves out the head, so a `lifeCount` of 3 puts down four listeners, the head's at
  // index 0.
  for (int i = 0; i <= candyStripeLength; ++i) {
    candyStripeListeners.push_back(Page().PutItem(grids.Require(parentGrid->Place() + step * i), listenerType, this));
  }
  UpdateCandyStripeListenerGrids();
}

void EliminateItem::UpdateCandyStripeListenerGrids() {
  listenerGrids.clear();
  for (const EliminateItem* listener : candyStripeListeners) {
    if (IsStanding(listener)) listenerGrids.push_back(listener->parentGrid);
  }
}

// Hits can arrive faster than the stripe shrinks. They add to the counter, and a routine that is
// already running works them off in its loop.
void EliminateItem::QueueStripeHit() {
  ++candyStripeDestroyCount;
  if (candyStripeRoutine.IsRunning()) return;
  candyStripeRoutine = StartRoutine(CandyStripeDestroying(IsHardStripeHead(itemType)));
}

void EliminateItem::RemoveStripeEnd() {
  // The length is also the index of the last listener left. `ForceDestroy` does not report stripe
  // listeners to their controller, so this removal does not count as a new hit.
  EliminateItem* end = candyStripeListeners.at(size_t(candyStripeLength));
  if (!IsStanding(end)) return;
  end->ForceDestroy(-1, -1);
  UpdateCandyStripeListenerGrids();
  --candyStripeLength;
}

// With a length of 3, three hits play `move4`, `move3` and `move2` and remove listeners 3, 2 and
// 1. The length is then 0, so the same run goes on to remove the head, and three hits clear four
// cells.
Routine EliminateItem::CandyStripeDestroying(bool isHard) {
  for (; candyStripeDestroyCount > 0 && candyStripeLength > 0; --candyStripeDestroyCount) {
    candyStripeAnimator->Play(fmt::format("move{0}", candyStripeLength + 1));
    ShowEffect(isHard ? EliminateConstant::PARTICLE_CANDYH : EliminateConstant::PARTICLE_CANDYS);
    PlaySound(isHard ? Sound::CandyStripeHard : Sound::CandyStripeSoft);
    co_await WaitSeconds(kStripeHalfStep);
    RemoveStripeEnd();
    co_await WaitSeconds(kStripeHalfStep);
  }
  if (candyStripeLength != 0) co_return;
  RemoveStripeEnd();
  dying = true;
  Manager().FreshTarget(isHard ? CandyStripeHard : CandyStripeSoft, -1, false);
  ShowEffect(isHard ? EliminateConstant::PARTICLE_CANDYH_HEAD : EliminateConstant::PARTICLE_CANDYS_HEAD);
  PlaySound(isHard ? Sound::CandyStripeHardHead : Sound::CandyStripeSoftHead);
  // This stops the routines of the piece, so it has to be the last step.
  DestroyItem(false);
}

}  // namespace EliminateModule
