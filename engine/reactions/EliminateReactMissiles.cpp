/*
 * Launches missile reactions and follows each missile from take-off to its hit. A reaction
 * destroys its prop, blasts the cells around it and starts one or more flights, which share a
 * landing callback built from a table row. Aiming locks a target cell, and landing delivers the
 * payload there and then lifts the lock. A plain missile may change its target once on the way. A
 * missile without a target still reports, so that the reaction's completion count can run out.
 */
#include "engine/reactions/ReactionSupport.h"

namespace EliminateModule {

// One missile in the air.
struct EliminateReact::Missile {
  // May be null when no effect could be had; the missile then lands in the same call that launched
  // it.
  Ref<Node> flyMissle;
  EliminateItemType combineType;  // The kind of hit it carries, which decides what is worth aiming at.
  MissileLanding onLanded;

  // Locked from aiming until landing, or until a plain missile gives it up in flight.
  Ref<EliminateGrid> toG;
  Vec3 targetPosition{};
  int priority = 0;  // What the target was worth when it was chosen.
  // Set from the start for line and bomb missiles, so that they never change target.
  bool changeLaneJudged = false;
  RoutineHandle flight;
};

namespace {

using enum EliminateItemType;

constexpr float kPlusDelay = .15f, kTripplePlusDelay = .01f;
// The rate is a share of the flight, the speed-up a factor on the current speed, the reach a share
// of the distance to the new target, and the last a lower bound on speed.
constexpr float kChangeLaneRate = .6f, kChangeLaneSpeedUp = 1.3f, kChangeLaneReach = .8f, kSlowestChangeLane = 5;
constexpr float kTrailFadeTime = 3;

struct MissileKind {
  EliminateReactType reactType;
  std::string_view flyName;
  EliminateItemType payload;
  int count = 1;
};
// A reaction type needs a row here to launch anything, since the launch loop also takes the
// completion count from that row.
constexpr MissileKind kMissileKinds[] = {
    {EliminateReactType::missle, EliminateConstant::NORMAL_FLY_MISSLE, Missle},
    {EliminateReactType::trippleMissle, EliminateConstant::NORMAL_FLY_MISSLE, Missle, 3},
    {EliminateReactType::horizonMissle, EliminateConstant::LINE_FLY_MISSLE, Horizon},
    {EliminateReactType::verticalMissle, EliminateConstant::LINE_FLY_MISSLE, Vertical},
    {EliminateReactType::bombMissle, EliminateConstant::BOMB_FLY_MISSLE, Bomb},
};

// A plain missile is seen to strike these in the middle, whichever of their cells it hits.
constexpr std::array kStruckInTheMiddle{UFO, Icecream, Bottles, HardBottles, IceGenerator, BearGenerator, Bulb};

// Only a plain missile looks for a controller, and only the front item of the struck cell is asked
// for one. Everything else aims at the position of the cell.
Vec3 MissleTargetPosition(const EliminateGrid* targetGrid, EliminateItemType combineType) {
  const EliminateGrid::Items items = targetGrid->TryPropDestroy(Missle);
  const EliminateItem* controller =
      combineType == Missle && !items.empty() ? items.front()->GetItemController() : nullptr;
  const bool aimsAtController =
      controller && std::count(kStruckInTheMiddle.begin(), kStruckInTheMiddle.end(), controller->itemType) > 0;
  return aimsAtController ? controller->Position() : targetGrid->Position();
}

// Hides only these parts and leaves the node itself active, so that the trail can go on fading
// behind a vanished body.
void ShowBody(const Node* missile, bool shown) {
  for (const std::string_view name : {"show", "shadow"}) {
    if (Node* part = missile->Find(name)) part->SetActive(shown);
  }
}

}  // namespace

void EliminateReact::MissleReaction(const EliminateReactInfo& reactInfo, bool isExchangeReact,
                                    const Action& onComplete) {
  EliminateItem* prop = reactInfo.propItem;
  // Read before the prop is consumed, because the launch needs the cell after the prop is gone.
  EliminateGrid* grid = prop->parentGrid;
  ConsumeProp(prop, false);
  MissleReaction(grid, reactInfo.reactType, isExchangeReact, onComplete);
}

// It is the flight that completes a missile's reaction, not the blast at take-off.
void EliminateReact::MissleReaction(EliminateGrid* reactGrid, EliminateReactType reactType, bool isExchangeReact,
                                    const Action& onComplete) {
  // Read before the blast, so that the missiles carry the grass the cell had at take-off.
  const bool hasGrass = reactGrid->ExistGrass();
  const Area plus = PropArea::Plus(kPlusDelay);
  SpreadPropEffect(PropArea::WithGrass(isExchangeReact ? PropArea::SingleCell() : plus, hasGrass), reactGrid->Place(),
                   Missle, ReactionCount(), true, PropDestroyItemPop(reactGrid->Position()));
  // Uses the full plus even after an exchange, when the blast above was cut down to the single
  // cell.
  DestroyCoveredClapBoards(plus, reactGrid->Place());
  MisslesFlyReaction(reactGrid, reactType, isExchangeReact, hasGrass, onComplete);
}

// The prop's destruction and the blast share one reaction index. Grass under either of the two
// swapped cells is enough for the missiles to spread it; the partner cell may be null.
void EliminateReact::TrippleMissleReaction(EliminateItem* propItem, EliminateGrid* partnerGrid,
                                           const Action& onComplete) {
  EliminateGrid* grid = propItem->parentGrid;
  const int reactionIndex = ReactionCount();
  DestroyPropItem(propItem, reactionIndex, false, kHitDelay);
  const bool hasGrass = grid->ExistGrass() || (partnerGrid && partnerGrid->ExistGrass());
  const Area plus = PropArea::WithGrass(PropArea::Plus(kTripplePlusDelay), hasGrass);
  SpreadPropEffect(plus, grid->Place(), Missle, reactionIndex, true, PropDestroyItemPop(grid->Position()));
  DestroyCoveredClapBoards(plus, grid->Place());
  MisslesFlyReaction(grid, EliminateReactType::trippleMissle, false, hasGrass, onComplete);
}

void EliminateReact::MisslesFlyReaction(EliminateGrid* fromG, EliminateReactType missleType, bool isExchangeReact,
                                        bool shouldMissleSpreadGrass, const Action& onComplete) {
  if (!isExchangeReact)
    ShowBaseParticle(IsLowEndDevice() ? EliminateConstant::PARTICLE_MISSLEA : EliminateConstant::PARTICLE_MISSLE,
                     fromG->Position());
  manager_->PlaySound(EliminateSoundType::Missle, fromG->Position());
  somethingFlying = true;
  for (const MissileKind& kind : kMissileKinds) {
    if (kind.reactType != missleType) continue;
    // All missiles of the reaction share this callback and its count. A tripple missile starts
    // three flights, each reports once, and onComplete follows the third report.
    const auto land = [this, payload = kind.payload, shouldMissleSpreadGrass,
                       onOneComplete = AfterAll(kind.count, onComplete)](EliminateGrid* target, Vec3 point) {
      DeliverPayload(payload, target, point, shouldMissleSpreadGrass, onOneComplete);
    };
    for (int i = 0; i < kind.count; ++i) {
      OneMissleFlyReaction(fromG, manager_->GetEffect(kind.flyName, false), kind.payload, land);
    }
  }
}

void EliminateReact::DeliverPayload(EliminateItemType payload, EliminateGrid* target, Vec3 point, bool spreadsGrass,
                                    const Action& onComplete) {
  // A null target means that aiming found nothing: there is no hit, but the report must still be
  // made or the shared count would never run out. A plain missile reports right after its hit,
  // while bombs and lines pass onComplete on to their own reaction.
  if (!target || payload == Missle) {
    if (target) OnOneMissleFlyComplete(target, point, spreadsGrass);
    onComplete();
    return;
  }
  // Plain missiles don't get here; their grass is handled together with the hit.
  if (spreadsGrass) target->SpreadGrass();
  if (payload == Bomb) {
    BombReaction(target->hIndex, target->wIndex, target->Position(), true, kNoReaction, onComplete);
  } else {
    SweepLine(payload, target->Place(), true, onComplete);
  }
}

void EliminateReact::OneMissleFlyReaction(EliminateGrid* fromG, Node* flyMissle, EliminateItemType combineType,
                                          MissileLanding onLanded) {
  // Shared, because the flight callback and a later change of lane work on the same state after
  // this call has returned.
  const auto missile = std::make_shared<Missile>(Missile{flyMissle, combineType, std::move(onLanded)});
  // AimMissile has already released the effect and reported, so nothing is left to do here.
  if (!AimMissile(*missile)) return;
  ShowBaseParticle(EliminateConstant::PARTICLE_MISST, missile->targetPosition);
  if (!flyMissle) return LandMissile(*missile);

  // A plain missile looks once, past halfway, whether its target is still worth the trip.
  missile->changeLaneJudged = combineType != Missle;
  const auto progress = [this, missile](bool isDone, float rate, float speed) {
    somethingFlying = true;
    if (isDone) return LandMissile(*missile);
    // The exchange sets the flag as it reads it, so only the first call past the rate gets
    // through: at .6 nothing happens, at .61 the target is judged, at .7 the flag stops it.
    if (rate <= kChangeLaneRate || std::exchange(missile->changeLaneJudged, true)) return;
    // The missile's own lock is lifted while the cell is valued again. With a priority of 5 at
    // launch, a value of 5 keeps the target and restores the lock, and 4 gives it up.
    missile->toG->MissleLock(false, true);
    if (manager_->CountOneGridPriority(missile->toG, Missle) >= missile->priority) {
      missile->toG->MissleLock(true, true);
    } else {
      // The first flight must end before the curve starts, or two movements would drive the same
      // node and both would land it.
      missile->flight.Stop();
      OneMissleChangeLaneFlyReaction(missile, speed * kChangeLaneSpeedUp);
    }
  };
  missile->flight = manager_->MissleFly(fromG, missile->targetPosition, flyMissle, kNoDelay, progress);
}

void EliminateReact::OneMissleChangeLaneFlyReaction(const std::shared_ptr<Missile>& missile, float startSpeed) {
  // The old lock is already off at this point, so overwriting the target leaves no cell locked
  // behind.
  if (!AimMissile(*missile)) return;
  const Vec3 start = missile->flyMissle->Position(), end = missile->targetPosition;
  const Vec2 heading = Rotated({0, 1}, missile->flyMissle->Rotation());
  // The corner lies straight ahead of the missile, so the curve leaves along its present heading
  // without a kink. From (0, 0) heading up to a target at (5, 0), the distance is 5 and the corner
  // is (0, 4).
  const Vec3 corner = start + Vec3(heading * (kChangeLaneReach * Distance(start, end)), 0);
  // Measured along the two legs through the corner, which are never shorter than the curve. In
  // that example they are 4 and about 6.4; a start speed of 3.9 is raised to 5, which gives about
  // 2.1 seconds.
  const float time = (Distance(start, corner) + Distance(corner, end)) / std::max(kSlowestChangeLane, startSpeed);
  manager_->BesierMove(missile->flyMissle,
                       {.start = start,
                        .corner = corner,
                        .end = end,
                        .timeCost = time,
                        .speedScale = 1,
                        .speedAccelerate = 1,
                        .shouldRotate = true},
                       WhileFlying([this, missile] { LandMissile(*missile); }));
}

// Chooses and locks a target. A missile that finds none is over, and reports so.
bool EliminateReact::AimMissile(Missile& missile) {
  missile.toG = manager_->FindMostDestroyGrid(missile.priority, missile.combineType);
  if (!missile.toG) {
    ReleaseEffect(missile.flyMissle);
    missile.onLanded(nullptr, {});
    return false;
  }
  // Paired with the unlock in LandMissile or in the judgement past halfway.
  missile.toG->MissleLock(true, true);
  missile.targetPosition = MissleTargetPosition(missile.toG, missile.combineType);
  return true;
}

// Needs a target that AimMissile has found; the node may be missing.
void EliminateReact::LandMissile(Missile& missile) {
  if (missile.flyMissle) {
    missile.flyMissle->SetPosition(missile.targetPosition);
    // Runs on its own, so the hit doesn't wait for the trail to fade.
    StartRoutine(DelayReleaseMissleFlyGO(missile.flyMissle));
  }
  // The hit is delivered before the unlock, so a missile aimed during this call still finds the
  // cell locked.
  missile.onLanded(missile.toG, missile.targetPosition);
  missile.toG->MissleLock(false, true);
}

Routine EliminateReact::DelayReleaseMissleFlyGO(Ref<Node> missleFlyGO) {
  ShowBody(missleFlyGO, false);
  co_await CountDown(kTrailFadeTime);
  // The node may have gone during the wait. The body is shown again so that the effect isn't
  // handed back with its parts hidden.
  if (missleFlyGO) ShowBody(missleFlyGO, true);
  ReleaseEffect(missleFlyGO);
}

void EliminateReact::OnOneMissleFlyComplete(EliminateGrid* toG, Vec3 targetPosition, bool shouldSpreadGrass) {
  // On a page that is no longer active the hit is dropped, yet DeliverPayload still reports the
  // missile as done.
  if (!toG->parentPage->GetNode()->IsActiveSelf()) return;
  manager_->PlaySound(EliminateSoundType::MissleHit, targetPosition);
  // A prop that lies open is set off, and loses no life to the missile.
  if (EliminateItem* prop = toG->GetMatchItem(); prop && !toG->GetTopCoverItem()) {
    // Combining with no partner asks what the prop does alone. If the answer is none, the cell
    // takes the ordinary hit below.
    if (const EliminateReactInfo react = manager_->Combine(prop, nullptr);
        react.reactType != EliminateReactType::none) {
      if (shouldSpreadGrass) toG->SpreadGrass();
      // Started without a completion, so the missile's report doesn't wait for the prop it set
      // off.
      StartRoutine(DelayPropReaction(kNoDelay, react, {}, nullptr));
      return;
    }
  }
  if (!IsLowEndDevice()) ShowBaseParticle(EliminateConstant::PARTICLE_MISS_HIT, targetPosition);
  if (shouldSpreadGrass && toG->CanSpreadGrass()) toG->SpreadGrass();
  DestroyOneGridOneLife(toG, Missle, ReactionCount());
  isReactionForDynamicStrategy = true;
}

}  // namespace EliminateModule
