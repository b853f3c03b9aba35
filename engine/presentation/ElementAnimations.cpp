/*
 * Runs small frame-driven animations of board elements: swimming fish, a folding collector, and
 * bears, pandas and piggy banks that move now and then while idle. Each component keeps its own
 * countdown or progress and advances it in Update by the frame time. Callbacks given to the fish
 * and the collector are taken out before they are called, so they run once and may set up the next
 * one.
 */
#include "engine/presentation/ElementAnimations.h"

#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/presentation/EliminateSpine.h"

namespace EliminateModule {
namespace {

// A fish this near its goal does not swim.
constexpr float kShortestSwim = .1f;
constexpr float kWaveSeconds = 1.8f;
constexpr float kFirstClapDelay = 5, kClapInterval = 20;

}  // namespace

REGISTER_COMPONENT(EliminateFish);
REGISTER_COMPONENT(EliminateFishBowl);
REGISTER_COMPONENT(EliminateCollectorFold);
REGISTER_COMPONENT(EliminateDoughnutBear);
REGISTER_COMPONENT(EliminatePanda);
REGISTER_COMPONENT(EliminatePiggyBankAnimation);

void EliminateFish::Initialize(Vec3 position, Node* fishRoot, int column) {
  fishRoot_ = fishRoot;
  startPosition_ = destinationPosition = position;
  GetNode()->SetPosition(position);
  moving = false;
  wIndex = column;
}

void EliminateFish::AddPath(Vec3 pathPoint, int column) {
  // Starts from where the fish is now, not from its last goal, so a new point can redirect it in
  // mid-swim.
  startPosition_ = GetNode()->Position();
  destinationPosition = pathPoint;
  startToDestinationDistance = Distance(Vec2(startPosition_), Vec2(pathPoint));
  moving = startToDestinationDistance > kShortestSwim;
  if (moving) {
    direction = Normalized(Vec2(pathPoint - startPosition_));
    animator->SetClip(0, EliminateFish::animateMoveName, true);
    GetNode()->SetLocalScale(1);
  } else {
    // Settles at once without running the collect action, which stays pending until a swim ends in
    // Update.
    Arrive();
  }
  if (column != wIndex) {
    Vec3 scale = animator->GetNode()->LocalScale();
    // Only the sign of the scale changes: a higher column makes x negative, a lower one positive.
    // A move within the same column keeps the facing.
    scale.x = std::copysign(scale.x, column > wIndex ? -1.f : 1.f);
    animator->GetNode()->SetLocalScale(scale);
  }
  wIndex = column;
}

void EliminateFish::SetCollectFishAfterMoveAction(std::function<void(EliminateFish*)> action) {
  CollectFishAfterMoveAction = std::move(action);
}

void EliminateFish::Free() { GetNode()->SetParent(fishRoot_, Keep::World); }

void EliminateFish::Arrive() {
  GetNode()->SetPosition(destinationPosition);
  GetNode()->SetLocalScale(1);
  moving = false;
  animator->SetClip(0, EliminateFish::animateIdleName, true);
}

void EliminateFish::Update() {
  if (!moving) return;
  const Vec2 next = Vec2(GetNode()->Position()) + direction * speed * Time::Delta();
  // Progress is measured from the start, so a step that would reach or pass the goal is caught
  // however long the frame was, and Arrive then puts the fish exactly on it.
  if (Distance(Vec2(startPosition_), next) < startToDestinationDistance) return GetNode()->SetPosition(Vec3(next, 0));
  Arrive();
  if (const auto collect = std::exchange(CollectFishAfterMoveAction, nullptr)) collect(this);
}

void EliminateFishBowl::Initialize(int h, int w, Node* lead) {
  leadTransform = lead;
  // The original pose and sorting orders are recorded on the first call only. Later calls restore
  // them, so whatever an animation left behind does not become the new starting pose.
  if (!std::exchange(isInitialzed, true)) {
    for (const auto& node : animateFollowers) {
      followerOriginPositions.push_back(node->LocalPosition());
      followerOriginScales.push_back(node->LocalScale());
      followerOriginAngles.push_back(node->LocalRotation());
    }
    for (const auto& renderer : renderers) rendererOriginSortingOrders.push_back(renderer->sortingOrder);
  }
  for (size_t i = 0; i < animateFollowers.size(); ++i) {
    animateFollowers[i]->SetLocalPosition(followerOriginPositions.at(i));
    animateFollowers[i]->SetLocalScale(followerOriginScales.at(i));
    animateFollowers[i]->SetLocalRotation(followerOriginAngles.at(i));
  }
  for (size_t i = 0; i < renderers.size(); ++i) {
    // Raises every second cell in a checkerboard: cell (2, 3) gets 1 and (2, 4) gets 0, so direct
    // neighbours differ. Adding to the recorded order keeps repeated calls from piling up.
    renderers[i]->sortingOrder = rendererOriginSortingOrders.at(i) + (h + w) % 2;
  }
}

void EliminateCollectorFold::SetSpeed(int height) {
  // Height 2 keeps the end, and height 4 lowers it by one whole grid side. Each call lowers it
  // further, and it must come before StartFold, which derives the travel from this end.
  for (FoldItem& item : foldItems) item.positionEndY -= float(height - 2) * .5f * kGridSideSize;
}

void EliminateCollectorFold::StartFold(Action OnComplete) {
  // The pool gives a collector's display back with its template's values but not its rate, so a display that is
  // used again must fold from the start again.
  folding_ = true;
  rate_ = 1;
  for (const auto& node : hideGOs) node->SetActive(false);
  for (FoldItem& item : foldItems) {
    if (item.shouldScale) {
      const Vec2 size = item.go->Require<SpriteRenderer>()->LocalBounds().Size();
      item.scaleStartX = size.x;
      item.scaleStartY = size.y;
    }
    item.positionStartX = item.go->LocalPosition().x;
    item.positionStartY = item.go->LocalPosition().y;
    // The travel is stored as start minus end, so a rate of 1 gives the start and 0 the end. From
    // 2 to -2 it is 4, and a rate of .25 puts the item at -2 + 4 * .25 = -1.
    item.positionEndToStartY = item.positionStartY - item.positionEndY;
  }
  onComplete_ = std::move(OnComplete);
}

// The fold ends in the frame in which the rate runs out.
void EliminateCollectorFold::Update() {
  if (!folding_) return;
  if (rate_ > 0) {
    for (const FoldItem& item : foldItems) {
      if (item.shouldScale) item.go->Require<SpriteRenderer>()->size = Vec2(item.scaleStartX, item.scaleStartY * rate_);
      item.go->SetLocalPosition(Vec3(item.positionStartX, item.positionEndY + item.positionEndToStartY * rate_, 0));
    }
    // The rate falls from 1 to 0, so a fold takes 1 / speed seconds.
    rate_ -= Time::Delta() * speed;
  }
  if (rate_ > 0) return;
  folding_ = false;
  for (const FoldItem& item : foldItems) item.go->SetActive(false);
  // Runs last, when folding_ is already cleared, so a fold started from the callback is not
  // cancelled here.
  if (const Action done = std::exchange(onComplete_, nullptr)) done();
}

void EliminateDoughnutBear::OnEnable() {
  animator_ = GetNode()->Require<Skeleton>();
  skinIndex = Random::Effects().Range(0, animator_->SkinCount());
  // The skin is chosen before Reload, and advancing by 0 afterwards applies the pose without
  // moving time on.
  if (animator_->SkinCount() > 0) animator_->skinName = animator_->SkinName(skinIndex);
  animator_->Reload();
  animator_->Advance(0);
  waveLeftTime = waveThreshold;
}

void EliminateDoughnutBear::Update() {
  if (waveLeftTime > 0) {
    waveLeftTime -= Time::Delta();
    return;
  }
  waveLeftTime = waveThreshold;
  // The wait restarts before this draw, so a bear that does not wave sits out another full
  // waveThreshold.
  if (Random::Effects().Range(0, 2) != 1) return;
  animator_->SetClip(0, "wave", false);
  animator_->QueueClip(0, "idle", true, kWaveSeconds);
}

void EliminatePanda::Initialize(EliminateItem* item) {
  item_ = item;
  clapTime = kFirstClapDelay;
}

void EliminatePanda::StateChanged() { clapTime = kFirstClapDelay; }

void EliminatePanda::OnBelongedGridItemMoved() {
  // A move under a cover leaves the countdown alone; an uncovered panda claps 5 seconds after its
  // last move.
  if (IsUncovered()) clapTime = kFirstClapDelay;
}

bool EliminatePanda::IsUncovered() const { return item_ && item_->parentGrid && !item_->parentGrid->GetTopCoverItem(); }

void EliminatePanda::Update() {
  clapTime -= Time::Delta();
  if (clapTime > 0) return;
  // Restarted even when the panda can't clap, so one that is covered at this moment tries again
  // only 20 seconds later, unless a state change or an uncovered move shortens the wait.
  clapTime = kClapInterval;
  if (!animator || !IsUncovered()) return;
  // The idle loop of the last clap would hide this one from its higher track.
  animator->ClearTracks();
  animator->SetClip(0, EliminatePanda::animateNameClap, false);
  // Idle goes on track 1, delayed by animateTimeClap so that it takes over as the clap on track 0
  // ends.
  animator->QueueClip(1, EliminatePanda::animateNameIdle, true, animateTimeClap);
}

void EliminatePiggyBankAnimation::Update() {
  idleCD -= Time::Delta();
  if (idleCD < 0) PlayIdle();
}

void EliminatePiggyBankAnimation::PlayIdle() {
  // Renewed before the checks, so a bank that is busy skips this turn and waits a new countdown
  // instead of trying every frame.
  RefreshCD();
  auto* spine = GetComponent<EliminateSpine>();
  if (!spine || spine->IsSpinePlaying()) return;
  spine->Play(idleIndex, false);
  spine->ActiveAnimator(true);
  // That play leaves the clip's end unwatched, and the bank would count as playing from then on and never idle again.
  // The reload of the next play or of a hit drops this subscription.
  if (spine->animator) spine->animator->onComplete.Add(this, &EliminatePiggyBankAnimation::OnIdleComplete);
}

void EliminatePiggyBankAnimation::OnIdleComplete(int trackIndex) {
  // Only the end of track 0, where the idle clip is expected, switches the animator off and lets
  // the next idle through.
  if (auto* spine = GetComponent<EliminateSpine>(); spine && trackIndex == 0) spine->ActiveAnimator(false);
}

}  // namespace EliminateModule
