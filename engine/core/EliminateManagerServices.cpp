// Targets, flights and board elements: mostly the way from whoever asks to whoever does the work.
#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateMove.h"
#include "engine/core/EliminateResource.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/presentation/EliminateMiniGame.h"
#include "engine/presentation/EliminateTutoral.h"
#include "engine/reactions/EliminateReact.h"
#include "engine/rules/EliminateRule.h"
#include "platform/ui/Image.h"

namespace EliminateModule {

// Targets.

bool EliminateManager::IsTarget(EliminateItemType itemType) const {
  // A type for which IsProp holds counts as a target in two ways: through an entry of its own, or
  // through the general Prop entry that stands for every such type. Without a gaming UI nothing is
  // a target.
  return gamingUI &&
         (gamingUI->IsTarget(itemType) || (IsProp(itemType) && gamingUI->IsTarget(EliminateItemType::Prop)));
}

int EliminateManager::TargetCount(EliminateItemType itemType) const {
  // Jigsaw colours are counted by the page and not by the UI, and the colour itself is not passed
  // on, so each of them gets the same number of pieces left. Zero can mean that nothing is left,
  // or that there is no page or UI to ask.
  if (IsJigsawColor(itemType)) return currentPage ? currentPage->GetJigsawLeftCount() : 0;
  return gamingUI ? gamingUI->TargetCount(itemType, false) : 0;
}

std::optional<EliminateManager::TargetInfo> EliminateManager::GetTargetInfo(EliminateItemType targetType) const {
  TargetInfo info;
  // The UI fills position, scale and angle in place and reports whether it could. On failure the
  // half-filled struct is dropped, so a caller that gets a value can use all three fields.
  if (!gamingUI || !gamingUI->GetTargetInfo(targetType, info.position, info.scale, info.angle)) return std::nullopt;
  return info;
}

void EliminateManager::FreshTarget(EliminateItemType targetType, int count, bool isPreFrush) {
  if (gamingUI) gamingUI->FreshTarget(targetType, count, isPreFrush);
  // An early refresh, with isPreFrush set, stops at the UI. The page hears only of the final one,
  // so a caller that sends both does not have the page count the same items twice.
  if (currentPage && !isPreFrush) currentPage->FreshTarget(targetType, count);
  // A specific prop is booked a second time under Prop with the same count, which mirrors the two
  // ways IsTarget accepts it. The recursion is one step deep and relies on IsProp being false for
  // Prop itself.
  if (IsProp(targetType)) FreshTarget(EliminateItemType::Prop, count, isPreFrush);
}

const Node* EliminateManager::GetTargetInstance(EliminateItemType targetType,
                                                const std::function<void(const Node*)>& OnComplete) {
  const Node* icon = resources->GetResource("", EliminateConstant::TargetPath(targetType, IsBabyItemType(targetType)));
  // The callback is raised before the return, with the same pointer that the caller then gets.
  // Code in it must not count on the caller having stored the result yet.
  Raise(OnComplete, icon);
  return icon;
}

const Sprite* EliminateManager::GetItemIcon(EliminateItemType itemType) {
  const Node* icon = GetTargetInstance(itemType);
  return icon ? icon->Require<Image>("show")->sprite : nullptr;
}

void EliminateManager::ItemGenerateTarget(EliminateItem* generateItem, EliminateItemType targetTpye, int count) {
  // The count goes down even when the type is no target. StepIdle tests for a win, a loss or a
  // finished page only while this is exactly zero, so an item that arrived without being
  // subtracted would hold the level open.
  waitToGenerateCount -= count;
  if (IsTarget(targetTpye)) reactions->ItemGenerateTarget(generateItem, targetTpye);
}

// Flights.

EliminateMove* EliminateManager::GetMover() const { return mover; }

void EliminateManager::BesierMove(Node* go, const BezierFlight& flight, FlightProgress OnComplete) {
  StartRoutine(mover->BezierMove(go, flight, std::move(OnComplete)));
}

void EliminateManager::SegmentMove(Node* go, SegmentFlight flight, FlightProgress OnComplete) {
  StartRoutine(mover->SegmentMove(go, std::move(flight), std::move(OnComplete)));
}

// The mover's wind-up flights take a progress callback, so ProgressOf adapts the plain completion
// callback. PopFly does the same, while StepAddFly hands its completion callback over as it is.
void EliminateManager::ShakeFly(Node* go, const WindUpFlight& flight, FlightDone OnComplete) {
  StartRoutine(mover->ShakeFly(go, flight, ProgressOf(std::move(OnComplete))));
}

void EliminateManager::PopFly(Node* go, const WindUpFlight& flight, FlightDone OnComplete) {
  StartRoutine(mover->PopFly(go, flight, ProgressOf(std::move(OnComplete))));
}

void EliminateManager::StepAddFly(Node* go, FlightDone OnComplete, Vec3 start, Vec3 corner, Vec3 end, float timeCost,
                                  float delay) {
  StartRoutine(mover->StepAddFly(go, std::move(OnComplete), start, corner, end, timeCost, delay));
}

RoutineHandle EliminateManager::MissleFly(const EliminateGrid* missleGrid, Vec3 targetPosition, Node* go, float delay,
                                          FlightProgress OnComplete) {
  // The handle comes straight from the mover and is not passed to StartRoutine here, unlike the
  // one in RotateFly.
  return mover->MissleFly(missleGrid, targetPosition, go, delay, std::move(OnComplete));
}

void EliminateManager::InteractionToPropFly(Vec2 startP, Vec2 cornerP, Vec2 endP, Node* flyGO, float delay,
                                            FlightProgress OnComplete) {
  mover->InteractionToPropFly(startP, cornerP, endP, flyGO, delay, std::move(OnComplete));
}

RoutineHandle EliminateManager::RotateFly(Node* go, float startRadiunAngle, Vec3 end, float speed, float delay,
                                          FlightProgress OnComplete) {
  return StartRoutine(mover->RotateFly(go, startRadiunAngle, end, speed, delay, std::move(OnComplete)));
}

void EliminateManager::PropToBonusFly(Vec2 startP, Node* flyGO, float delay, FlightProgress OnComplete) {
  const Vec2 counter = GetBonusUIPosition();
  // The corner takes its x from the counter and its y from the start. From (100, 300) to a counter
  // at (500, 40) it lies at (500, 300), so the path heads sideways first and then towards the
  // counter's height.
  InteractionToPropFly(startP, {counter.x, startP.y}, counter, flyGO, delay, std::move(OnComplete));
}

FallInfor EliminateManager::CountAndGetFallInfor() {
  // GetCurrentGrids returns null exactly when there is no page, so the test on currentPage also
  // covers the dereference.
  return currentPage ? mover->FloodSetWeight(*GetCurrentGrids()) : FallInfor{};
}

void EliminateManager::TryExitMove(EliminateGrid* grid) {
  if (mover) mover->TryExitMove(grid);
}

Vec3 EliminateManager::GetScreenCornerPosition(EliminateSceneCorner corner) const {
  // A zero vector stands for "no UI" and cannot be told from a real corner at the origin.
  // GetGridPosition answers the same way when there is no page.
  return gamingUI ? gamingUI->GetCornerPosition(corner) : Vec3{};
}

Vec3 EliminateManager::GetGridPosition(int h, int w) const {
  return currentPage ? currentPage->GetGridPosition(h, w) : Vec3{};
}

const BoardMap<Ref<EliminateItem>>* EliminateManager::GetCollectors() const {
  // The pointer leads into the current page, so it should be fetched again after a page change and
  // not kept.
  return currentPage ? &currentPage->GetCollectors() : nullptr;
}

// Board elements.

void EliminateManager::OnOneItemDestroy(EliminateItem* destroyedItem) {
  if (!reactions || !destroyedItem) return;
  // Read now, as what it leaves behind may be the same object out of the pool.
  EliminateGrid* grid = destroyedItem->parentGrid;
  const EliminateItemType type = destroyedItem->GetItemType();
  const bool wasCover = destroyedItem->layer > EliminateLayer::Middle;

  // The item's ID is cleared from the prop strategy before anything new is generated, while the
  // pointer still stands for the destroyed item.
  if (const GridTable* grids = GetCurrentGrids())
    DynamicStrategyGeneratePropInfor::ClearDestroyedItemID(destroyedItem, *grids);
  reactions->GenerateItemController(destroyedItem);
  reactions->GenerateItemsOnDestroy(destroyedItem, currentLevelData->generateDatas);
  destroyedTypes.insert(type);
  // From here on only the values saved at the top are used. The grid is released after generation,
  // and the fall check follows so that it sees both what was left behind and what moved out.
  TryExitMove(grid);
  CheckFall();
  // Only an item from above the Middle layer asks for a new search for reactions, since its
  // removal can change what the cell beneath is able to do.
  if (wasCover) CheckGridsReactions();
}

// Ends one round of an item that stays in play. Unlike OnOneItemDestroy, it records no destroyed
// type, frees no grid and starts no fall check.
void EliminateManager::LoopItemDestroyOneRound(EliminateItem* destroyedItem, float delay) {
  StartRoutine(EndLoopRound(destroyedItem, delay));
}

Routine EliminateManager::EndLoopRound(Ref<EliminateItem> destroyedItem, float delay) {
  const int useCount = destroyedItem->UseCount();
  if (delay > 0) co_await WaitSeconds(delay);
  // The wait may outlast the item's present use. If the count was 3 before the wait and is 4 after
  // it, the object now serves another purpose, and the round is dropped without touching it.
  if (!destroyedItem || destroyedItem->UseCount() != useCount) co_return;
  destroyedItem->AnimationDone();
  reactions->GenerateItemsOnDestroy(destroyedItem, currentLevelData->generateDatas);
}

void EliminateManager::OnItemControllerDestroy(EliminateItem* item, EliminateItemType targetType,
                                               EliminateItemType subType, EliminateFlyType flyType, int lifeCount) {
  reactions->OnItemControllerDestroy(item, targetType, subType, flyType, lifeCount);
}

void EliminateManager::OnBubbleChangeItem(EliminateItem* item) {
  // An item without a grid, or a grid with nothing to dye, skips the dyeing, but the search for
  // reactions is still requested.
  if (EliminateItem* dyed = item->parentGrid ? item->parentGrid->DyeItem() : nullptr) GridDye(dyed);
  CheckGridsReactions();
}

// Where a reaction comes back as a routine, the manager starts it. The other forwarders in this
// group are plain calls that are made on the spot.
void EliminateManager::UFOReaction(EliminateItem* item) { StartRoutine(reactions->UFOReaction(item)); }
void EliminateManager::WaterBalloonReaction(EliminateItem* item) { reactions->WaterBalloonReaction(item); }
void EliminateManager::GridDye(EliminateItem* item) { reactions->GridDye(item); }
void EliminateManager::GenerateIce(EliminateGrid* generatorGrid, float delay) {
  StartRoutine(reactions->GenerateIce(generatorGrid, delay));
}
void EliminateManager::GenerateJam(EliminateGrid* generatorGrid, float delay) {
  StartRoutine(reactions->GenerateJam(generatorGrid, delay));
}
void EliminateManager::GenerateBears(EliminateGrid* generatorGrid) { reactions->GenerateBears(generatorGrid); }
void EliminateManager::CookieBoxGenerateCookies(EliminateGrid* generatorGrid) {
  reactions->CookieBoxGenerateCookies(generatorGrid);
}
void EliminateManager::MagicBottleGenerateDrops(EliminateItem* item) { reactions->MagicBottleGenerateDrops(item); }
void EliminateManager::RefreshJamShow() { currentPage->RefreshJamShow(); }
void EliminateManager::GenerateBubbleTargetFly(EliminateItem* bubbleItem) {
  reactions->GenerateBubbleTargetFly(bubbleItem, bubbleItem->Position());
}
void EliminateManager::FishAlarm(EliminateItem* fishBowl, EliminateFish* fish, bool isCollect) {
  reactions->FishAlarm(fishBowl, fish, isCollect);
}
void EliminateManager::CollectRocketLaunch(EliminateItem* rocketItem) {
  StartRoutine(reactions->CollectRocketLaunch(rocketItem));
}
void EliminateManager::LetterFly(EliminateItem* letter) { reactions->LetterFly(letter); }
void EliminateManager::CollectOneJigsawPiece(EliminateItem* jigsawItem) {
  currentPage->CollectOneJigsawPiece(jigsawItem);
}

void EliminateManager::SlotGenerateItems(std::span<const EliminateItemType> itemTypes,
                                         std::span<const Vec3> slotPositions) {
  reactions->SlotGenerateItems(itemTypes, slotPositions);
}

void EliminateManager::GrassPackReaction(std::vector<Ref<EliminateGrid>> grassGrids, bool isHorizon) {
  // The grid list is taken by value and moved into the routine, which can go on after this call
  // has returned and so must not refer to the caller's vector.
  StartRoutine(reactions->UnpackGrass(std::move(grassGrids), isHorizon));
}

void EliminateManager::MiniGameGenerateAndFly(EliminateItemType itemType, Vec3 position,
                                              std::vector<Ref<EliminateGrid>> itemGrids, float delay) {
  if (miniGame) miniGame->GenerateAndFly(itemType, position, std::move(itemGrids), delay);
}

EliminateGrid* EliminateManager::FindMostDestroyGrid(int& priority, EliminateItemType missleType) {
  // Reset first, so that a null result for want of rules comes with priority 0 and not with
  // whatever the caller's variable held.
  priority = 0;
  return rules ? rules->FindMostDestroyGrid(priority, missleType) : nullptr;
}

int EliminateManager::CountOneGridPriority(EliminateGrid* grid, EliminateItemType missleType) {
  return rules ? rules->CountOneGridPriority(grid, missleType) : 0;
}

bool EliminateManager::IsMiniGameItemType(EliminateItemType itemType) {
  return EliminateRule::IsMiniGameItemType(itemType);
}

EliminateManager::Reactions EliminateManager::RehearsalMatchSynthetic(const BoardMap<int>&,
                                                                      std::span<EliminateGrid* const>, bool) {
  return {};
}

void EliminateManager::AddSyntheticCount(EliminateItemType itemType, int count) {
  syntheticCounter.AddSyntheticCount(itemType, count);
  // The strategy's count drops by one per call, whatever count says: a call with 3 adds 3 to the
  // synthetic counter but takes a single prop off here.
  dynamicStrategyGeneratePropInfor.ChangePropCount(itemType, -1);
}

// Props that are given.

void EliminateManager::VideoPropToGrid(std::span<const PrePropType> videoPropTypes, Vec2 startScreenPosition) {
  constexpr int kLineDraws = 100;
  std::vector<EliminateItemType> props = PrePropTypesToItemTypes(videoPropTypes, kLineDraws);
  if (!rules || !reactions) return;
  const std::vector<EliminateGrid*> grids = rules->GetCanGenerateGrids(int(props.size()));
  // The board may offer fewer free grids than there are props. With three props and two grids the
  // last prop is dropped, which keeps both lists paired by index.
  props.resize(grids.size());
  if (!grids.empty()) reactions->VideoPropToGrid(grids, props, startScreenPosition);
}

void EliminateManager::TryOpenVideoPropChest(const EliminateGrid* syntheticGrid) {
  // The chest is offered only below the threshold: with a threshold of 5, a player with 5 moves
  // left gets no offer and one with 4 does. A level already won never offers it.
  if (!gamingUI || GetInteractionCountDown() >= openVideoPropChestInteractionCountDown || isWin) return;
  Raise(OpenVideoPropChest, baseCamera->WorldToScreen(syntheticGrid->Position()));
}

void EliminateManager::BasketPropToGrid(EliminateGrid* missleGrid, EliminateGrid* bombGrid,
                                        EliminateGrid* exchangeGrid) {
  using enum EliminateItemType;
  std::vector<EliminateGrid*> grids;
  std::vector<EliminateItemType> props;
  for (const auto& [grid, prop] : {std::pair(missleGrid, Missle), {bombGrid, Bomb}, {exchangeGrid, Exchange}}) {
    // A null grid drops its prop as well, so the lists stay in step. Without a bomb grid they hold
    // the missle and exchange grids beside Missle and Exchange.
    if (!grid) continue;
    grids.push_back(grid);
    props.push_back(prop);
  }
  StartRoutine(reactions->SetPreProps(std::move(grids), std::move(props), false));
}

// The tutorial.

bool EliminateManager::ShouldTutoral() const { return tutoral && tutoral->ShouldTutoral(); }

const BoardMap<bool>* EliminateManager::TutoralAllShowGrids() const {
  // The mask applies to the first page alone. On later pages the answer is null, just as when
  // there is no tutorial.
  return tutoral && currentPage && currentPage->PageIndex() == 0 ? tutoral->TutoralAllShowGrids() : nullptr;
}

const BoardMap<bool>* EliminateManager::TutoralMissleGrids() const {
  return tutoral ? tutoral->TutoralMissleGrids() : nullptr;
}

// A replayed level teaches nothing and charges for its props, so none of them is labelled free.
bool EliminateManager::TutoralExistUIProp(PropType propType) const {
  return tutoral && tutoral->enableTutoral && tutoral->ExistUIProp(propType);
}

void EliminateManager::TutoralInteractionDone() {
  if (tutoral) tutoral->TutoralInteractionDone();
}

// The shell.

void EliminateManager::SetWholeInteraction(bool enable) {
  if (gamingUI) gamingUI->EnableInteraction(enable);
  // Set even without a UI, because the frame loop reads this flag itself: while it is false, input
  // is not polled, hints are not searched for and resting moves are not reported.
  enableInteraction = enable;
}

std::string EliminateManager::GetLocalizationTextByID(int id) const {
  const std::string text = GetLocalizationTextEvent ? GetLocalizationTextEvent(id) : "";
  // With no handler, or no text for the ID, the number itself is shown: a missing entry 1203
  // appears as "1203" and not as a blank label.
  return text.empty() ? std::to_string(id) : text;
}

}  // namespace EliminateModule
