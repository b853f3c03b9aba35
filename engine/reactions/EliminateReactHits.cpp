/*
 * Lands hits on single pieces and pays out what they are worth. A hit method first takes a Bounty
 * from Appraise, then calls the piece's own destroy method, and passes the Bounty to Credit only
 * if that method answers true. The order matters, because the hit may change the piece or send it
 * back to the pool, while the Bounty keeps its kind, cell, position and life as they were. Flights
 * put in a caller's FlyList are sent by that caller. ClearSlot builds on the same hits to make
 * room for a new piece.
 */
#include "engine/reactions/ReactionSupport.h"

// Hitting one piece, and crediting it.
namespace EliminateModule {
namespace {

using enum EliminateItemType;

// A piece without a controller answers false.
bool IsControllerDying(const EliminateItem* item) { return item->itemController && item->itemController->dying; }

}  // namespace

// The effect goes by the life that the piece has now, after the hit.
std::string EliminateReact::Bounty::EffectName() const {
  // The piece may be back in the pool by now, and life 0 then picks the effect.
  const EliminateItem* piece = item.Get();
  return std::string(EliminateConstant::GetParticleName(itemType, IsDying(), piece ? piece->lifeIndex : 0));
}

// Takes the target and the flight from the piece itself; OnItemControllerDestroy names others
// instead.
EliminateReact::Bounty EliminateReact::Appraise(EliminateItem* item) const {
  return Appraise(item, item->TargetType(), item->FlyType());
}

// Must run before the hit, since it reads the piece's cell, life and position directly.
EliminateReact::Bounty EliminateReact::Appraise(EliminateItem* item, EliminateItemType targetType,
                                                EliminateFlyType flyType) const {
  EliminateItem* collector = GetTypeCollector(targetType);
  // A collector that wants this type makes the piece a target even when the level does not ask for
  // it.
  const bool isTarget = collector || manager_->IsTarget(targetType);
  return {.item = item,
          .itemType = item->itemType,
          .matchType = item->GetItemType(),
          .layer = item->layer,
          .grid = item->parentGrid,
          .position = item->Position(),
          .lifeIndex = item->lifeIndex,
          .stepAdd = item->StepAdd(),
          .hitsOwnCell = item->enableSecondDestroy,
          .effectFollows = item->enableParticleFollow,
          .flight = FlyInfo().SetFlyInfo(item, targetType, kHitDelay),
          .collector = collector,
          .isTarget = isTarget,
          .hasFlight = isTarget && flyType != EliminateFlyType::None};
}

// One branch runs, and the first that fits wins: a collector, a flight, extra steps, or else an
// effect with an immediate count. A piece that gives steps and also flies to a target therefore
// takes the flight and adds no steps here.
void EliminateReact::Credit(const Bounty& bounty, const CreditStyle& style) {
  using Effect = CreditStyle::Effect;
  if (bounty.collector) {
    CollectFlyReaction(bounty.flight, bounty.collector);
  } else if (bounty.hasFlight && style.batch) {
    // The flight only waits in the list here; the owner of the list has to send it with
    // TargetFlyReaction.
    style.batch->push_back(bounty.flight);
  } else if (bounty.hasFlight) {
    TargetFlyReaction({bounty.flight}, false);
  } else if (bounty.stepAdd > 0) {
    StepAddFlyReaction(bounty.grid->Position(), bounty.itemType, bounty.stepAdd);
  } else {
    if (style.effect != Effect::None) {
      // The effect follows the piece only while the piece still exists and the style allows it;
      // otherwise it plays at the stored position.
      const EliminateItem* followed =
          bounty.effectFollows && style.effect != Effect::Still ? bounty.item.Get() : nullptr;
      const bool isBlasted = style.effect == Effect::Blasted;
      ShowBaseParticle(bounty.EffectName(), bounty.position,
                       {.hook = followed ? followed->GetNode() : nullptr,
                        .rightNowPlay = isBlasted,
                        .showAdditional = isBlasted,
                        .lifeIndex = bounty.lifeIndex});
    }
    // Reached by pieces that are no target as well, because nothing above tests isTarget alone.
    manager_->FreshTarget(bounty.flight.targetType, -1, false);
  }
}

// Uses the life from before the hit, unlike EffectName, which reads the current one.
void EliminateReact::PlayHitSound(const Bounty& bounty) const {
  manager_->PlaySound(bounty.itemType, bounty.position, true, bounty.lifeIndex);
}

// The steps shared by a plain hit and a prop's hit, run once the hit has landed and been credited.
void EliminateReact::FinishHit(const Bounty& bounty, int reactionIndex) {
  PlayHitSound(bounty);
  bounty.grid->ShowGridEffect();
  SecondDestroy(bounty, reactionIndex);
  CheckBabyTarget(nullptr, bounty.itemType, bounty.grid->Position(), kHitDelay);
}

// The mini game beside the board claims no kind of piece, so a piece is never shown, flown or credited to it.
void EliminateReact::CheckBabyTarget(const EliminateItem* item, EliminateItemType itemType, Vec3, float) const {
  manager_->IsBabyTarget(item ? item->itemType : itemType);
}

// Some pieces, when they die, also break what they were shielding.
void EliminateReact::SecondDestroy(const Bounty& destroyed, int reactionIndex) {
  if (!destroyed.hitsOwnCell || !destroyed.IsDying()) return;
  EliminateGrid* grid = destroyed.grid;
  // Whatever holds the layer of the destroyed piece leaves the cell for a while, so that
  // TryNormalDestroy below works on what else is there.
  const HeldItem setAside = grid->GetItemInLayer(destroyed.layer);
  if (setAside.Get()) grid->RemoveItem(setAside.Get(), false);

  Reactions props;
  // The pieces underneath are hit with the colour of the piece that died, as if they had been
  // matched themselves.
  for (EliminateItem* item : grid->TryNormalDestroy(destroyed.matchType)) {
    if (item->itemType == Exchange) continue;
    if (EliminateReactInfo react = manager_->Combine(item, nullptr); react.reactType != EliminateReactType::none) {
      // Props are collected and fired together at the end, when the cell has its set-aside piece
      // back.
      props.push_back(std::move(react));
      continue;
    }
    const Bounty bounty = Appraise(item);
    if (!item->NormalDestroy(bounty.isTarget, reactionIndex, false, destroyed.matchType, kHitDelay)) continue;
    // The empty style has no batch, so a flight from here leaves at once.
    Credit(bounty, {});
    PlayHitSound(bounty);
    grid->ShowGridEffect();
  }

  // The piece returns to its layer unless it went back to the pool or was removed in the meantime.
  if (EliminateItem* item = setAside.Get(); item && !item->isRemoved) grid->ReplaceItem(item, false, false, true);
  if (!props.empty()) PropReactions(props, kNoDelay, nullptr);
}

bool EliminateReact::NormalDestroyItem(EliminateItem* destroyItem, EliminateItemType destroyType, FlyList& flyList,
                                       int reactionIndex) {
  const Bounty bounty = Appraise(destroyItem);
  // A refused hit ends here, with no credit, sound or second destroy.
  if (!destroyItem->NormalDestroy(bounty.isTarget, reactionIndex, false, destroyType, kHitDelay)) return false;
  Credit(bounty, {.batch = &flyList});
  FinishHit(bounty, reactionIndex);
  return true;
}

bool EliminateReact::PropDestroyItem(EliminateItem* destroyItem, EliminateItemType destroyType, FlyList& flyList,
                                     int reactionIndex) {
  const Bounty bounty = Appraise(destroyItem);
  if (!destroyItem->PropDestroy(bounty.isTarget, reactionIndex, destroyType)) return false;
  // Differs from NormalDestroyItem in the destroy method and in the blasted effect, which plays
  // right now and shows its additional part.
  Credit(bounty, {.batch = &flyList, .effect = CreditStyle::Effect::Blasted});
  FinishHit(bounty, reactionIndex);
  return true;
}

// The prop that fires. Its blast is its effect, and it counts for a target on the spot. Every caller has released it
// for this, so it is unlocked here.
bool EliminateReact::DestroyPropItem(EliminateItem* propItem, int reactionIndex, bool destroyDirectly,
                                     float destroyDelay) {
  propItem->UnLockItem();
  Bounty bounty = Appraise(propItem);
  // Without a flight, Credit goes on to the extra steps or the immediate count, though a collector
  // still comes first.
  bounty.hasFlight = false;
  if (!propItem->NormalDestroy(bounty.isTarget, reactionIndex, destroyDirectly, None, destroyDelay)) return false;
  Credit(bounty, {.effect = CreditStyle::Effect::None});
  // The steps of FinishHit, but without CheckBabyTarget.
  PlayHitSound(bounty);
  bounty.grid->ShowGridEffect();
  SecondDestroy(bounty, reactionIndex);
  return true;
}

// The other prop of a pair.
bool EliminateReact::DestroyMixPropItem(EliminateItem* mixItem) {
  // A null partner is accepted and answers false.
  if (!mixItem) return false;
  mixItem->ExchangeShineOver();
  mixItem->UnLockItem();
  const int reactionIndex = ReactionCount();
  const Bounty bounty = Appraise(mixItem);
  if (!mixItem->NormalDestroy(bounty.isTarget, reactionIndex, true, None, kNoDelay)) return false;
  // Here hasFlight is kept, so a prop that is a target flies out on its own, outside any batch.
  Credit(bounty, {.effect = CreditStyle::Effect::None});
  bounty.grid->FallLockCountDown(MoveConfig().propReactLockGridFall);
  bounty.grid->ShowGridEffect();
  SecondDestroy(bounty, reactionIndex);
  return true;
}

// Credits a controller without hitting it. The caller gives the target, the flight and the life,
// which replace what Appraise would read from the piece.
void EliminateReact::OnItemControllerDestroy(EliminateItem* itemController, EliminateItemType targetType,
                                             EliminateItemType subType, EliminateFlyType flyType, int lifeCount) {
  Bounty bounty = Appraise(itemController, targetType, flyType);
  // Replaces the flight built by Appraise, which carries kHitDelay and no subtype.
  bounty.flight.SetFlyInfo(itemController, targetType, kNoDelay, subType);
  bounty.lifeIndex = lifeCount;
  Credit(bounty, {});
  PlayHitSound(bounty);
}

// With shouldReact false this is a dry run: nothing is hit, and the answer tells whether the piece
// would give way. With shouldReact true the hits are made, but some kinds answer false even after
// a hit, because they keep their slot.
bool EliminateReact::DestroyOneItemDefinitely(EliminateItem* destroyItem, FlyList& flyList, bool shouldReact,
                                              int reactionIndex) {
  const HeldItem held = destroyItem;
  // Nothing alive in the way counts as a free slot.
  if (!held.Alive()) return true;
  const EliminateItemType type = destroyItem->itemType;
  const auto hit = [&](EliminateItemType destroyer) {
    return shouldReact && PropDestroyItem(destroyItem, destroyer, flyList, reactionIndex);
  };

  // A prop goes off instead of being hit, and it gives way in the dry run too.
  if (IsProp(type)) {
    if (shouldReact) Detonate(destroyItem);
    return true;
  }
  // These kinds are neither hit nor replaced.
  if (IsOneOf(type, {Grass, Shooter, DevilAngel, Hat, DoughNut, PlaceHolder, DoughNut1, TrainTarget})) return false;
  if (IsOneOf(type, {Train, TrainPathListener})) return hit(type);
  if (IsOneOf(type, {LinkListener2, SlotsListener, PiggyBank})) {
    if (destroyItem->CanDestroy(All)) hit(type);
    return false;
  }
  if (type == Generator3) {
    // Spends the spare lives with hits that credit nothing, so only the hit below is paid. From
    // life 2 it goes to 1, then 0, and stops; it also stops when a hit does not lower the life.
    for (int life = INT32_MAX; shouldReact && destroyItem->lifeIndex > 0 && destroyItem->lifeIndex < life;) {
      life = destroyItem->lifeIndex;
      destroyItem->NormalDestroy(false, reactionIndex, false, None, kHitDelay);
    }
  }
  if (type == Generator3 || IsPhonograph(type)) {
    hit(type);
    return false;
  }

  const EliminateItem* controller = destroyItem->itemController;
  // A listener is judged by its controller, which stands for the whole piece.
  if (!shouldReact) return (controller ? controller : destroyItem)->CanDestroy(Bomb);
  // A looping piece without a controller gets a single hit below and keeps its slot.
  if (controller || !destroyItem->enableLifeLoop) return HitUntilRefused(destroyItem, flyList);
  hit(Bomb);
  return false;
}

// Answers whether any hit landed. Lives that loop would take hits for ever, so it stops at a hit that gains nothing.
bool EliminateReact::HitUntilRefused(EliminateItem* item, FlyList& flyList) {
  const HeldItem held = item;
  const EliminateItem* controller = item->itemController;
  bool hasLanded = false;
  // Alive() is tested first, because the last hit may have sent the piece back to the pool.
  for (bool isGaining = true; isGaining && held.Alive() && !IsControllerDying(item);) {
    const int life = item->lifeIndex, controllerLife = controller ? controller->lifeIndex : 0;
    if (!PropDestroyItem(item, Bomb, flyList, ReactionCount())) break;
    hasLanded = true;
    // A looping life proves nothing, so only a fall in the controller's life counts for such a
    // piece. If a hit takes the controller from 3 to 2, another follows; if it stays at 3, the
    // loop ends.
    isGaining =
        (!item->enableLifeLoop && item->lifeIndex < life) || (controller && controller->lifeIndex < controllerLife);
  }
  return hasLanded;
}

// Answers whether a new piece may now take the slot. What is dying there leaves by itself.
bool EliminateReact::ClearSlot(EliminateGrid* grid, EliminateLayer layer, FlyList& flyList) {
  EliminateItem* inTheWay = grid->GetItemInLayer(layer);
  // The dry run comes first, so a piece that refuses is left untouched.
  if (!DestroyOneItemDefinitely(inTheWay, flyList, false, ReactionCount())) return false;
  DestroyOneItemDefinitely(inTheWay, flyList, true, ReactionCount());
  // The slot is read again, since the hits may have left the piece standing.
  const EliminateItem* left = HeldItem(grid->GetItemInLayer(layer)).Alive();
  return !left || IsControllerDying(left);
}

}  // namespace EliminateModule
