/*
 * Moves copies of pieces across the screen and settles what they carry when they land: a throw to
 * a cell, a trip to a collector or target display, or extra steps. Each flight has a landing
 * action that releases its copy before it reports, and the movement itself is left to the manager.
 * Callbacks raise somethingFlying on every report, which keeps the board busy. Target counts are
 * raised at launch and settled on landing, so the landing action has to run exactly once.
 */
#include "engine/reactions/ReactionSupport.h"
#include "platform/render/Renderer.h"

// A flight whose copy cannot be made lands at once, so that nothing it carries is lost.
namespace EliminateModule {
namespace {

constexpr float kCollectFlyTime = 2.5f;
constexpr Vec2 kCollectCornerOffset{1.5f * kGridSideSize, 3 * kGridSideSize};
constexpr float kThrowHeight = 3;
constexpr float kCurveSpeedScale = 4, kCurveAcceleration = -1.2f;
constexpr float kCornerStagger = .1f;  // In cells, for each flight of a batch.
constexpr float kPopcornFlyDelay = .3f;
constexpr Vec3 kShadowAtCorner{.152f, -1.14f, 0};

// Answers null both for a missing child and for a child without the component, so callers can
// treat copies of different make alike.
template <class T>
T* PartOf(const Node* copy, std::string_view name) {
  const Node* part = copy->Find(name);
  return part ? part->GetComponent<T>() : nullptr;
}

void ShowSprite(const Node* copy, const Sprite* sprite) {
  for (const std::string_view name : {"show", "shadow"}) {
    if (auto* renderer = PartOf<SpriteRenderer>(copy, name)) renderer->sprite = sprite;
  }
}

}  // namespace

EliminateReact::FlyInfo& EliminateReact::FlyInfo::SetFlyInfo(const EliminateItem* flyItem, EliminateItemType target,
                                                             float flyDelay, EliminateItemType variant) {
  // The piece may supply its own start position and delay; its present position and the caller's
  // delay fill in what it leaves open.
  const EliminateItem::TargetFlyInfo start = flyItem->GetTargetFlyInfo(variant);
  subType = variant;
  return SetFlyInfo(start.position.value_or(flyItem->Position()), start.scale, start.angle, target, flyItem->FlyType(),
                    start.delay.value_or(flyDelay));
}

EliminateReact::FlyInfo& EliminateReact::FlyInfo::SetFlyInfo(Vec3 start, Vec3 startScale, float angle,
                                                             EliminateItemType target, EliminateFlyType kind,
                                                             float flyDelay) {
  // The subtype and the sprite are left as they were, so a caller that needs them sets them
  // separately.
  position = start;
  scale = startScale;
  eulerAngle = angle;
  targetType = target;
  flyType = kind;
  delay = flyDelay;
  return *this;
}

// Keeps the board busy until the flight is over.
FlightDone EliminateReact::UntilLanded(Action onLanded) {
  return [this, onLanded = std::move(onLanded)](bool isDone) {
    // Raised before the landing action and on the last frame too, so the board still counts as
    // busy while that action starts something new.
    somethingFlying = true;
    if (isDone) onLanded();
  };
}

FlightProgress EliminateReact::WhileFlying(Action onLanded) {
  return [report = UntilLanded(std::move(onLanded))](bool isDone, float, float) { report(isDone); };
}

// The way of all that is thrown from one cell to another.
BezierFlight EliminateReact::ThrowArc(Vec3 start, Vec3 end) {
  // The corner is a control point that pulls the curve up, not a point on it. For a throw from
  // height 2 to height 5 it lies at 8, halfway between the two sideways.
  const Vec3 corner{(start.x + end.x) / 2, std::max(start.y, end.y) + kThrowHeight, 0};
  return {start, corner, end, MoveConfig().generateFlyTimeCost};
}

// The copy goes back to the pool as it lands. `eachFrame` runs on every frame of the flight before the landing.
void EliminateReact::FlyAlongCurve(Node* copy, BezierFlight arc, Action onLanded, Action eachFrame) {
  somethingFlying = true;
  // Here the landing runs inside the call and `eachFrame` not at all, so whatever the landing
  // undoes must be set up before calling.
  if (!copy) {
    onLanded();
    return;
  }
  const auto land = [this, copy = Ref(copy), onLanded = std::move(onLanded)] {
    ReleaseEffect(copy);
    onLanded();
  };
  // These three replace what the caller put in the arc; its delay and corner scale are kept.
  arc.speedScale = kCurveSpeedScale;
  arc.speedAccelerate = kCurveAcceleration;
  arc.needCurve = true;
  manager_->BesierMove(copy, arc,
                       [report = UntilLanded(land), eachFrame = std::move(eachFrame)](bool isDone, float, float) {
                         if (!isDone && eachFrame) eachFrame();
                         report(isDone);
                       });
}

// The topmost collector that still wants the kind; within a row, the leftmost.
EliminateItem* EliminateReact::GetTypeCollector(EliminateItemType itemType) const {
  // None must be ruled out here, or it could match a collector whose own kind is None.
  if (itemType == EliminateItemType::None || !manager_->currentPage) return nullptr;
  const EliminatePage::Collectors& collectors = manager_->currentPage->GetCollectors();
  for (int h = kMaxGridHeight - 1; h >= 0; --h) {
    for (EliminateItem* collector : collectors[h]) {
      if (collector && collector->CollectType() == itemType) return collector;
    }
  }
  return nullptr;
}

void EliminateReact::CollectFlyReaction(const FlyInfo& flyItem, EliminateItem* collector) {
  // Counted at launch and not on landing, so that pieces sent while this one is in the air see the
  // lower number and are not sent in excess.
  collector->PreMinusCollectCount();
  const Vec3 start = flyItem.position, end = collector->Position();
  // The corner lies 1.5 cells to the right, and 3 cells down for a start above the collector or 3
  // up otherwise, so the path first swings on past or away before it turns in.
  const Vec3 corner = start + Vec3(kCollectCornerOffset * Vec2(1, start.y > end.y ? -1 : 1), 0);
  FlyAlongCurve(TakeFlyCopy(flyItem.targetType, flyItem.subType),
                {.start = start,
                 .corner = corner,
                 .end = end,
                 .timeCost = kCollectFlyTime,
                 .delay = flyItem.delay,
                 .shouldPlayTargetCollectSound = true},
                [this, held = HeldItem(collector)] {
                  // The collector may have gone during the flight; then the landing has nothing to
                  // do.
                  if (held.Get()) OnCollectorReached(held.Get());
                });
}

void EliminateReact::OnCollectorReached(EliminateItem* collector) {
  Bounty bounty = Appraise(collector);
  const bool isTarget = manager_->IsTarget(bounty.flight.targetType);
  // A collector that is not destroyed by this arrival needs nothing more, and the record made
  // above is dropped.
  if (!collector->CollectDestroy(isTarget)) return;
  // The collector itself is credited directly and not sent on to another one; it flies only if its
  // kind is a target.
  bounty.collector = nullptr;
  bounty.hasFlight = bounty.hasFlight && isTarget;
  Credit(bounty, {.effect = CreditStyle::Effect::Still});
  manager_->PlaySound(bounty.itemType, bounty.position, true, -1);
  bounty.grid->FallLockCountDown(MoveConfig().itemDestroyLockGridFall);
  bounty.grid->ShowGridEffect();
}

// A copy dips down and to the left before it rises, except from the first column, where that would leave the board.
Vec3 EliminateReact::TargetFlyCorner(Vec3 start, float cellsBelow) const {
  constexpr float kTolerance = 1e-3f;
  // A start in the second column is exactly one cell from the first, and the tolerance keeps
  // rounding from denying it the room.
  const bool hasRoom = start.x - manager_->GetGridPosition(0, 0).x >= kGridSideSize - kTolerance;
  return {hasRoom ? start.x - kHalfCell : start.x, start.y - kGridSideSize * cellsBelow, 0};
}

void EliminateReact::TargetFlyReaction(const FlyList& flyItems, bool gradientCorner) {
  somethingFlying = true;
  for (size_t i = 0; i < flyItems.size(); ++i) {
    // A copy, because the delay and scale may be changed below without touching the caller's list.
    FlyInfo flight = flyItems[i];
    const auto display = manager_->GetTargetInfo(flight.targetType);
    if (!display) continue;
    // The count flagged true goes up here and back down on landing; the one flagged false falls
    // only on landing. With 5 to go, a single flight leaves 5 until it arrives and 4 afterwards.
    manager_->FreshTarget(flight.targetType, 1, true);
    Node* copy = TakeFlyCopy(flight.targetType, flight.subType);
    if (copy) copy->SetLocalScale(flight.scale);
    if (copy && flight.sprite) ShowSprite(copy, flight.sprite);
    if (flight.targetType == EliminateItemType::Popcorn) flight.delay = kPopcornFlyDelay;
    // Comes after the copy has taken its own scale, so it affects only the scale used at the
    // corner of the path.
    if (flight.targetType == EliminateItemType::Coin) flight.scale = Vec3(1);
    // With the stagger on, the corners lie 1, 1.1, 1.2 cells below and so on, which spreads a
    // batch apart.
    const Vec3 corner = TargetFlyCorner(flight.position, gradientCorner ? 1 + kCornerStagger * i : 1);
    OneTargetFlyReaction(copy, flight, corner, display->position, [this, type = flight.targetType] {
      manager_->FreshTarget(type, -1, true);
      manager_->FreshTarget(type, -1, false);
    });
  }
}

void EliminateReact::OneTargetFlyReaction(Node* flyGO, const FlyInfo& flight, Vec3 corner, Vec3 end, Action onLanded) {
  somethingFlying = true;
  const auto land = [this, copy = Ref(flyGO), onLanded = std::move(onLanded)] {
    ReleaseEffect(copy);
    onLanded();
  };
  // Landing at once still settles the counts that were raised at launch.
  if (!flyGO) return land();
  const EliminateMoveConfig& config = MoveConfig();
  const auto windUp = [&](float seconds) {
    return WindUpFlight{
        flight.delay, seconds, flight.eulerAngle, flight.scale, config.targetFlyTimeCost, flight.position, corner, end};
  };
  if (flight.flyType == EliminateFlyType::TargetPop) {
    manager_->PopFly(flyGO, windUp(config.targetPopTimeCost), UntilLanded(land));
  } else if (flight.flyType == EliminateFlyType::TargetShake) {
    manager_->ShakeFly(flyGO, windUp(config.targetShakeTimeCost), UntilLanded(land));
  } else {
    const bool isCoin = flight.targetType == EliminateItemType::Coin;
    // Angles, scales and shadow offsets have one entry for each point of the path, and must stay
    // in step with it.
    SegmentFlight legs{.path = {flight.position, corner, end},
                       .moveType = isCoin ? SegmentMoveType::Coin : SegmentMoveType::Normal,
                       .angles = {0, config.targetCornerAngle, 0},
                       .scales = {1, flight.scale.x, 1},
                       .shadowOffsets = {Vec3{}, kShadowAtCorner, Vec3{}},
                       .delay = flight.delay};
    manager_->SegmentMove(flyGO, std::move(legs), WhileFlying(land));
  }
}

void EliminateReact::StepAddFlyReaction(Vec3 startPosition, EliminateItemType itemType, int addStep) {
  somethingFlying = true;
  Node* copy = TakeFlyCopy(itemType);
  const auto land = [this, copy = Ref(copy), addStep] {
    ReleaseEffect(copy);
    // The steps are granted on landing, so the number changes when the copy reaches it.
    manager_->AddInteractionCount(addStep);
  };
  if (!copy) {
    land();
    return;
  }
  int order = GetFlySortingOrder();
  for (const std::string_view name : {"show", "shine", "number"}) {
    if (auto* renderer = PartOf<Renderer>(copy, name)) renderer->sortingOrder = order;
    // Goes up even when a part is missing, so the others keep their places: from 10, they are
    // drawn at 10, 11 and 12.
    ++order;
  }
  const EliminateMoveConfig& config = MoveConfig();
  const Vec3 end = manager_->GetInteractionShowPosition();
  const Vec3 corner{(startPosition.x + end.x) / 2, startPosition.y - kGridSideSize * config.stepAddCornerHeightScale,
                    0};
  manager_->StepAddFly(copy, UntilLanded(land), startPosition, corner, end, config.stepAddFlyTimeCost,
                       config.stepAddFlyDelayTime);
}

}  // namespace EliminateModule
