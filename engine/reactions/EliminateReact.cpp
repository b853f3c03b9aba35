/*
 * Supplies the steps that the board's reactions share: numbering sweeps, ordering flying copies,
 * showing effects, taking pieces and clearing a slot. Almost all of it works through the manager
 * stored by `InitialReact`, which therefore has to run before anything but the counters and the
 * busy poll. Timed and count effects end in `ShowBaseParticle`, while `PlaceEffect` pairs with
 * `ReleaseEffect`.
 */
#include "engine/presentation/EliminateParticle.h"
#include "engine/reactions/ReactionSupport.h"

namespace EliminateModule {
namespace {

constexpr int kLastReactionIndex = 99999;
constexpr int kHighestFlyOrder = 18000, kLowestFlyOrder = 9000, kFlyOrderStep = 5;

}  // namespace

EliminateReact* EliminateReact::InitialReact(EliminateManager* manager) {
  manager_ = manager;
  return this;
}

// Each call consumes the flag and remembers it for the next one, so the answer depends on the
// polling rhythm and a second caller would swallow the end. Flags of true, true, false on
// successive polls answer false, false, true.
bool EliminateReact::IsReactingEnd() {
  const bool isReacting = std::exchange(isReactionForDynamicStrategy, false);
  return std::exchange(isReactionForDynamicStrategyLastState, isReacting) && !isReacting;
}

// Numbers start at 1, since the count is raised before it is returned. After 99999 comes 0, and
// from there numbers repeat.
int EliminateReact::ReactionCount() {
  reactionCount = reactionCount < kLastReactionIndex ? reactionCount + 1 : 0;
  return reactionCount;
}

// Each copy gets an order 5 below the one before. The initial 2000 lies under the lower bound, so
// the first call gives 18000, then 17995. The bound is tested before the step, so 9000 is still
// followed by 8995, and only then does it return to 18000.
int EliminateReact::GetFlySortingOrder() {
  flySortingOrder = flySortingOrder < kLowestFlyOrder ? kHighestFlyOrder : flySortingOrder - kFlyOrderStep;
  return flySortingOrder;
}

EliminateParticle* EliminateReact::ShowBaseParticle(std::string_view effectResName, Vec3 pos,
                                                    const EffectOptions& options) {
  Node* effect = effectResName.empty() ? nullptr : manager_->GetEffect(effectResName, false);
  if (!effect) return nullptr;
  auto* particle = effect->Require<EliminateParticle>();
  effect->SetPosition(pos);
  particle->SetRightNowOrDelay(options.rightNowPlay);
  particle->ShowAdditional(options.showAdditional);
  if (options.lifeIndex >= 0) particle->SetLife(options.lifeIndex);
  effect->SetActive(true);
  particle->SetManager(manager_);
  if (options.hook) particle->SetHook(options.hook);
  particle->SetDistance(options.distance, options.oppositeDistance);
  if (options.syntheticCount > 0 && options.syntheticType != EliminateItemType::None) {
    particle->SetPop(options.syntheticCount, options.syntheticType);
  }
  particle->PlayAnimation();
  return particle;
}

// The name is held by value because the routine outlives the call that started it, and a view
// could dangle by the end of the wait.
Routine EliminateReact::DelayShowBaseParticle(std::string effectResName, Vec3 pos, float delay) {
  co_await CountDown(delay);
  ShowBaseParticle(effectResName, pos);
}

void EliminateReact::ShowCountPop(EliminateItemType type, int count, Vec3 position) {
  if (!manager_->EnableSyntheticPop(type)) return;
  // A count of zero still shows the effect, but `SetPop` is then skipped.
  ShowBaseParticle(EliminateConstant::PARTICLE_MPPOP, position, {.syntheticCount = count, .syntheticType = type});
}

// For the effects that are returned to the pool by whoever showed them.
Node* EliminateReact::PlaceEffect(std::string_view name, Vec3 position) const {
  Node* effect = manager_->GetEffect(name, false);
  if (!effect) return nullptr;
  effect->SetPosition(position);
  effect->SetActive(true);
  return effect;
}

// Accepts null, so the result of `PlaceEffect` can be passed on unchecked.
void EliminateReact::ReleaseEffect(Node* effect) const {
  if (effect) manager_->ReleaseEffect(effect);
}

Routine EliminateReact::DelayShakeScreen(float delay, std::string shakeScreenName) {
  co_await CountDown(delay);
  manager_->ShakeScreen(shakeScreenName);
  co_await NextFrame();
}

const GridTable* EliminateReact::CurrentGrids() const { return manager_->GetCurrentGrids(); }

bool EliminateReact::IsLowEndDevice() const {
  return manager_->GetDevicePerformanceLevel() == DevicePerformanceLevel::Low;
}

// Never answers null: a kind without an instance throws, unlike `TakeFlyCopy`, whose callers must
// expect null.
EliminateItem* EliminateReact::TakeItem(EliminateItemType type) const {
  const auto name = EliminateConstant::GetItemAssetName(type, manager_->IsBabyItemType(type));
  Node* instance = manager_->GetItemInstance(name, type);
  if (!instance) throw std::runtime_error(fmt::format("There is no template for a piece of kind {}", int(type)));
  return instance->Require<EliminateItem>();
}

Node* EliminateReact::TakeFlyCopy(EliminateItemType type, EliminateItemType subType) const {
  const auto name = EliminateConstant::GetFlyItemName(type, subType, manager_->IsBabyItemType(type));
  return name.empty() ? nullptr : manager_->GetEffect(name, false);
}

void EliminateReact::ReportGridHit(GridPosition place) const {
  if (manager_->currentPage) manager_->currentPage->OnGridDestroy(place.h, place.w);
}

// A piece that was overwritten in its slot would stay on screen and in the page's counts for ever. One that is dying
// removes itself.
void EliminateReact::Displace(EliminateGrid* grid, EliminateLayer layer) {
  EliminateItem* item = HeldItem(grid->GetItemInLayer(layer)).Alive();
  if (!item) return;
  item->GenerateBubbleItem();
  item->Dying();
  grid->RemoveItem(item, true);
  // Comes last, as the steps before it still work on the piece.
  manager_->ReleaseItemInstance(item->GetNode(), item, item->itemType);
}

}  // namespace EliminateModule
