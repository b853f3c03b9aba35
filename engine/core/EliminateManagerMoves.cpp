// A move, from the touch that asks for it to its end, and the HUD's props.
#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateMove.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/presentation/EliminateSoundType.h"
#include "engine/presentation/EliminateTutoral.h"
#include "engine/presentation/SmallComponents.h"
#include "engine/reactions/EliminateInteraction.h"
#include "engine/reactions/EliminateReact.h"
#include "engine/rules/EliminatePhonograph.h"
#include "engine/rules/EliminateRule.h"

namespace EliminateModule {
namespace {

constexpr float kNoDelay = -1;

// The target that a pair of props counts for; `None` for a reaction that is no pair.
EliminateItemType PairTargetOf(EliminateReactType type) {
  using enum EliminateReactType;
  using enum EliminateItemType;
  // Both directions of a line with a missile share one target. TrySwitch also uses this table as
  // its test for a pair, so a reaction type left out here is settled as an ordinary switch and
  // adds nothing to a pair target.
  constexpr std::pair<EliminateReactType, EliminateItemType> kPairs[] = {
      {trippleMissle, CombineMissleMissle}, {cross, CombineLineLine},
      {horizonMissle, CombineLineMissle},   {verticalMissle, CombineLineMissle},
      {bigBomb, CombineBombBomb},           {bombMissle, CombineBombMissle},
      {lineBomb, CombineBombLine},          {ruinBall, CombineExchangeExchange},
      {missleBall, CombineExchangeMissle},  {lineBall, CombineExchangeLine},
      {bombBall, CombineExchangeBomb}};
  for (const auto& [pair, target] : kPairs) {
    if (pair == type) return target;
  }
  return None;
}

// Each flag puts the piece that arrives in that cell on its middle.
void ExchangePieces(EliminateGrid& fromG, EliminateGrid& toG, bool centresOnFrom, bool centresOnTo) {
  // Both pieces are read before either cell is written, since the first ReplaceItem changes what
  // toG holds.
  EliminateItem *fromItem = fromG.GetMatchItem(), *toItem = toG.GetMatchItem();
  toG.ReplaceItem(fromItem, false, centresOnTo, true);
  fromG.ReplaceItem(toItem, false, centresOnFrom, true);
}

bool HoldsColorBall(const EliminateGrid& grid) {
  return grid.GetMatchItem() && grid.GetMatchItem()->GetItemType() == EliminateItemType::Exchange;
}

}  // namespace

void EliminateManager::InteractionBegin(bool) {
  mover->HideHint();
  // Drops a hint or lesson that is still waiting to be reported, because the player has already
  // begun to act.
  isRestingMoveDue = false;
  // A lesson that asks for no move is dismissed by the touch itself, and the next step is asked
  // for at once.
  if (!tutoral || !tutoral->IsNoInteractTutoral()) return;
  tutoral->HideTutoral();
  ShowTutoral(true, 0);
}

void EliminateManager::InteractionFailed() { mover->ReShowHint(); }

// The cell must not be null. It has to belong to the page in view, with no slide or shuffle going
// on.
bool EliminateManager::CanMoveOn(const EliminateGrid* grid) {
  return currentPage && !isPageMove && grid->GetParentPage() == currentPage && !IsRefreshing(false);
}

bool EliminateManager::IsSwitch(EliminateGrid* gridA, EliminateGrid* gridB) {
  return EliminateInteraction::IsSwitch(gridA, gridB);
}

void EliminateManager::TrySwitch(EliminateGrid* fromG, EliminateGrid* toG, bool isTutoralSwitch) {
  if (!CanMoveOn(fromG) || !CanMoveOn(toG)) return;
  if (!isTutoralSwitch && ShouldTutoral()) {
    // The two cells are checked as step cells 0 and 1, so the order in which they were touched
    // matters during a lesson.
    if (!tutoral->IsInteractGrid(fromG, 0, false) || !tutoral->IsInteractGrid(toG, 1, false)) return;
    if (IsPageBusyWithNoFlyingInfo()) return;
  }
  // Judged before the slide starts and captured by value, so the callback settles the move by this
  // answer and does not ask the rules again.
  const EliminateReactInfo react = JudgeSwitch(*fromG, *toG);
  const bool isPair = PairTargetOf(react.reactType) != EliminateItemType::None;
  PlaySound(EliminateSoundType::SwitchFail, fromG->Position());
  // The cells keep their pieces until the slide ends. What the move does to the board, the count
  // and the targets happens in this callback.
  Switch(fromG, toG, isPair, kNoDelay, false, [this, fromG, toG, react, isPair] {
    isPair ? SettlePair(*fromG, *toG, react) : SettleSwitch(*fromG, *toG, react);
  });
}

EliminateReactInfo EliminateManager::JudgeSwitch(EliminateGrid& fromG, EliminateGrid& toG) const {
  // A colour ball is judged by the board as it will be.
  const bool looksAhead = HoldsColorBall(fromG) || HoldsColorBall(toG);
  // With a colour ball the pieces are really exchanged, judged and put back. If fromG holds ball A
  // and toG holds B, Combine gets (A, B) here, but without the exchange it would get (B, A). The
  // second exchange must run before returning, since the slide still expects the old places.
  if (looksAhead) ExchangePieces(fromG, toG, false, false);
  EliminateReactInfo react = Combine(toG.GetMatchItem(), fromG.GetMatchItem());
  if (looksAhead) ExchangePieces(fromG, toG, false, false);
  return react;
}

void EliminateManager::Switch(EliminateGrid* fromG, EliminateGrid* toG, bool isUniDirection, float delay,
                              bool isSwitchBack, Action OnComplete) {
  reactions->Switch(fromG, toG, isUniDirection, delay, isSwitchBack, std::move(OnComplete));
}

void EliminateManager::SettlePair(EliminateGrid& fromG, EliminateGrid& toG, const EliminateReactInfo& react) {
  // The pair goes off in toG, so its leading piece must lie there. When the rules chose the piece
  // that came from fromG, the two are exchanged first; otherwise the cells stay as they are.
  if (react.propItem->parentGrid != &toG) ExchangePieces(fromG, toG, false, true);
  // Read now, as firing may pool them.
  const EliminateItemType first = react.propItem->GetItemType();
  const EliminateItemType second = react.mixItem ? react.mixItem->GetItemType() : EliminateItemType::None;
  // Has to come before CountMove, which opens a new move: the event is meant for a previous move
  // that is still open.
  InteractionDoneBeforeReaction();
  reactions->GrassSpread({&toG, &fromG});
  PropReactions({react}, kNoDelay);
  CountMove();
  SetInteractionIndex(toG.hIndex, toG.wIndex);
  // Without a second piece there is no group to report, but the target below is still brought up
  // to date.
  if (second != EliminateItemType::None) {
    Raise(OnPropGroupTriggered, first, second);
    syntheticCounter.AddPropGroupTriggerCount(first, second);
  }
  FreshTarget(PairTargetOf(react.reactType), -1, false);
}

void EliminateManager::SettleSwitch(EliminateGrid& fromG, EliminateGrid& toG, const EliminateReactInfo& react) {
  // Matches are looked up from the cells, so the pieces must have changed places first. SwitchBack
  // undoes this when nothing comes of the move.
  ExchangePieces(fromG, toG, true, true);
  Reactions matches = MatchSynthetic(&fromG);
  // The matches of fromG stay ahead of those of toG, which decides what matches.front() is when a
  // prop fires as well.
  for (EliminateReactInfo& match : MatchSynthetic(&toG)) matches.push_back(std::move(match));
  const bool hasMatch = IsSwitchEffect(&fromG, &toG, matches), fires = react.reactType != EliminateReactType::none;
  if (!hasMatch && !fires) return SwitchBack(fromG, toG);

  InteractionDoneBeforeReaction();
  if (fires) {
    reactions->GrassSpread({&toG, &fromG});
    // A prop that fires without a match plays alone; with one, the first match is scored and
    // played together with it.
    hasMatch ? SyntheticAndPropReactions(react, matches.front()) : PropReactions({react}, kNoDelay);
  } else {
    SyntheticReactions(matches, false, Handler<>(this, &EliminateManager::OnInteractionReactionComplete));
  }
  CountMove();
  if (!fires || !hasMatch) {
    TryExitMove(&toG);
    TryExitMove(&fromG);
  }
  // A prop that also made a match is heard before the cells are dyed again, a plain match after.
  if (fires && hasMatch) PlayComboSound();
  for (const EliminateGrid* grid : {&toG, &fromG}) {
    if (EliminateItem* dyed = grid->DyeItem()) GridDye(dyed);
  }
  if (!fires && hasMatch) PlayComboSound();
  SetInteractionIndex(toG.hIndex, toG.wIndex);
}

void EliminateManager::SwitchBack(EliminateGrid& fromG, EliminateGrid& toG) {
  // The cells are passed in reverse, as the pieces already lie exchanged. When the slide back
  // ends, a second exchange restores the board. No move is counted on this path.
  Switch(&toG, &fromG, false, kNoDelay, true, [this, &fromG, &toG] {
    ExchangePieces(fromG, toG, true, true);
    shouldHint = shouldRefresh = true;
    CheckFall();
    InteractionFailed();
  });
  PlaySound(EliminateSoundType::SwitchFail, fromG.Position());
}

bool EliminateManager::IsSwitchEffect(const EliminateGrid* switchG1, const EliminateGrid* switchG2,
                                      const Reactions& syntheticInfos) {
  // Reads parentGrid as it is now, so the pieces must already lie in their new cells when this is
  // asked.
  const auto isSwapped = [=](const EliminateItem* item) {
    return item->parentGrid == switchG1 || item->parentGrid == switchG2;
  };
  // An empty list gives false, and so does a list of three or more. With one or two matches, at
  // least one must contain a piece from the two cells.
  return syntheticInfos.size() <= 2 &&
         std::any_of(syntheticInfos.begin(), syntheticInfos.end(), [&](const auto& match) {
           return std::any_of(match.matchItems.begin(), match.matchItems.end(), isSwapped);
         });
}

void EliminateManager::TryDoubleTap(EliminateGrid* tapG) {
  if (!CanMoveOn(tapG) || IsUIPropSelected()) return InteractionFailed();
  if (ShouldTutoral() && (!tutoral->IsInteractGrid(tapG, 0, true) || IsPageBusyWithNoFlyingInfo()))
    return InteractionFailed();
  const EliminateReactInfo react = Combine(tapG->GetMatchItem(), nullptr);
  // A tap without a reaction costs no move and brings the hint back.
  if (react.reactType == EliminateReactType::none) return InteractionFailed();
  InteractionDoneBeforeReaction();
  PropReactions({react}, kNoDelay);
  CountMove();
  SetInteractionIndex(tapG->hIndex, tapG->wIndex);
}

// Called once the reaction has been started, not when it has finished; its end is reported through
// OnInteractionReactionComplete.
void EliminateManager::CountMove() {
  InteractSucceed();
  currentPage->SpreadOneInteractionDoneAfterReactionEvent();
}

void EliminateManager::InteractSucceed() {
  // A new move may begin before the last one has been ended. The old one is closed first, so that
  // its spreading, praise and combo count are not mixed with those of the new move.
  if (interactSucceed) OnOneInteractionDone();
  MinusOneInteractionShow();
  ++interactionUsedCount;
  // Read back after the shown count has gone down, so the order of these lines matters.
  interactionLeftCount = GetInteractionCountDown();
  interactSucceed = true;
  isRestingMoveReported = false;
  Raise(OnMoveMade);
  CheckGridsReactions();
  if (tutoral) tutoral->HideTutoral();
  BeginDynamicStrategyMove();
}

void EliminateManager::InteractionDoneBeforeReaction() {
  if (interactSucceed) currentPage->SpreadOneInteractionDoneBeforeReactionEvent();
}

void EliminateManager::OnInteractionReactionComplete() {
  // The handler runs later, when the page may be gone.
  if (currentPage) currentPage->SpreadOneInteractionReactionDoneEvent();
}

void EliminateManager::OnOneInteractionDone() {
  // Virus spreads at the end of a move that destroyed none of it, and plasticine follows the same
  // rule. Both tests and the event below need destroyedTypes, so it is cleared after them.
  if (!destroyedTypes.contains(EliminateItemType::Virus))
    currentPage->PlayVirusSpreadAnimation(reactions->VirusSpread());
  if (!destroyedTypes.contains(EliminateItemType::Plasticine))
    currentPage->PlayPlasticineSpreadAnimation(reactions->PlasticineSpread());
  currentPage->SpreadOneInteractionDoneEvent(destroyedTypes);
  destroyedTypes.clear();
  shouldHint = shouldRefresh = true;
  ShowTutoral(true, 0);
  // Must run before the next line, which resets the combo count that it reads.
  ShowPraise();
  comboCount = refreshCount = 0;
  OnOneInteractionDoneListener();
  // Cleared after the page and the listeners have been told, so they can still see what this move
  // did.
  EliminatePhonograph::IsSomePhonographDestroyed() = false;
  isConveyBeltMoving = currentPage && currentPage->Convey();
  AddCurrentRoundDynamicStrategyPropExecuteInfor();
}

EliminateReactInfo EliminateManager::Combine(EliminateItem* toItem, EliminateItem* fromItem) const {
  return rules ? rules->Combine(toItem, fromItem, false) : EliminateReactInfo{};
}

EliminateManager::Reactions EliminateManager::MatchSynthetic(EliminateGrid* matchGrid) {
  return rules->MatchSynthetic(matchGrid);
}

void EliminateManager::PropReactions(const Reactions& reacts, float stagger) {
  // Counted before playing, since firing may return to the pool the pieces that the reactions
  // point at.
  score.CountInteractionScore(reacts);
  reactions->PropReactions(reacts, stagger, Handler<>(this, &EliminateManager::OnInteractionReactionComplete));
}

void EliminateManager::SyntheticReactions(const Reactions& reacts, bool isAutoFall, const Action& OnComplete) {
  // Cascades and the player's own matches are scored by separate rules.
  isAutoFall ? score.CountAutoScore(reacts) : score.CountInteractionScore(reacts);
  reactions->SyntheticReactions(reacts, isAutoFall, OnComplete);
}

void EliminateManager::SyntheticAndPropReactions(const EliminateReactInfo& propReact,
                                                 const EliminateReactInfo& syntheticReact) {
  score.CountInteractionScore({propReact, syntheticReact});
  reactions->SyntheticAndPropReactions(propReact, syntheticReact);
}

void EliminateManager::PlayComboSound() {
  using Sound = EliminateSoundType;
  constexpr std::array kSounds = {Sound::Eliminate, Sound::Combo,  Sound::Combo1, Sound::Combo2,
                                  Sound::Combo3,    Sound::Combo4, Sound::Combo5};
  // The count is capped at the last sound: 0 plays Eliminate, 3 plays Combo2, and 6 or more plays
  // Combo5.
  PlaySound(kSounds[std::min(size_t(comboCount), kSounds.size() - 1)]);
}

void EliminateManager::ShowPraise() {
  // Counts of 0 to 4 get no praise and 5 to 7 get WOW. From 8 on, an odd draw gives SUPER and an
  // even one GOOD.
  constexpr int kWowFrom = 5, kMoreFrom = 8;
  if (comboCount < kWowFrom) return;
  if (comboCount < kMoreFrom) {
    PlaySound(EliminateSoundType::PraiseWOW);
    pop->WOW();
  } else if (Random::Effects().Range(0, 10) % 2 == 1) {
    PlaySound(EliminateSoundType::PraiseSuper);
    pop->SUPER();
  } else {
    PlaySound(EliminateSoundType::PraiseGood);
    pop->GOOD();
  }
}

void EliminateManager::OnlyClickOneGrid(EliminateGrid* clickedGrid) {
  // A touch beside the board gives up the selected prop, except while a lesson is pending, which
  // may need it.
  if (!clickedGrid && !ShouldTutoral()) gamingUI->ClearFunctionButtonState();
  if (clickedGrid && (!tutoral || tutoral->IsInteractGrid(clickedGrid, 0, false)))
    gamingUI->OnOneGridClicked(clickedGrid);
}

void EliminateManager::HammerButtonEvent(EliminateGrid* hammerGrid) {
  // Takes one life as a missile hit would. InteractSucceed is not called, so the move count stays
  // as it was.
  reactions->DestroyOneGridOneLife(hammerGrid, EliminateItemType::Missle, reactions->ReactionCount());
  shouldHint = true;
}

void EliminateManager::LineButtonEvent(EliminateGrid* grid, bool isHorizon, Action OnComplete) {
  StartRoutine(reactions->UILineReaction(grid, isHorizon, [this, OnComplete = std::move(OnComplete)] {
    // Raised when the line has finished, so the hint is looked for on the board it leaves.
    // OnComplete may be empty.
    shouldHint = true;
    Raise(OnComplete);
  }));
}

void EliminateManager::ShuffleButtonEvent() { Shuffle(); }

bool EliminateManager::Shuffle() {
  std::vector<EliminateRefreshInfo> plan;
  // When the rules find no new arrangement, nothing moves, no sound is played and the caller gets
  // false.
  if (!rules->RefreshGrids(plan)) return false;
  reactions->RefreshGrids(std::move(plan));
  PlaySound(EliminateSoundType::Refresh);
  return true;
}

bool EliminateManager::IsUIPropSelected() const { return gamingUI && gamingUI->IsFunctionButtonClicked(); }

bool EliminateManager::IsInteractUIProp(PropType propType) const {
  // Without a lesson object no prop is held back.
  return !tutoral || tutoral->IsInteractUIProp(propType);
}

void EliminateManager::OnOneFunctionButtonClicked(PropType propType) {
  // Pressing a prop that the lesson allows moves the lesson on; other buttons leave it where it
  // is.
  if (IsInteractUIProp(propType)) ShowTutoral(true, 0);
}

void EliminateManager::ClearInteraction() {
  if (interaction) interaction->ClearInteractInfo();
}

Vec3 EliminateManager::GetUIPropButtonScreenPosition(PropType propType) const {
  // Without a HUD this gives the zero vector, which a caller cannot tell from a real position
  // there.
  return gamingUI ? gamingUI->GetPropScreenPosition(propType) : Vec3{};
}

}  // namespace EliminateModule
