/*
 * Runs a pooled effect from the moment it is handed a manager until it gives itself back. Setup
 * calls choose which parts, pictures and limits apply, then Update watches for the end: particles
 * that have stopped, beams that have run their distance, or a locked prop that has gone. All of
 * these lead to ReleaseParticle, which also undoes what the effect changed, so that the next user
 * finds a fresh one. A non-null manager marks the effect as in use, so SetManager has to come
 * before any release can work.
 */
#include "engine/presentation/EliminateParticle.h"

#include <map>
#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateSpine.h"
#include "platform/base/Log.h"
#include "platform/ui/Text.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// In the order of `pops`.
constexpr std::array popTypeToIndex{Match1, Match2, Match3, Match4, Match5, Exchange, Bomb, Horizon, Vertical, Missle};
// Child names under a prop's "wave/show" node. A type that is not listed has only its sprite
// hidden.
constexpr std::pair<EliminateItemType, std::string_view> kPropParts[] = {
    {Missle, "missle"}, {Vertical, "vertical"}, {Horizon, "horizon"}, {Bomb, "effect_bomb_idle"}};

bool IsShown(const Node* node) { return node && node->IsActiveSelf(); }

// The pictures stay upright inside the turned root.
void ShowSwappedPiece(const std::vector<Ref<Node>>& nodes, const EliminateGrid& grid, float rootAngle) {
  const EliminateItem* item = grid.GetMatchItem();
  for (const auto& node : nodes) {
    node->SetLocalRotation(-rootAngle);
    // An empty grid leaves the node with the sprite it had before.
    if (item) node->Require<SpriteRenderer>()->sprite = item->GetMaxSprite();
  }
}

}  // namespace

REGISTER_COMPONENT(EliminateParticle);

void EliminateParticle::SetManager(EliminateManager* owner) {
  manager = owner;
  // Arms the countdown for the first use, since spineCurrentDelay starts at -1 whatever the
  // template asks for.
  spineCurrentDelay = spineDelay;
}

// Systems that shared a seed still share one, so that their particles keep flying together.
void EliminateParticle::ResetRandomSeed() {
  std::map<uint32_t, uint32_t> newSeeds;
  for (ParticleSystem* system : GetNode()->GetComponentsInChildren<ParticleSystem>()) {
    system->Stop();
    if (system->seed == 0) continue;
    // A missing key is created as 0, which means "not drawn yet". The range starts at 1, so a
    // drawn seed is not mistaken for that. Old seeds 7, 7 and 9 lead to two draws, and both
    // systems with 7 get the same new one.
    uint32_t& seed = newSeeds[system->seed];
    if (seed == 0) seed = uint32_t(Random::Effects().Range(1, 10000));
    system->seed = seed;
  }
}

void EliminateParticle::SetDistance(float forward, float opposite) {
  distance = forward;
  oppositeDistance = opposite;
}

void EliminateParticle::SetRightNowOrDelay(bool rightNowPlay) {
  if (!particleDelayGO) return;
  particleDelayGO->SetActive(rightNowPlay);
  if (rightNowPlay) return;
  // Update counts this down and then shows the part. With the default time of -1 the part appears
  // at the next count.
  shouldSetRightNowOrDelay = true;
  setRightNowOrDelayTime = particleDelayTime;
}

void EliminateParticle::ShowAdditional(bool shouldShow) {
  for (const auto& node : additionalGOs) node->SetActive(shouldShow);
}

void EliminateParticle::SetLife(int lifeIndex) {
  for (const auto& variant : lifeShowGOs) variant->SetActive(false);
  // Past the last variant nothing is shown, and `particle` keeps the system it had.
  if (lifeIndex >= int(lifeShowGOs.size())) return;
  if (lifeIndex >= 0) lifeShowGOs[size_t(lifeIndex)]->SetActive(true);
  // Update judges the end of the effect by `particle`, so it must follow the variant on show. A
  // negative index turns into a huge size_t, fails this test and ends in the warning.
  if (size_t(lifeIndex) < lifeMainParticles.size()) {
    particle = lifeMainParticles[size_t(lifeIndex)];
  } else {
    Log::Warning("The life index is out of range.\n{}  lifeIndex={}  lifeShowGOs={}  lifeMainParticles={}",
                 GetNode()->name, lifeIndex, lifeShowGOs.size(), lifeMainParticles.size());
  }
}

void EliminateParticle::SetPop(int count, EliminateItemType popType) {
  for (const auto& pop : pops) pop->SetActive(false);
  const size_t index = size_t(std::ranges::find(popTypeToIndex, popType) - popTypeToIndex.begin());
  // A type that is not in the table gives index 10, the table's size, and is refused. The minimum
  // also covers a template with fewer pop-ups than the table has types.
  if (index >= std::min(popTypeToIndex.size(), pops.size())) return;
  Node& pop = *pops[index];
  pop.Require<Text>("count")->text = std::to_string(count);
  pop.SetActive(true);
  pop.Require<Animator>()->Play("pop");
}

void EliminateParticle::PlayAnimation() {
  if (animator && !playState.empty()) animator->Play(playState);
}

void EliminateParticle::HidePropPart(EliminateItem* propItem) {
  // Gives back a prop still held from an earlier call, whose references would otherwise be
  // overwritten while it stayed hidden and locked.
  RestoreProp();
  const Node* show = propItem->GetNode()->Find("wave/show");
  if (!show) return;
  propHideRenderer = show->GetComponent<SpriteRenderer>();
  if (propHideRenderer) propHideRenderer->SetEnabled(false);
  for (const auto& [type, part] : kPropParts) {
    if (type == propItem->itemType) propHideGO = show->Find(part);
  }
  if (propHideGO) propHideGO->SetActive(false);
  propLockedItem = propItem;
  // Remembers which use of the pooled piece was locked, so that HoldsLockedItem can tell it from a
  // later one.
  propLockedUse_ = propItem->UseCount();
  propLockSetted = propItem->animating = true;
}

void EliminateParticle::RestoreProp() {
  // If the piece has been handed out again, its picture and lock belong to the new use and are
  // left alone. The references are dropped either way, so a second call does nothing.
  if (HoldsLockedItem()) {
    if (propHideRenderer) propHideRenderer->SetEnabled(true);
    if (propHideGO) propHideGO->SetActive(true);
    propLockedItem->animating = false;
  }
  propHideRenderer = nullptr;
  propHideGO = nullptr;
  propLockedItem = nullptr;
  propLockSetted = false;
}

void EliminateParticle::LineBombRotate(EliminateGrid* fromG, EliminateGrid* toG) {
  const int rows = toG->hIndex - fromG->hIndex, columns = toG->wIndex - fromG->wIndex;
  // A row difference wins over a column difference: going from hIndex 3 to 4 gives 90, and 4 to 3
  // gives -90. Within a row, a higher wIndex gives 0 and anything else 180.
  const float rootAngle = rows > 0 ? 90 : rows < 0 ? -90 : columns > 0 ? 0 : 180;
  if (lineBombRotateRoot) lineBombRotateRoot->SetLocalRotation(rootAngle);
  ShowSwappedPiece(lineBombLeftGOs, *fromG, rootAngle);
  ShowSwappedPiece(lineBombRightGOs, *toG, rootAngle);
  for (const auto& node : lineBombRotateParticles) node->SetLocalRotation(rows != 0 ? 90 : 0);
}

void EliminateParticle::ReleaseParticle() {
  if (!manager) return;
  // The manager is cleared before the call, so a release that comes round again, from inside it or
  // later in the same Update, stops at the check above.
  std::exchange(manager, nullptr)->ReleaseEffect(GetNode());
  // Lifts the limits, so that LimitBeam calls still to come in this Update return early.
  SetDistance(-1, -1);
  hook = nullptr;
  for (ParticleSystem* system : {particle, oppositeParticle}) {
    if (system) system->GetNode()->SetActive(true);
  }
  // LimitBeam hides heads one at a time, so both must be shown again for the next use.
  for (Node* head : {forwardTransform, oppositeTransform}) {
    if (head) head->SetActive(true);
  }
  if (spineAnimator) spineAnimator->GetNode()->SetActive(false);
  RestoreProp();
  spinePlayed = false;
  spineCurrentDelay = spineDelay;
}

void EliminateParticle::Update() {
  // Without a main `particle` this test never ends the effect. It then lasts until the animation,
  // a beam or the locked prop ends it.
  if (particle && !particle->IsPlaying() && !(oppositeParticle && oppositeParticle->IsPlaying())) ReleaseParticle();
  if (hook) GetNode()->SetPosition(hook->Position());
  LimitBeam(forwardTransform, forwardOriginPosition, distance, oppositeTransform);
  LimitBeam(oppositeTransform, oppositeOriginPosition, oppositeDistance, forwardTransform);
  // Back in the pool, the skeleton must stay unplayed for the next use.
  if (!IsLive()) return;
  PlayDelayedSpine();
  if (IsLockedItemGone()) ReleaseParticle();
  ShowDelayedPart();
}

void EliminateParticle::LimitBeam(Node* head, const Node* origin, float limit, const Node* otherHead) {
  // Lies between -1, which means no limit, and 0, which is a real limit that hides the head as
  // soon as it leaves its origin.
  constexpr float kNoLimit = -.5f;
  if (limit <= kNoLimit || !IsShown(head) || !origin) return;
  if (Distance(origin->Position(), head->Position()) <= limit) return;
  head->SetActive(false);
  // The first beam to arrive only hides its head, and the second ends the effect. An effect with
  // one beam has no other head and ends at once.
  if (!IsShown(otherHead)) ReleaseParticle();
}

void EliminateParticle::PlayDelayedSpine() {
  if (spineCurrentDelay > 0) {
    spineCurrentDelay -= Time::Delta();
    return;
  }
  // The flag is set even if there is nothing to play, so this runs once per use. A delay of .05
  // with frames of .03 goes to .02, then -.01, and the clip starts on the third Update.
  if (std::exchange(spinePlayed, true) || !spineAnimator || spinePlayClips.empty()) return;
  spineAnimator->GetNode()->SetActive(true);
  spineAnimator->Reload();
  PlayOnSuccessiveTracks(*spineAnimator, spinePlayClips, {});
}

// Not once the pool has handed the piece out again as another.
bool EliminateParticle::HoldsLockedItem() const {
  return propLockedItem && propLockedItem->UseCount() == propLockedUse_;
}

bool EliminateParticle::IsLockedItemGone() const {
  // The separate flag keeps effects that never locked a prop from being released here. A locked
  // prop counts as gone when it was reissued or its node is inactive.
  return propLockSetted && !(HoldsLockedItem() && propLockedItem->GetNode()->IsActiveSelf());
}

void EliminateParticle::ShowDelayedPart() {
  // The time is only reduced while a countdown runs, because the first test cuts the second short.
  if (!shouldSetRightNowOrDelay || (setRightNowOrDelayTime -= Time::Delta()) >= 0) return;
  shouldSetRightNowOrDelay = false;
  particleDelayGO->SetActive(true);
}

}  // namespace EliminateModule
