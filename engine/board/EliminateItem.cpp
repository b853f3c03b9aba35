/*
 * Sets up a board piece for each use, answers what may be done to it now, and follows it through
 * birth, falling and its return to the pool. InitialItem clears flags, attaches the cell, finds
 * the child parts on the first run and then prepares animators, kind and attachments. The state
 * flags are shared throughout: births, falls and locks set them, the Can... queries read them, and
 * animation events clear several of them. Per-life lists are indexed by lifeIndex, which counts
 * down to 0 for the last life. The manager is reached through the cell, so a piece needs a cell
 * before most calls that use it.
 */
#include "engine/board/EliminateItem.h"

#include <algorithm>

#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateMessager.h"
#include "engine/presentation/ElementAnimations.h"
#include "engine/presentation/EliminateAnimator.h"
#include "engine/presentation/EliminateSpine.h"
#include "engine/presentation/SmallComponents.h"
#include "engine/rules/EliminatePhonograph.h"
#include "platform/ui/Text.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

constexpr int kEndlessPiggyBankLives = 1000;

// Accepts a null node, so the result of a failed search can be passed straight in.
template <class T>
T* ComponentOn(const Node* node) {
  return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace

void ResetTransform(Node& node) {
  node.SetLocalPosition(Vec3(0));
  node.SetLocalRotation(0);
  node.SetLocalScale(1);
}

REGISTER_COMPONENT(EliminateItem);

// Defined here rather than in the header because the unique_ptr to EliminateAnimator needs the
// complete type to delete it.
EliminateItem::EliminateItem() = default;
EliminateItem::~EliminateItem() = default;

// Fields such as useCount_ and arePartsFound_ are not listed, as they belong to the instance and
// not to its template.
void EliminateItem::Describe(FieldList& fieldList) {
  ADD_FIELDS(itemType, layer, totalLifeCount, lifeIndex, oneType, enableLifeLoop, countLifeFromListeners,
             destroyRestrictType, matchInfluence, propInfluence, targetType, flyType, stepAdd, freezeGrassSpread,
             stopLineInfluence, enableDye, lifeSprites, lifeShowGOs);
  ADD_FIELDS(enableMatch, enableSwitch, enableDoubleTap, enableFall, enableWave, ignoreCover, enableGrassSpread,
             enableGenerateItem, enableSyntheticMove, enableSpreadInfluence, enableSecondDestroy, enableDelayRelease,
             enableParticleFollow, itemDestroyInfluence, destroyTargetType);
  ADD_FIELDS(freezeMatch, freezeSwitch, freezeDoubleTap, freezeFall, freezeWave, freezeVirusSpread,
             freezePlasticineSpread);
  ADD_FIELDS(spriteRenderer, lifeText, isSortingOrderHAscending, isSortingOrderWAscending, dyeSprites, dyeFills);
  ADD_FIELDS(trainHead, trainMoveCurve, trainDestroyAnimateName, trainIdleAnimateName, trainMoveHorizonAnimateName,
             trainMoveVerticalAnimateName);
  ADD_FIELDS(slotScrollGO, slotTargetSprites, slotTargetRenderers, slotTargetTransforms, slotShowThresholdTop,
             slotShowThresholdBottom, icereamTypes);
  // Listed so that restoring the template also clears what the last use left behind.
  EliminateItemState& state = *this;
  ADD_FIELDS(state);
}

// Valid only once JustSetParentGrid has been given a cell, since nothing else here sets manager_.
EliminateManager& EliminateItem::Manager() const { return *manager_; }

EliminatePage& EliminateItem::Page() const { return *parentGrid->GetParentPage(); }

EliminateGrid* EliminateItem::GetContainGrid() const { return parentGrid; }

Node* EliminateItem::FindShown(std::string_view path) const { return showGO ? showGO->Find(path) : nullptr; }

void EliminateItem::BindRelay(Node* node) {
  if (auto* relay = ComponentOn<EliminateMessager>(node)) relay->SetItem(this);
}

void EliminateItem::InitialItem(EliminateGrid* parent) {
  ClearStates();
  JustSetParentGrid(parent);
  if (parent) {
    GetNode()->SetParent(parent->GetLayerRoot(layer));
    // Must follow SetParent: the local values are relative to the new parent.
    ResetTransform(*GetNode());
  }
  // Trains count down from the full path, so a path of 5 cells starts at 5; a piece without a path
  // starts at 0.
  pathIndex = int(pathGrids.size());
  pathMoveCount = 0;

  // Runs once per instance, however often it is reused. A second run would append the same sorting
  // parts to sortingOrders again.
  if (!std::exchange(arePartsFound_, true)) FindParts();
  if (!spriteRenderer) spriteRenderer = ComponentOn<SpriteRenderer>(showGO);
  // A template without dye settings gets one false per life. The clamp keeps a negative count from
  // becoming a huge size.
  if (enableDye.empty()) enableDye.assign(size_t(std::max(totalLifeCount, 0)), false);
  ResetWaveTransform();
  InitialAnimators();
  InitialPromptGlowRenderer();
  InitialKind();
  // From here on lifeIndex is the starting life, because InitialKind may just have changed it.
  ChangeSpineAnimator(lifeIndex, false, false);
  ChangeLifeShowGO(lifeIndex, false);
  SetLifeDestroySprite();
  InitialAttachments();
  initialized = true;
}

void EliminateItem::ClearStates() {
  falling = switching = dying = conveying = animating = borning = bornFallLock = itemLock = exchangeShine = false;
  isRemoved = isPoped = isSlotScrolling = isWaterBalloonSyntheticDestroy = itemDestroyedOneRound = false;
  bubbleItem = nullptr;
  reactionIndex = -1;
  dyeType = None;
}

void EliminateItem::FindParts() {
  sortingGroup = GetComponent<SortingGroup>();
  for (auto* order : GetNode()->GetComponentsInChildren<EliminateSortingOrder>()) sortingOrders.push_back(order);
  waveTransform = GetNode()->Find("wave");
  showGO = GetNode()->Find("wave/show");
  // Only the wrapper is made here; InitialAnimators hands it the real Animator on each set-up. Its
  // existence also proves that showGO is present.
  if (ComponentOn<Animator>(showGO)) animator = std::make_unique<EliminateAnimator>();
  lifeAnimator = ComponentOn<Animator>(FindShown(lifeAnimatorGOName));
  lifeAnimatorShow = ComponentOn<SpriteRenderer>(FindShown(lifeAnimatorGOName));
  spineAnimator = ComponentOn<EliminateSpine>(FindShown("spine"));
  if (!spineAnimator) spineAnimator = ComponentOn<EliminateSpine>(FindShown("lifeChangeShow/spine"));
  diamondRingAnimator = ComponentOn<Animator>(FindShown("diamond_ring"));
  phonograph = ComponentOn<EliminatePhonograph>(FindShown("phonograph"));
  panda = ComponentOn<EliminatePanda>(showGO);
  // InitialItem fills in spriteRenderer only after this method, so the same fallback to showGO is
  // needed here.
  const SpriteRenderer* mainSprite = spriteRenderer ? spriteRenderer.Get() : ComponentOn<SpriteRenderer>(showGO);
  if (mainSprite) originShowSortingOrder = mainSprite->sortingOrder;
}

void EliminateItem::InitialAnimators() {
  if (animator) {
    animator->InitialAnimator(manager_, showGO->GetComponent<Animator>());
    animator->SetLife(lifeIndex);
    animator->PlayDefaultIdle();
  }
  if (lifeAnimator) {
    lifeAnimator->SetEnabled(true);
    lifeAnimator->Play(lifeIdleAnimatorStateName);
  }
  if (spineAnimator) {
    spineAnimator->InitialSpine(manager_);
    spineAnimator->InitializeFall();
  }
}

// Scallops return early and popcorn skips the last line, so these kinds keep the lifeIndex they
// came with. Other kinds start at their highest life, for example index 2 for three lives.
void EliminateItem::InitialKind() {
  if (itemType == Scallop || itemType == ScallopFold) {
    if (diamondRingAnimator) diamondRingAnimator->Play(itemType == Scallop ? "unfold" : "fold");
    return;
  }
  if (itemType == Icecream) TakeScoops();
  // The test of initialized keeps a repeated InitialItem from registering the listener twice;
  // OnRelease removes it again.
  if ((itemType == PiggyBank || itemType == Popcorn) && !initialized) {
    Manager().AddTargetCollectDoneListener({this, &EliminateItem::OnTargetCollectDone});
  }
  if (itemType == PiggyBank) ShowPiggyBankClosed(false);
  if (itemType != Popcorn) SetLifeIndex(totalLifeCount - 1);
}

void EliminateItem::InitialAttachments() {
  Node* lifeChangeShow = FindShown(lifeAnimatorGOName);
  BindRelay(showGO);
  BindRelay(lifeChangeShow);
  for (Node* lifeShow : lifeShowGOs) BindRelay(lifeShow);
  if (panda) panda->Initialize(this);
  // The bowl and the phonograph need a cell, whereas the relays and the panda are bound even
  // without one.
  if (!parentGrid) return;
  if (auto* bowl = ComponentOn<EliminateFishBowl>(lifeChangeShow)) {
    bowl->Initialize(parentGrid->hIndex, parentGrid->wIndex, lifeChangeShow);
  }
  if (phonograph) phonograph->Initialize(manager_, parentGrid);
}

// A null grid clears the cell but leaves manager_ alone, so a piece off the board can still reach
// its manager, for instance to be pooled.
void EliminateItem::JustSetParentGrid(EliminateGrid* grid) {
  parentGrid = grid;
  if (!grid) return;
  manager_ = grid->manager;
  if (fish) fish->ChangeGrid(grid->wIndex);
}

void EliminateItem::SetFish(EliminateFish* bowlFish) {
  fish = bowlFish;
  // Keeping the world transform stops the fish from jumping as it changes parent.
  if (fish) fish->GetNode()->SetParent(showGO, Keep::World);
}

bool EliminateItem::ExistFish() const { return fish; }

// Does nothing before InitialItem has found the phonograph and set a cell.
void EliminateItem::SetPhonographGrids(const EliminateItemData& itemData) {
  if (phonograph && parentGrid) phonograph->InitializeGridCount(itemData, *parentGrid);
}

void EliminateItem::SetSortingOrder(int gridH, int gridW) {
  // One row weighs as much as kMaxGridWidth columns. With both directions ascending, row 2 and
  // column 3 give 3 + 2 * kMaxGridWidth.
  const int order = (isSortingOrderWAscending ? gridW : kMaxGridWidth - gridW) +
                    kMaxGridWidth * (isSortingOrderHAscending ? gridH : kMaxGridHeight - gridH);
  if (sortingGroup) sortingGroup->sortingOrder = order;
  for (EliminateSortingOrder* part : sortingOrders) part->SetSortingOrder(order);
}

void EliminateItem::ResetTotalLifeCount(int count) {
  // Such a bank loops its lives and keeps the template's count and lists.
  if (itemType == PiggyBank && count >= kEndlessPiggyBankLives) {
    enableLifeLoop = true;
    return;
  }
  totalLifeCount = count;
  // Each list becomes count copies of its entry 0, the one for the last life; an empty list gets
  // default values. With count 3, all three lives behave alike and lifeIndex becomes 2. The count
  // must not be negative, as it is cast to size_t.
  const auto repeatLastLife = [count](auto&... lists) { (lists.assign(size_t(count), EntryOrNone(lists, 0)), ...); };
  repeatLastLife(destroyRestrictType, stepAdd, freezeGrassSpread, matchInfluence, propInfluence, stopLineInfluence,
                 targetType, flyType, lifeSprites, enableDye);
  SetLifeIndex(count - 1);
}

// Indexes start at 0 but the label counts lives left, so index 2 shows "3".
void EliminateItem::SetLifeIndex(int life) {
  lifeIndex = life;
  ShowLifeSprite(spriteRenderer);
  if (lifeText) lifeText->text = std::to_string(life + 1);
}

EliminateItemType EliminateItem::GetItemType() const {
  if (dyeType != None) return dyeType;
  // Relies on jigsaw colours and plain colours being in the same order: the kind two after
  // JigsawMatch1 becomes the one two after Match1.
  return IsJigsawColor(itemType) ? Offset(Match1, int(itemType) - int(JigsawMatch1)) : itemType;
}

// ForThisLife yields the default value when the list has no entry for this life, so a short list
// is no error.
bool EliminateItem::MatchInfluence(EliminateItemType matchType) const {
  return IsOneOf(ForThisLife(matchInfluence), {All, matchType});
}

bool EliminateItem::PropInfluence(EliminateItemType propType) const {
  return IsOneOf(ForThisLife(propInfluence), {All, propType});
}

// Unlike the match and prop lists, this one is searched whole and does not depend on the life.
bool EliminateItem::ItemDestroyInfluence(EliminateItemType destroyedType) const {
  return std::count(itemDestroyInfluence.begin(), itemDestroyInfluence.end(), destroyedType) > 0;
}

// `animating` alone does not hold a piece: the fall cuts the animation short.
bool EliminateItem::CanFall() const {
  return !(dying || switching || bornFallLock || syntheticFallLock || itemLock || exchangeShine || falling ||
           conveying) &&
         IsActive();
}

bool EliminateItem::CanDestroy(EliminateItemType destroyItemType) const {
  return !itemLock && CanPropDestroyWithNoLock(destroyItemType);
}

// Differs from CanDestroy only in ignoring itemLock. Falling or conveying does not prevent a hit,
// but a running animation does, although it would not prevent a fall.
bool EliminateItem::CanPropDestroyWithNoLock(EliminateItemType destroyItemType) const {
  return !(dying || switching || animating || exchangeShine) && IsActive() && EnableDestroy(destroyItemType);
}

bool EliminateItem::EnableDestroy(EliminateItemType destroyItemType) const {
  // A piggy bank ignores its restriction list and can be hit only while it is a target.
  if (itemType == PiggyBank) return Manager().IsTarget(PiggyBank);
  const EliminateItemType restriction = ForThisLife(destroyRestrictType);
  // With no restriction entry, the life yields only to a colour, and only if enableDye is true for
  // that life.
  if (restriction == None) return EntryOrNone(enableDye, lifeIndex) && IsColor(destroyItemType);
  return restriction == All || destroyItemType == All || destroyItemType == restriction;
}

void EliminateItem::UnLockItem() {
  itemLock = false;
  // CanFall refuses a locked piece, so the fall check has to come after the lock is cleared.
  Manager().CheckFall();
}

void EliminateItem::Born(bool isPropBorn, bool shouldLock, bool isBonusTime) {
  // Returning before the locks are set matters: they are released by animation events, which a
  // piece without an animator would not get.
  if (!animator) return;
  if (shouldLock) animating = bornFallLock = true;
  animator->Born(isPropBorn, isBonusTime);
}

// Separate from OnBornAnimaDone, so that a piece may start falling before animating is cleared.
void EliminateItem::OnBornLockDone() {
  bornFallLock = false;
  if (parentGrid) Manager().CheckFall();
}

void EliminateItem::StartFall(bool isSpawnFall) {
  falling = true;
  // Cleared here because the interrupted animation may never report its end, which would leave the
  // piece busy.
  animating = false;
  if (animator) animator->StartFall(isSpawnFall);
  if (spineAnimator) spineAnimator->Fall();
}

// Changes only which cell the piece belongs to; falling stays set until FinishFall, and the node
// is not moved here.
void EliminateItem::FallTo(EliminateGrid* toG) {
  JustSetParentGrid(toG);
  if (panda) panda->StateChanged();
}

// Expects parentGrid to be the landing cell already, since the animator is given that cell's
// direction.
void EliminateItem::FinishFall(float fallSpeed) {
  falling = false;
  if (animator) animator->FinishFall(fallSpeed, parentGrid->direction);
  if (spineAnimator) spineAnimator->FallFinish();
}

void EliminateItem::OnFallFinishAnimaDone() {
  if (animator) animator->OnFallFinishAnimaDone(falling);
}

void EliminateItem::DisableAnimator() {
  // While birth still holds the piece, animating stays or becomes true; otherwise it ends here.
  animating = bornFallLock;
  if (animator && !bornFallLock && !falling && !dying) animator->SetEnable(false);
}

void EliminateItem::OnBelongedGridRemoveItem() {
  if (panda) panda->OnBelongedGridItemMoved();
}

void EliminateItem::ReturnToPool() { Manager().ReleaseItemInstance(GetNode(), this, itemType); }

void EliminateItem::OnRelease() {
  // Routines or callers that noted the earlier count can now tell that this use has ended.
  ++useCount_;
  if (animator) animator->OnRelease();
  if (spineAnimator) spineAnimator->OnRelease();
  StopListeningForTargets();
  StopAllRoutines();
}

void EliminateItem::StopListeningForTargets() {
  // Runs for every kind, not just those that registered. manager_ is null if the piece never had a
  // cell.
  if (manager_) manager_->RemoveTargetCollectDoneListener({this, &EliminateItem::OnTargetCollectDone});
}

void EliminateItem::OnDestroy() {
  // The wrapper can exist without a real Animator, so both are checked.
  if (animator && animator->animator) animator->ReleaseAnimator();
  StopListeningForTargets();
}

}  // namespace EliminateModule
