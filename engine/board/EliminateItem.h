#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/board/EliminateItemTraits.h"
#include "engine/board/GridTable.h"
#include "engine/level/EliminateItemData.h"
#include "platform/scene/Component.h"

class Animator;
class SortingGroup;

namespace EliminateModule {

class ControllerMove;
class EliminateAnimator;
class EliminateFish;
class EliminateItem;
class EliminateManager;
class EliminatePage;
class EliminatePanda;
class EliminatePhonograph;
class EliminateSortingOrder;
class EliminateSpine;
enum class EliminateSoundType;

// Back to its parent's origin, unturned and at full size.
void ResetTransform(Node& node);

// All that one use of a piece adds to its template. It is left as it is when the piece goes back to the pool, where
// callers may still read it, and starts afresh when the piece is taken again.
struct EliminateItemState {
  Ref<EliminateGrid> parentGrid;
  EliminateItemType dyeType = EliminateItemType::None;
  int dynamicStrategyID = -1;

  bool falling = false, switching = false, dying = false, conveying = false;
  bool animating = false;          // An animation must finish before anything else happens to it.
  bool bornFallLock = false;       // Its birth holds it in place.
  bool itemLock = false;           // A reaction holds it.
  bool syntheticFallLock = false;  // Holds it in place; nothing sets it at present.
  bool borning = false;
  bool exchangeShine = false;  // A colour ball has picked it.
  bool initialized = false;
  bool isRemoved = false;  // It has left the board, though it may still be playing its death clip.
  bool isPoped = true;     // Its pop effect has been played or is not wanted.
  bool isWaterBalloonSyntheticDestroy = false;

  // The present move.
  int reactionIndex = -1;  // The last prop reaction that hit it.
  bool itemDestroyedOneRound = false;
  bool oneNewInteractionRound = true;
  std::set<int> oneRoundControllerDestroyReactionMap;

  // Multi-cell pieces. A controller sits in no slot; its listeners fill the cells and pass their hits on.
  Ref<EliminateItem> itemController;
  std::vector<Ref<EliminateItem>> itemListeners;
  std::vector<Ref<EliminateGrid>> listenerGrids;
  std::shared_ptr<ControllerMove> controllerMoveInfor;  // Only when the listeners fall.

  // Collectors and collect rockets.
  EliminateItemType collectType = EliminateItemType::None;
  int collectCount = 0;  // The pieces not yet on their way, minus one.
  std::vector<Ref<EliminateItem>> collectorPlaceHolders;
  Ref<Node> collectRocketGO;

  // Candy stripes.
  int candyStripeLength = 1;                             // The listeners of the body still standing.
  int candyStripeDestroyCount = 0;                       // Hits waiting to be played.
  std::vector<Ref<EliminateItem>> candyStripeListeners;  // From the head's cell outward.
  Ref<Animator> candyStripeAnimator;

  // Trains, which travel their path from its last cell to its first.
  std::vector<Ref<EliminateGrid>> pathGrids;
  int pathIndex = 0;                 // Cells left.
  int pathMoveCount = 0;             // Steps waiting to be taken.
  Ref<EliminateGrid> trainHeldGrid;  // The cell it is leaving, into which nothing may fall yet.

  // Slot machines.
  std::array<int, 6> slotRates{};
  std::array<int, 3> slotTargetIndexs{};
  bool isSlotScrolling = false;

  // Ice creams and bulbs.
  std::vector<Ref<Node>> icecreamShowGOs, bulbLifeGOs;
  std::vector<EliminateItemType> bulbTypes;
  std::map<EliminateItemType, std::vector<Ref<SpriteRenderer>>> bulbTypeToSprite;  // A colour's picture in each lamp.
  int bulbTypeIndex = 0, bulbTypeNextIndex = 0;

  // Bubbles.
  Ref<EliminateItem> bubbleItem;  // The piece this one turns into.
  Ref<Node> bubbleGO;
  bool isBubbleSetRound = false;

  Ref<EliminateFish> fish;
  int switchOriginShowSortingOrder = -1;

  // Templates can set none of it.
  void Describe(FieldList&) {}
};

// A piece: the thing in one slot of one cell, or the controller of a piece that covers several cells.
//
// Its node has a child "wave" that wobbles, and below that "show" with the main sprite, the animator and the relay.
class EliminateItem : public Component, public EliminateItemTraits, public EliminateItemState {
 public:
  // How the copy that flies to the target display starts out.
  struct TargetFlyInfo {
    std::optional<Vec3> position;  // Absent for an ice cream that has lost no scoop of the colour.
    Vec3 scale{1};
    float angle = 0;
    std::optional<float> delay;  // Absent when the caller's own holds.
  };

  EliminateItem();
  ~EliminateItem() override;
  void Describe(FieldList& fieldList) override;

  // Set-up.

  // Readies a piece that was taken from the pool, and parents it to the cell when there is one.
  void InitialItem(EliminateGrid* parent);
  void SetSortingOrder(int gridH, int gridW);
  void ResetTotalLifeCount(int count);
  void JustSetParentGrid(EliminateGrid* grid);
  void SetFish(EliminateFish* bowlFish);
  void SetPhonographGrids(const EliminateItemData& itemData);
  // Without dying, and without leaving its slot.
  void ReturnToPool();
  // Called by the manager as it pools the piece.
  void OnRelease();
  // Changes each time the piece is pooled, so that whoever waits on it can tell that it is still the same piece.
  int UseCount() const { return useCount_; }

  // Kind and lives.

  // What it matches as: its dye, the plain colour of a jigsaw piece, or else its own kind.
  EliminateItemType GetItemType() const;
  EliminateItemType GetOriginItemType() const { return itemType; }
  EliminateLayer GetItemLayer() const { return layer; }
  EliminateItemType DyeType() const { return dyeType; }
  int LifeIndex() const { return lifeIndex; }
  void SetLifeIndex(int life);
  EliminateGrid* GetContainGrid() const;
  Vec3 Position() const { return GetNode()->Position(); }
  bool IsActive() const { return GetNode()->IsActiveSelf(); }

  int StepAdd() const { return ForThisLife(stepAdd); }
  bool FreezeGrassSpread() const { return ForThisLife(freezeGrassSpread); }
  bool StopLineInfluence() const { return ForThisLife(stopLineInfluence); }
  EliminateItemType TargetType() const { return ForThisLife(targetType); }
  EliminateFlyType FlyType() const { return ForThisLife(flyType); }
  EliminateItemType TargetTypeOnDestroy() const { return EntryOrNone(targetType, 0); }
  EliminateFlyType FlyTypeOnDestroy() const { return EntryOrNone(flyType, 0); }
  bool MatchInfluence(EliminateItemType matchType) const;
  bool PropInfluence(EliminateItemType propType) const;
  bool ItemDestroyInfluence(EliminateItemType destroyedType) const;
  const Sprite* GetLifeSprite(int index) const { return EntryOrNone(lifeSprites, index); }

  bool EnableLifeLoop() const { return enableLifeLoop; }
  bool EnableMatch() const { return enableMatch; }
  bool FreezeMatch() const { return freezeMatch; }
  bool IgnoreCover() const { return ignoreCover; }
  bool EnableGrassSpread() const { return enableGrassSpread; }
  bool EnableSwitch() const { return enableSwitch; }
  bool EnableDoubleTap() const { return enableDoubleTap; }
  bool FreezeSwitch() const { return freezeSwitch; }
  bool FreezeDoubleTap() const { return freezeDoubleTap; }
  bool EnableGenerateItem() const { return enableGenerateItem; }
  bool FreezeVirusSpread() const { return freezeVirusSpread; }
  bool FreezePlasticineSpread() const { return freezePlasticineSpread; }
  bool EnableFall() const { return enableFall; }
  bool FreezeFall() const { return freezeFall; }
  bool EnableWave() const { return enableWave; }
  bool FreezeWave() const { return freezeWave; }
  bool EnableSyntheticMove() const { return enableSyntheticMove; }
  bool EnableSpreadInfluence() const { return enableSpreadInfluence; }
  bool EnableSecondDestroy() const { return enableSecondDestroy; }
  bool EnableParticleFollow() const { return enableParticleFollow; }

  // States.

  bool CanInterrupt() const { return !dying && !switching && !animating && !itemLock && IsActive(); }
  bool IsItemBusy() const { return !CanInterrupt() || exchangeShine || falling || conveying; }
  bool CanFall() const;
  bool CanDestroy(EliminateItemType destroyItemType) const;
  bool CanPropDestroyWithNoLock(EliminateItemType destroyItemType) const;
  // Whether the present life gives way to that destroyer, whatever the piece is doing.
  bool EnableDestroy(EliminateItemType destroyItemType) const;

  int DynamicStrategyID() const { return dynamicStrategyID; }
  bool IsPoped() const { return isPoped; }
  bool IsDying() const { return dying; }
  bool IsConveying() const { return conveying; }
  bool IsFalling() const { return falling; }
  bool IsSwitching() const { return switching; }
  bool IsItemLocked() const { return itemLock; }
  bool ExistFish() const;
  bool ExistBubbleItem() const { return bubbleItem.Get(); }
  void SetPop(bool popped = true) { isPoped = popped; }
  void Dying() { dying = true; }
  void StartConvey() { conveying = true; }
  void FinishConvey() { conveying = false; }
  void SetSwitching(bool isSwitching) { switching = isSwitching; }
  void SetAnimating(bool isAnimating) { animating = isAnimating; }
  void LockItem() { itemLock = true; }
  void UnLockItem();

  void Born(bool isPropBorn, bool shouldLock, bool isBonusTime);
  void StartFall(bool isSpawnFall);
  void FallTo(EliminateGrid* toG);
  void FinishFall(float fallSpeed);

  // Destruction. An entry answers whether it took a life. `isTarget` says that a copy will fly to the target display,
  // and `reaction` is the number of the reaction that makes the hit, or -1.

  bool NormalDestroy(bool isTarget, int reaction, bool destroyDirectly, EliminateItemType destroyer, float delayTime);
  bool SyntheticDestroy(bool isTarget, EliminateGrid* syntheticGrid, int reaction);
  bool PropDestroy(bool isTarget, int reaction, EliminateItemType propType);
  bool ExchangeDestroy(bool isTarget, int reaction);
  // Takes every life. With a delay below 0 the piece is removed at once.
  bool ForceDestroy(int reaction, float delay);
  void FromControllerDestroy();
  void ExitDestroy();
  void StartItemDestroy(bool isTarget, bool destroyDirectly, float delayTime);
  // Takes a dying piece off the board. `shouldDelay` lets a skeletal death clip play before it is pooled.
  void DestroyItem(bool shouldDelay);
  void DestroyListeners();
  void DyeItem(EliminateItemType color);
  TargetFlyInfo GetTargetFlyInfo(EliminateItemType subType) const;

  bool ExchangeShine();
  void PlayExchangeShineHitAnimation();
  void ExchangeShineOver() { exchangeShine = false; }

  // Multi-cell pieces.

  EliminateItem* GetItemController() const { return itemController; }
  void SetItemController(EliminateItem* controller) { itemController = controller; }
  const std::vector<Ref<EliminateItem>>& GetListeners() const { return itemListeners; }
  const std::vector<Ref<EliminateGrid>>& GetListenerGrids() const { return listenerGrids; }
  ControllerMove* GetControllerMove() const { return controllerMoveInfor.get(); }
  void SetControllerMove(std::shared_ptr<ControllerMove> move) { controllerMoveInfor = std::move(move); }
  // Also places the controller over its listeners and, where it counts them, sets its lives.
  void SetItemListeners(std::vector<Ref<EliminateItem>> listeners, EliminateItemType controlType);
  void JustSetItemListeners(std::vector<Ref<EliminateItem>> listeners);
  int GetListenerLifeCount() const;
  void FromListenerDestroy(EliminateItemType destroyer, EliminateItem* listener, int reaction);
  void SetIcereamTypes(int typeState);
  void SetBulbTypes(int state);
  // `None` for a bulb without colours.
  EliminateItemType LitBulbType() const { return EntryOrNone(bulbTypes, bulbTypeIndex); }

  // Collectors, collect rockets and candy stripes.

  void SetCollector(const EliminateItemData& collectData, const GridTable& grids);
  // `None` once it wants no more.
  EliminateItemType CollectType() const { return dying || collectCount < 0 ? EliminateItemType::None : collectType; }
  int GetCollectCount() const { return collectCount; }
  void PreMinusCollectCount() { --collectCount; }
  // A collected piece has arrived. Answers whether that was the last.
  bool CollectDestroy(bool isTarget);
  void SetCandyStripe(const EliminateItemData& candyStripeData, const GridTable& grids, EliminateItemType listenerType);

  // Slot machines and trains.

  void SetSlotRates(const std::array<int, 6>& rates) { slotRates = rates; }
  // Faces the head along a step, given as the cell it leaves minus the cell it enters.
  EliminateDirection ChangeTrainDirection(int fromMinusToH, int fromMinusToW);

  // The events of a move, and other notices.

  void OnOneInteractionDoneBeforeReaction();
  void OnOneInteractionDoneAfterReaction();
  void OnOneInteractionReactionDone();
  void OnOneInteractionDone(std::set<EliminateItemType>& destroyTypes);
  void OnTargetCollectDone(EliminateItemType collectItemType);
  void OnItemGenerateEnough();
  void OnBelongedGridRemoveItem();
  void SetBubbleItem(Node* bubble, EliminateItem* bubbleChangeItem, bool isSetRound);
  void BubbleChangeItem();
  void GenerateBubbleItem();

  // Animation events.

  void OnDestroyAnimaDone() { DestroyItem(true); }
  void OnFallFinishAnimaDone();
  void OnBornLockDone();
  void OnBornAnimaDone() { animating = false; }
  void AnimationDone() { animating = false; }
  void OnSpineAnimateDone(int /*trackIndex*/) { animating = false; }
  void DisableAnimator();
  void OnLifeChangeDestroyAnimationDone();
  void OnLifeChangeIdleAnimationDone();
  void OnGingerBreadShow();
  void OnGingerBreadHide();
  void OnBubbleChangeShowAnimateDone();
  void OnSlotTargetScrollDone();
  void OnSlotScrollToOriginDone() { isSlotScrolling = false; }

  // Looks.

  void InitialPromptGlowRenderer();
  SpriteRenderer* GetPromptGlowRenderer() const;
  void ShowPromptGlow();
  void HidePromptGlow();
  Node* GetWaveTransform() const { return waveTransform; }
  void ResetWaveTransform();
  void Wave(Vec3 influenceForce, float delay);
  // Lifts the piece over the one it is swapped with.
  void Upper();
  void ResetSwitchShowSortingOrder();
  void Clicked();
  void SwitchFailed(Vec3 startPosition, Vec3 endPosition);
  void ChangeSpineSkin(int index, bool shouldActive);
  bool ChangeSpineAnimator(int index, bool shouldActive, bool isDying);
  void ChangeLifeShowGO(int life, bool isLoopDestroy);
  void SetLifeDestroySprite();
  void LifeChangeShowAnimation(std::string_view showStateName);

  // The child that plays life changes, and its states.
  static constexpr std::string_view lifeAnimatorGOName = "lifeChangeShow";
  static constexpr std::string_view lifeChangeAnimatorStateName = "life_change";
  static constexpr std::string_view lifeDestroyAnimatorStateName = "destroy";
  static constexpr std::string_view lifeIdleAnimatorStateName = "idle";

  // The parts that `InitialItem` finds. Any of them may be absent.
  Ref<Node> waveTransform, showGO;
  std::unique_ptr<EliminateAnimator> animator;
  Ref<EliminateSpine> spineAnimator;
  Ref<Animator> lifeAnimator;
  Ref<SpriteRenderer> lifeAnimatorShow, promptGlowRenderer;
  Ref<SortingGroup> sortingGroup;
  Ref<EliminatePhonograph> phonograph;
  Ref<EliminatePanda> panda;

 protected:
  void OnDestroy() override;

 private:
  static constexpr float delayDestroyTime = 0.1f;

  template <class T>
  static T EntryOrNone(const std::vector<T>& entries, int index) {
    return size_t(index) < entries.size() ? entries[size_t(index)] : T{};
  }
  template <class T>
  T ForThisLife(const std::vector<T>& entries) const {
    return EntryOrNone(entries, oneType ? 0 : lifeIndex);
  }

  template <class T>
  static void SetEntry(std::vector<T>& entries, int index, T value) {
    if (entries.size() <= size_t(index)) entries.resize(size_t(index) + 1);
    entries[size_t(index)] = value;
  }

  // Set-up and looks.
  EliminateManager& Manager() const;
  EliminatePage& Page() const;
  Node* FindShown(std::string_view path) const;
  void BindRelay(Node* node);
  void ClearStates();
  void FindParts();
  void InitialAnimators();
  void InitialKind();
  void InitialAttachments();
  void TakeScoops();
  void ShowPiggyBankClosed(bool isClosed);
  void ShowFruitRegrowing(bool isShown);
  void StopListeningForTargets();
  void ShowLifeSprite(SpriteRenderer* renderer) const;
  bool IsLifeAnimatorIdle() const;
  void ShowEffect(std::string_view name) const { ShowEffect(name, Position()); }
  void ShowEffect(std::string_view name, Vec3 position, int life = 0) const;
  void PlaySound(EliminateSoundType sound) const { PlaySound(sound, Position()); }
  void PlaySound(EliminateSoundType sound, Vec3 position, int index = 0) const;
  void Jump();

  // Destruction.
  void TakeLife(bool isTarget);
  void RestartLifeLoop();
  void PlayHitSideEffects();
  void PlayDeathSideEffects();
  void ScheduleRemoval(bool isTarget, float delayTime);
  void ReportToController(EliminateItemType destroyer, int reaction);
  void Release(int waitCount);
  void ReleaseBubblePair();
  Routine DelayDestroyItem(float delay, bool shouldDelay);
  Routine DelayReleaseItem(float delay);
  Routine SyntheticMove(Vec3 toPosition, bool shouldMove);

  // Multi-cell pieces.
  std::vector<EliminateItem*> OwnListeners() const;
  void PlaceOverListeners(EliminateItemType controlType);
  bool AcceptsListenerHit(EliminateItemType destroyer) const;
  std::optional<size_t> FindScoop(EliminateItemType destroyer) const;
  EliminateItemType PlayBeforeControllerHit(EliminateItemType destroyer);
  void PlayAfterControllerHit(EliminateItem& listener);
  void PlayLinkerHit();
  void PlayIceGeneratorHit();
  void PlayBearGeneratorHit();
  void PlayCokeHit();
  void PlayBiscuitBoxHit();
  void BreakWafer(EliminateItem& listener);
  void BreakLamp();
  std::vector<SpriteRenderer*> BulbSprites(EliminateItemType color) const;
  void LightBulb(EliminateItemType litColor);
  Routine BulbChangeColor();

  // Collectors, collect rockets and candy stripes.
  void ClearSlotOf(EliminateGrid& cell);
  void StartCollecting(const EliminateCollectData& settings);
  void SetNormalCollector(const EliminateCollectData& settings, const GridTable& grids);
  void SetFolding(bool isFolding);
  std::vector<EliminateItem*> OwnPlaceHolders() const;
  void StretchCollectorFrame(int width, int height);
  void SetCollectRocket(const EliminateItemData& record, const GridTable& grids);
  bool DestroyCollector(bool isTarget);
  void FinishFolding(bool isTarget);
  bool DestroyCollectRocket(bool isTarget);
  void PlayRocketShake(float normalizedTime);
  void UpdateCandyStripeListenerGrids();
  void QueueStripeHit();
  void RemoveStripeEnd();
  Routine CandyStripeDestroying(bool isHard);

  // Slot machines and trains.
  void SlotScroll();
  Routine SlotPropShowHide();
  bool MoveOnPath();
  Routine RealMoveOnPath();
  Routine StepTrain(Ref<EliminateGrid> from, Ref<EliminateGrid> to, bool isLastStep);
  void ReleaseTrainHeldGrid();
  Routine FinishTrain();
  void PlayTrainState(std::string_view state);
  void PlayTrainMoveAnimation(EliminateDirection direction);

  // The events of a move.
  void ToggleScallop();
  void SetExposed(EliminateItemType exposedTo);
  Routine DelayChangeDiamondRingState(EliminateItemType changeType);
  Routine BesierWave(std::array<Vec3, 7> points, float delay);

  int useCount_ = 0;
  bool arePartsFound_ = false;
  int originShowSortingOrder = 0;
  Ref<EliminateManager> manager_;
  std::vector<Ref<EliminateSortingOrder>> sortingOrders;
  Ref<Animator> diamondRingAnimator, slotAnimator, trainAnimator;
  std::vector<Ref<Node>> slotPropShowList;  // The reels' strip pictures, which show only behind the window.
  RoutineHandle besierWaveRoutine, pathMovingRoutine, slotPropShowHideRoutine, bulbChangeColorRoutine;
  RoutineHandle delayChangeDiamondRingStateRoutine, candyStripeRoutine;
};

}  // namespace EliminateModule
