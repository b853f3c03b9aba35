/*
 * Takes a piece from a hit to its removal. The different kinds of hit check whether they may
 * strike, then meet in `StartItemDestroy`, which takes a life, plays the side effects and plans
 * the removal; afterwards the controller, if there is one, hears of the hit. Removal itself goes
 * through `DestroyItem`, which clears the cell and the listeners, and `Release`, which lets out a
 * target and returns the piece to the pool. The flags `dying` and `isRemoved` keep calls that come
 * back in the middle from doing the work twice.
 */
#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateMoveConfig.h"
#include "engine/presentation/ElementAnimations.h"
#include "engine/presentation/EliminateAnimator.h"
#include "engine/presentation/EliminateSoundType.h"
#include "engine/presentation/EliminateSpine.h"
#include "engine/rules/EliminatePhonograph.h"

// Destruction is re-entrant: almost every call into the manager may hit other pieces, or this one again.
namespace EliminateModule {
namespace {

using enum EliminateItemType;

constexpr float kLongestDeathClip = 1;
constexpr float kGeneratorRegrowTime = 0.3f;
constexpr float kPiggyBankCoinDelay = 0.6333333f;
constexpr Vec3 kPiggyBankCoinOffset{0, 2, 0};

}  // namespace

bool EliminateItem::NormalDestroy(bool isTarget, int reaction, bool destroyDirectly, EliminateItemType destroyer,
                                  float delayTime) {
  if (!CanDestroy(destroyer)) return false;
  // Read before the hit, which moves `lifeIndex` on. A dye life also rules out direct destruction,
  // because the piece must still be there to be dyed below.
  const bool isDyeLife = EntryOrNone(enableDye, lifeIndex);
  StartItemDestroy(isTarget, destroyDirectly && !isDyeLife, delayTime);
  if (!isDyeLife) {
    dyeType = None;
  } else if (IsColor(destroyer)) {
    DyeItem(destroyer);
    PlaySound(EliminateSoundType::DyeBagDyeing);
  }
  ReportToController(destroyer, reaction);
  return true;
}

bool EliminateItem::PropDestroy(bool isTarget, int reaction, EliminateItemType propType) {
  // One reaction of a prop strikes a piece once, except that -1 stands for no particular reaction
  // and is let through. The number is stored before the hit, so a call that comes back during it
  // is refused.
  if (!CanDestroy(propType) || (reactionIndex != -1 && reactionIndex == reaction)) return false;
  reactionIndex = reaction;
  StartItemDestroy(isTarget, true, kDelayDestroyTime);
  ReportToController(propType, reaction);
  return true;
}

// Answers true for the call that sets the flag and false while it stays set.
bool EliminateItem::ExchangeShine() {
  if (!CanInterrupt() || exchangeShine) return false;
  return exchangeShine = true;
}

bool EliminateItem::ExchangeDestroy(bool isTarget, int reaction) {
  if (!CanInterrupt() || !EnableDestroy(Exchange)) return false;
  StartItemDestroy(isTarget, false, kDelayDestroyTime);
  ReportToController(Exchange, reaction);
  return true;
}

bool EliminateItem::SyntheticDestroy(bool isTarget, EliminateGrid* syntheticGrid, int reaction) {
  if (!CanDestroy(All)) return false;
  dyeType = None;
  // Must be set before the hit, since `PlayDeathSideEffects` reads it to hold back the balloon's
  // own reaction.
  isWaterBalloonSyntheticDestroy = true;
  if (!enableSyntheticMove) return NormalDestroy(isTarget, reaction, false, None, kDelayDestroyTime);

  // A piece that slides skips `StartItemDestroy`, so the steps it still needs from there, such as
  // the bubble item, are done here.
  dying = true;
  GenerateBubbleItem();
  if (IsJigsawColor(itemType) && Page().ExistJigsawToCollect()) {
    Manager().CollectOneJigsawPiece(this);
    DestroyItem(false);
    return true;
  }
  // Pieces from further away slide in underneath the nearer ones.
  if (spriteRenderer && originShowSortingOrder > 0) {
    // The larger of the two distances counts: a piece 2 rows and 1 column away is drawn 2 lower.
    spriteRenderer->sortingOrder -= std::max(std::abs(parentGrid->hIndex - syntheticGrid->hIndex),
                                             std::abs(parentGrid->wIndex - syntheticGrid->wIndex));
  }
  StartRoutine(SyntheticMove(syntheticGrid->Position(), syntheticGrid != parentGrid));
  return true;
}

// A piece already on the target cell does not move but waits just as long, so the whole group
// disappears together. The sorting order is put back before the piece can return to the pool.
Routine EliminateItem::SyntheticMove(Vec3 toPosition, bool shouldMove) {
  const Vec3 start = Position();
  for (float rate = 0; rate < 1; rate += Time::Delta() * EliminateMoveConfig::Instance().syntheticSpeed) {
    if (shouldMove) GetNode()->SetPosition(Lerp(start, toPosition, rate));
    co_await NextFrame();
  }
  if (spriteRenderer && originShowSortingOrder > 0) spriteRenderer->sortingOrder = originShowSortingOrder;
  DestroyItem(false);
}

// Uses up the remaining lives one by one, so that the controller hears of each. From `lifeIndex` 2
// the loop takes two hits, and the call after it delivers the last.
bool EliminateItem::ForceDestroy(int reaction, float delay) {
  if (dying) return false;
  // A hit moves a train instead of taking a life, so its lives would never run out.
  while (lifeIndex > 0 && pathGrids.empty() && !isRemoved) {
    StartItemDestroy(false, false, -1);
    ReportToController(All, reaction);
  }
  StartItemDestroy(false, false, delay);
  // True if the last hit did not kill the piece, as happens when its lives loop or it moves along
  // a path instead.
  const bool hasSurvived = !std::exchange(dying, true);
  // Trains and stripes force their own listeners out, and keep their own count.
  if (!IsOneOf(itemType, {TrainPathListener, CandyStripeHardListener, CandyStripeSoftListener})) {
    ReportToController(All, reaction);
  }
  if (delay < 0) {
    DestroyItem(false);
  } else if (hasSurvived) {
    StartRoutine(DelayDestroyItem(delay, false));  // The hit only made it loop, so nothing else would remove it.
  }
  return true;
}

// The order comes from the controller, so nothing is reported back to it and no life is counted.
void EliminateItem::FromControllerDestroy() {
  dying = true;
  ChangeSpineAnimator(lifeIndex, true, true);
  DestroyItem(false);
}

void EliminateItem::ExitDestroy() {
  dying = true;
  StartRoutine(DelayDestroyItem(kDelayDestroyTime, false));
}

void EliminateItem::ReportToController(EliminateItemType destroyer, int reaction) {
  if (itemController) itemController->FromListenerDestroy(destroyer, this, reaction);
}

// `TakeLife` has to come first, as the later steps depend on the `dying` flag it settles. A piggy
// bank is not treated as a flying target, so it keeps its own death animation.
void EliminateItem::StartItemDestroy(bool isTarget, bool destroyDirectly, float delayTime) {
  if (MoveOnPath()) return;
  itemDestroyedOneRound = true;
  TakeLife(isTarget);
  PlayHitSideEffects();
  if (dying) PlayDeathSideEffects();
  if (destroyDirectly && dying) return DestroyItem(false);
  ScheduleRemoval(isTarget && itemType != PiggyBank, delayTime);
}

void EliminateItem::TakeLife(bool isTarget) {
  // At life 0 a looping piece starts again at its highest life instead of dying: with 3 lives, 0
  // is followed by 2.
  const bool loops = lifeIndex <= 0 && enableLifeLoop;
  if (loops) {
    RestartLifeLoop();
  } else {
    lifeIndex > 0 ? SetLifeIndex(lifeIndex - 1) : Dying();
    ChangeSpineAnimator(lifeIndex, true, dying);
    if (!isTarget) LifeChangeShowAnimation(dying ? "destroy" : "life_change");
    if (dying) GenerateBubbleItem();
  }
  ChangeLifeShowGO(lifeIndex, loops);
}

void EliminateItem::RestartLifeLoop() {
  SetLifeIndex(totalLifeCount - 1);
  const bool regrows = itemType == Generator3;
  animating |= regrows;
  Manager().LoopItemDestroyOneRound(this, regrows ? kGeneratorRegrowTime : -1);
  // A looping piece is not removed by this hit and so does not reach `Release`, which is why its
  // target comes out here.
  if (destroyTargetType != None) Manager().ItemGenerateTarget(this, destroyTargetType, 0);
  LifeChangeShowAnimation("life_change");
}

void EliminateItem::PlayHitSideEffects() {
  switch (itemType) {
    case Virus: Manager().OnVirusChanged(); break;
    case Plasticine: Manager().OnPlasticineChanged(); break;
    case Jam: Manager().RefreshJamShow(); break;
    case Slots: SlotScroll(); break;
    case PiggyBank: LifeChangeShowAnimation("life_change"); break;
    default: break;
  }
  if (IsPhonograph(itemType) && phonograph) phonograph->OnGridDestroyed(parentGrid->hIndex, parentGrid->wIndex);
  // A fish at rest flees; one that is still swimming here is caught when its bowl breaks.
  if (IsFishBowl(itemType) && fish && (dying || !fish->IsMoving())) Manager().FishAlarm(this, fish, fish->IsMoving());
}

void EliminateItem::PlayDeathSideEffects() {
  switch (itemType) {
    case Scallop:
    case ScallopFold: ShowEffect(EliminateConstant::PARTICLE_DIAM_RING); break;
    case Shell: ShowEffect(EliminateConstant::PARTICLE_SHELL); break;
    case Acorn: ShowEffect(EliminateConstant::PARTICLE_ACORN1); break;
    case UFO: Manager().UFOReaction(this); break;
    case MagicBottle: Manager().MagicBottleGenerateDrops(this); break;
    case JamJar: Manager().GenerateJam(parentGrid, 0); break;
    case CookieBox: Manager().CookieBoxGenerateCookies(parentGrid); break;
    default: break;
  }
  if (itemType == WaterBalloon && !isWaterBalloonSyntheticDestroy) Manager().WaterBalloonReaction(this);
  if (IsJigsawColor(itemType)) Manager().CollectOneJigsawPiece(this);
  // Relies on the enum listing the horizontal packs before the vertical ones. `listenerGrids` is
  // still filled, because the listeners are removed later.
  if (InRange(itemType, GrassPackHorizon1, GrassPackVertical5)) {
    Manager().GrassPackReaction(listenerGrids, /*isHorizon=*/itemType <= GrassPackHorizon5);
  }
}

// A piece whose copy flies to the target display makes way for it; any other dies by its animation if it has one.
void EliminateItem::ScheduleRemoval(bool isTarget, float delayTime) {
  if (!animator || (dying && isTarget)) {
    // A piece whose copy flies off is released without waiting for its death clip.
    const bool shouldDelay = !isTarget || FlyType() == EliminateFlyType::None;
    if (dying) StartRoutine(DelayDestroyItem(delayTime, shouldDelay));
    return;
  }
  animator->SetLife(lifeIndex);
  if (dying && !enableLifeLoop && IsActive()) {
    enableDelayRelease ? void(StartRoutine(animator->DelayNormalDestroy(delayTime))) : animator->NormalDestroy();
  }
  const Sprite* sprite = ForThisLife(lifeSprites);
  if (spriteRenderer && sprite) spriteRenderer->sprite = sprite;
}

Routine EliminateItem::DelayDestroyItem(float delay, bool shouldDelay) {
  if (delay > 0) co_await WaitSeconds(delay);
  DestroyItem(shouldDelay);
}

void EliminateItem::DestroyItem(bool shouldDelay) {
  if (!dying || isRemoved || !IsActive()) return;
  // Set before anything else, because the calls below may lead back here and the check above then
  // stops them.
  isRemoved = true;
  StopAllRoutines();
  ReleaseTrainHeldGrid();
  DestroyListeners();
  StopListeningForTargets();
  for (Node* fill : dyeFills) fill->SetActive(false);
  ResetSwitchShowSortingOrder();
  parentGrid->RemoveItem(this, true);
  Manager().OnOneItemDestroy(this);
  // If the page has been switched off by now, no target comes out and the piece does not go back
  // to the pool.
  if (!Page().GetNode()->IsActiveSelf()) return;

  if (enableDelayRelease && shouldDelay && spineAnimator) {
    // Started after `StopAllRoutines`, which would otherwise end it as well.
    StartRoutine(DelayReleaseItem(kLongestDeathClip));
  } else {
    Release(/*waitCount=*/0);
  }
  initialized = false;
  isPoped = true;
}

void EliminateItem::DestroyListeners() {
  for (EliminateItem* listener : OwnListeners()) {
    // Removing one listener can set off a reaction that takes the next from the pool for something else.
    if (listener->itemController == this) listener->FromControllerDestroy();
  }
}

Routine EliminateItem::DelayReleaseItem(float delay) {
  // The level must not end while a target is still to come out of this piece.
  if (destroyTargetType != None) Manager().SomeItemWaitToGenerate();
  // Waits until the clip is over, but no longer than `delay` seconds.
  for (; delay > 0 && spineAnimator->shouldPlaySpine; delay -= Time::Delta()) co_await NextFrame();
  // The 1 matches the single wait announced above, while a release without delay has announced
  // none and passes 0.
  Release(/*waitCount=*/1);
}

void EliminateItem::Release(int waitCount) {
  if (destroyTargetType != None) Manager().ItemGenerateTarget(this, destroyTargetType, waitCount);
  ReleaseBubblePair();
  // Comes last, since from here on the piece may be handed out again as something else.
  ReturnToPool();
}

void EliminateItem::DyeItem(EliminateItemType color) {
  const int colorIndex = int(color) - int(Match1);
  dyeType = color;
  // The hit has already been taken, so this changes the target of the life now showing. `Match3`
  // has index 2 and gives the type two after `DyeOnlyBag1`.
  SetEntry(targetType, lifeIndex, Offset(DyeOnlyBag1, colorIndex));
  ChangeSpineSkin(int(color), false);
  if (Node* fill = EntryOrNone(dyeFills, colorIndex)) fill->SetActive(true);
  if (lifeAnimatorShow) LifeChangeShowAnimation("life_change");
  const Sprite* dyed = EntryOrNone(dyeSprites, colorIndex);
  for (SpriteRenderer* renderer : {lifeAnimatorShow, spriteRenderer}) {
    if (renderer && dyed) renderer->sprite = dyed;
  }
  Manager().OnOneItemDyeChanged();
}

EliminateItem::TargetFlyInfo EliminateItem::GetTargetFlyInfo(EliminateItemType subType) const {
  TargetFlyInfo info{.position = Position(), .angle = GetNode()->Rotation()};
  if (itemType == Collector) {
    info.scale = {2, 2, 1};
  } else if (itemType == PiggyBank) {
    info.position = Position() + kPiggyBankCoinOffset;
    info.delay = kPiggyBankCoinDelay;
  } else if (itemType == Icecream) {
    info.position.reset();
    // The last hidden scoop of the colour wins. Scoops of one colour are lost in order of index,
    // so that is the one just hit: with two at 1 and 4, the second hit finds 4. If none matches,
    // the position stays empty.
    for (int i = 0; i < std::ssize(icecreamShowGOs); ++i) {
      const Node* scoop = icecreamShowGOs[i];
      if (EntryOrNone(icereamTypes, i) == subType && !scoop->IsActiveSelf()) info.position = scoop->Position();
    }
  } else if (!InRange(itemType, DogBox1, DogBox5)) {
    info.scale = GetNode()->LocalScale();
  }
  return info;
}

}  // namespace EliminateModule
