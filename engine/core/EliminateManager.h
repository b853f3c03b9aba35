#pragma once

#include <set>

#include "engine/board/GridTable.h"
#include "engine/core/Eliminate.h"
#include "engine/core/EliminateFlights.h"
#include "engine/core/EliminatePool.h"
#include "engine/core/EliminateReactInfo.h"
#include "engine/level/EliminateLevelData.h"
#include "engine/reactions/EliminateScore.h"
#include "engine/reactions/EliminateSyntheticCounter.h"
#include "engine/rules/DynamicStrategyGeneratePropInfor.h"
#include "platform/base/OrderedMap.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace EliminateModule {

class EliminateCoverUI;
class EliminateFish;
class EliminateGamingUI;
class EliminateInteraction;
class EliminateMiniGame;
class EliminateMove;
class EliminatePage;
class EliminateParticle;
class EliminatePop;
class EliminateReact;
class EliminateResource;
class EliminateRule;
class EliminateSound;
class EliminateSpawn;
class EliminateTutoral;
struct EffectOptions;
struct FallInfor;
enum class EliminateSceneCorner;
enum class EliminateSoundType;

// The middle of the engine. It hosts one run of a level at a time and steps its turns. Cells, pieces, rules, reactions
// and the HUD do not hold one another: they hold the manager and call its services, each of which does nothing when the
// part that it needs is not there.
class EliminateManager : public Component {
 public:
  using Reactions = std::vector<EliminateReactInfo>;
  using LoadProgress = Eliminate::LoadProgress;

  // A run (EliminateManagerRun.cpp).

  EliminateManager* InitialManager(LoadProgress onResourceLoading);
  // True on failure, which leaves no record, so that the next `Show` asks again.
  bool LoadLevelData(int level, int times);
  LoadingState Show(int level, int times, LevelDifficulty difficulty);
  void Close();
  void CloseAdvance();
  void StartCurrentPage();
  void ShowTutoral(bool shouldAdvance, int frame);
  // Notes the props to place; the next idle frame places them.
  void SetPreProps(std::span<const PrePropType> preProps, bool watched, ActivityPropSendShowStyle activityPropSendStyle,
                   std::span<const PrePropType> activityProps);
  bool SetPreProps();
  // The width and height of the view in world units, and 1.
  Vec3 ScreenScale() const;
  // At the world's origin, unturned and unscaled.
  static Node* NewSceneObject(std::string name, Node* parent) { return Node::Create(std::move(name), parent); }
  // Both go to the asset loader: false, or nothing, before it exists.
  bool LoadLastHalfResource(LoadProgress onResourceLoading);
  void SetLoadLevelABData(std::function<std::string(const std::string& levelPath)> delegate);

  // The turn (EliminateManagerTurn.cpp). A change to the board only raises flags, which the next frame acts on.

  bool IsReactionsLooping(bool forbidEmptyAndFalling);
  bool IsPageBusy();
  bool IsPageBusyWithNoFlyingInfo();
  bool IsGridsFallLocked() const;
  bool IsLastStateIdle() const { return lastStateIsIdle; }
  bool IsRefreshing(bool shouldReset);
  // Null without a page.
  const GridTable* GetCurrentGrids() const;

  void CheckGridsReactions() { shouldCheckGridReaction = shouldHint = shouldRefresh = true; }
  void OnOneItemFallFinish() { CheckGridsReactions(); }
  void OnOneItemGenerateDone() { CheckGridsReactions(); }
  void OnOneItemDyeChanged() { CheckGridsReactions(); }
  void OnRefreshComplete();
  void CheckFall() { shouldCheckFall = true; }
  void OnOneFallChanged() { CheckFall(); }
  bool ShouldCheckFall() { return std::exchange(shouldCheckFall, false); }
  void CheckFresh() { shouldRefresh = true; }
  void OnGrassChanged() { shouldRefreshGrassShow = true; }
  void OnVirusChanged() { shouldRefreshVirusShow = true; }
  void OnPlasticineChanged() { shouldRefreshPlasticineShow = true; }
  void MissleLockChanged() { isMissleLockChanged = true; }
  bool IsMissleLockChanged() { return isMissleLockChangedLast = std::exchange(isMissleLockChanged, false); }

  // Once low, it stays low.
  void SetDevicePerformanceLevel(DevicePerformanceLevel level);
  DevicePerformanceLevel GetDevicePerformanceLevel() const { return devicePerformanceLevel; }

  // Moves (EliminateManagerMoves.cpp).

  void InteractionBegin(bool isInteract);
  void TrySwitch(EliminateGrid* fromG, EliminateGrid* toG, bool isTutoralSwitch);
  void TryDoubleTap(EliminateGrid* tapG);
  // Null for a touch beside the board.
  void OnlyClickOneGrid(EliminateGrid* clickedGrid);
  void InteractionFailed();
  void InteractSucceed();
  void InteractionDoneBeforeReaction();
  void OnOneInteractionDone();
  void OnInteractionReactionComplete();
  void AddOnOneInteractionDoneListener(Handler<> listener) { OnOneInteractionDoneListener.Add(std::move(listener)); }
  void SetInteractionIndex(int h, int w) {
    interactionIndexHeight = h;
    interactionIndexWidth = w;
  }
  GridPosition GetInteractionIndex() const { return {interactionIndexHeight, interactionIndexWidth}; }
  static bool IsSwitch(EliminateGrid* gridA, EliminateGrid* gridB);
  static bool IsSwitchEffect(const EliminateGrid* switchG1, const EliminateGrid* switchG2,
                             const Reactions& syntheticInfos);

  // `fromItem` is null when one piece acts alone.
  EliminateReactInfo Combine(EliminateItem* toItem, EliminateItem* fromItem) const;
  Reactions MatchSynthetic(EliminateGrid* matchGrid);
  // The pictures only: `OnComplete` exchanges the pieces.
  void Switch(EliminateGrid* fromG, EliminateGrid* toG, bool isUniDirection, float delay, bool isSwitchBack,
              Action OnComplete);
  // These three score, then play.
  void PropReactions(const Reactions& reacts, float stagger);
  void SyntheticReactions(const Reactions& reacts, bool isAutoFall, const Action& OnComplete);
  void SyntheticAndPropReactions(const EliminateReactInfo& propReact, const EliminateReactInfo& syntheticReact);
  void PlayComboSound();
  void ShowPraise();

  // The HUD's props, which cost no move.
  void HammerButtonEvent(EliminateGrid* hammerGrid);
  void HorizonButtonEvent(EliminateGrid* grid, Action OnComplete) {
    LineButtonEvent(grid, true, std::move(OnComplete));
  }
  void VerticalButtonEvent(EliminateGrid* grid, Action OnComplete) {
    LineButtonEvent(grid, false, std::move(OnComplete));
  }
  void ShuffleButtonEvent();
  bool IsUIPropSelected() const;
  bool IsInteractUIProp(PropType propType) const;
  void OnOneFunctionButtonClicked(PropType propType);
  void ClearInteraction();
  Vec3 GetUIPropButtonScreenPosition(PropType propType) const;

  // The outcome (EliminateManagerOutcome.cpp). The first true answer of either sets the ending going.

  bool IsWin();
  bool IsLose();
  bool IsWinBonusEnd() const { return isWinBonusTimeEnd; }
  bool IsInWinState() const { return isWin; }
  bool ExistCoinTarget() const;
  Eliminate::Targets CurrentTargets() const;
  void FindHintOrRefresh(bool mayRefresh);
  void AddBonusCount(int count);
  Vec3 GetBonusUIPosition() const;
  Vec3 GetInteractionShowPosition() const;
  void MinusOneInteractionShow();
  bool AddInteractionCount(int count);
  int GetInteractionCountDown() const;
  int GetInteractionUsedCount() const { return interactionUsedCount; }
  int GetInteractionLeftCount() const { return interactionLeftCount; }
  void AddInteractionUsedCount(int count) { interactionUsedCount += count; }
  void SetInteractionLeftCount(int count) { interactionLeftCount = count; }

  // Pages and what lies behind them (EliminateManagerPages.cpp).

  void ViewPageMoveToNext();
  bool IsLastPage() const;
  bool IsPageMove() const { return isPageMove; }
  EliminatePage* GetCurrentPage() const;
  bool IsCurrentPageTarget(EliminateItemType itemType) const;
  void ShakeScreen(std::string_view shakeAnimaName);
  void ShakeScreenComplete();

  // Objects and sounds (EliminateManagerObjects.cpp). A name without a template gives null.

  // From the pool when `shouldCache`.
  Node* GetInstance(std::string_view name, bool shouldCache);
  Node* GetItemInstance(std::string_view itemName, EliminateItemType itemType);
  void ReleaseItemInstance(Node* itemGO, EliminateItem* item, EliminateItemType itemType);
  void ReleaseInstance(Node* go, bool hangOnPollRoot);
  Node* GetEffect(std::string_view effectName, bool shouldActive);
  void ReleaseEffect(Node* effect);
  Node* GetEffectRoot() const { return effectRoot; }
  EliminateParticle* ShowBaseParticle(std::string_view effectResName, Vec3 pos);
  EliminateParticle* ShowBaseParticle(std::string_view effectResName, Vec3 pos, const EffectOptions& options);
  void AddItemCount(EliminateItemType itemType);
  void MinusItemCount(EliminateItemType itemType);
  int GetItemCount(EliminateItemType itemType) const;
  void SetShowSyntheticPop(std::vector<EliminateItemType> props) { syntheticPopPropTypes = std::move(props); }
  bool EnableSyntheticPop(EliminateItemType propType) const;
  // Baby targets only change the look of pieces: none is ever counted or shown.
  bool IsBabyTarget(EliminateItemType) const { return false; }
  Vec3 GetBabyTargetShowPosition(EliminateItemType) const { return {}; }
  void AddBabyTarget(EliminateItemType) {}
  void SetBabyTargets(std::span<const EliminateItemType> types) { babyTargetTypes = {types.begin(), types.end()}; }
  bool IsBabyItemType(EliminateItemType itemType) const { return babyTargetTypes.contains(itemType); }

  void PlaySound(EliminateSoundType soundType, Vec3 position = {}, bool timeControl = true, int index = 0);
  void PlaySound(EliminateItemType itemType, Vec3 position, bool timeControl, int lifeCount);
  void StopSound(EliminateSoundType soundType);
  void PlayBackgroundMuslc();
  void MuteBackgroundMusic();
  void SetMusicAndSound(bool shouldPlaySound, bool shouldPlayMusic);
  bool IsMusicMuted() const { return muteMusic; }
  bool IsSoundMuted() const { return muteSound; }
  void Vibrate(VibrateType vibrateType) const;

  // Targets, flights and board elements (EliminateManagerServices.cpp).

  // Where and how the HUD shows a target.
  struct TargetInfo {
    Vec3 position{}, scale{1}, angle{};
  };
  bool IsTarget(EliminateItemType itemType) const;
  // What is still wanted, less what is already flying to the HUD.
  int TargetCount(EliminateItemType itemType) const;
  std::optional<TargetInfo> GetTargetInfo(EliminateItemType targetType) const;
  void FreshTarget(EliminateItemType targetType, int count, bool isPreFrush);
  // The icon's template, or null.
  const Node* GetTargetInstance(EliminateItemType targetType, const std::function<void(const Node*)>& OnComplete = {});
  const Sprite* GetItemIcon(EliminateItemType itemType);
  void AddTargetCollectDoneListener(Handler<EliminateItemType> listener) {
    OnOneTypeTargetCollectDoneEvents.Add(std::move(listener));
  }
  void RemoveTargetCollectDoneListener(const Handler<EliminateItemType>& listener) {
    OnOneTypeTargetCollectDoneEvents.Remove(listener);
  }
  void OnTargetCollectDone(EliminateItemType itemType) { OnOneTypeTargetCollectDoneEvents(itemType); }
  // While a piece is announced and not yet made, the level is neither won nor lost.
  void SomeItemWaitToGenerate() { ++waitToGenerateCount; }
  void ItemGenerateTarget(EliminateItem* generateItem, EliminateItemType targetTpye, int count);

  EliminateMove* GetMover() const;
  void BesierMove(Node* go, const BezierFlight& flight, FlightProgress OnComplete);
  void SegmentMove(Node* go, SegmentFlight flight, FlightProgress OnComplete);
  void ShakeFly(Node* go, const WindUpFlight& flight, FlightDone OnComplete);
  void PopFly(Node* go, const WindUpFlight& flight, FlightDone OnComplete);
  void StepAddFly(Node* go, FlightDone OnComplete, Vec3 start, Vec3 corner, Vec3 end, float timeCost, float delay);
  RoutineHandle MissleFly(const EliminateGrid* missleGrid, Vec3 targetPosition, Node* go, float delay,
                          FlightProgress OnComplete);
  void InteractionToPropFly(Vec2 startP, Vec2 cornerP, Vec2 endP, Node* flyGO, float delay, FlightProgress OnComplete);
  RoutineHandle RotateFly(Node* go, float startRadiunAngle, Vec3 end, float speed, float delay,
                          FlightProgress OnComplete);
  void PropToBonusFly(Vec2 startP, Node* flyGO, float delay, FlightProgress OnComplete);
  FallInfor CountAndGetFallInfor();
  void TryExitMove(EliminateGrid* grid);
  Vec3 GetScreenCornerPosition(EliminateSceneCorner corner) const;
  Vec3 GetGridPosition(int h, int w) const;
  const BoardMap<Ref<EliminateItem>>* GetCollectors() const;

  void OnOneItemDestroy(EliminateItem* destroyedItem);
  // Ends one round of a piece whose lives loop, after the delay.
  void LoopItemDestroyOneRound(EliminateItem* destroyedItem, float delay);
  void OnItemControllerDestroy(EliminateItem* item, EliminateItemType targetType, EliminateItemType subType,
                               EliminateFlyType flyType, int lifeCount);
  void OnBubbleChangeItem(EliminateItem* item);
  void UFOReaction(EliminateItem* item);
  void WaterBalloonReaction(EliminateItem* item);
  void GridDye(EliminateItem* item);
  void GenerateIce(EliminateGrid* generatorGrid, float delay);
  void GenerateJam(EliminateGrid* generatorGrid, float delay);
  void GenerateBears(EliminateGrid* generatorGrid);
  void CookieBoxGenerateCookies(EliminateGrid* generatorGrid);
  void MagicBottleGenerateDrops(EliminateItem* item);
  void RefreshJamShow();
  void GenerateBubbleTargetFly(EliminateItem* bubbleItem);
  void FishAlarm(EliminateItem* fishBowl, EliminateFish* fish, bool isCollect);
  void CollectRocketLaunch(EliminateItem* rocketItem);
  void LetterFly(EliminateItem* letter);
  void SlotGenerateItems(std::span<const EliminateItemType> itemTypes, std::span<const Vec3> slotPositions);
  void GrassPackReaction(std::vector<Ref<EliminateGrid>> grassGrids, bool isHorizon);
  void CollectOneJigsawPiece(EliminateItem* jigsawItem);
  void MiniGameGenerateAndFly(EliminateItemType itemType, Vec3 position, std::vector<Ref<EliminateGrid>> itemGrids,
                              float delay);
  EliminateGrid* FindMostDestroyGrid(int& priority, EliminateItemType missleType);
  int CountOneGridPriority(EliminateGrid* grid, EliminateItemType missleType);
  static bool IsMiniGameItemType(EliminateItemType itemType);
  // Matches that the planned pieces would make. Pieces are not planned ahead, so there are none.
  static Reactions RehearsalMatchSynthetic(const BoardMap<int>& gridStates,
                                           std::span<EliminateGrid* const> spawnItemGrids, bool isInteractionShape);
  void AddSyntheticCount(EliminateItemType itemType, int count);
  void OnOneMatchReaction() { dynamicStrategyGeneratePropInfor.ChangeMatchCount(); }

  void VideoPropToGrid(std::span<const PrePropType> videoPropTypes, Vec2 startScreenPosition);
  // Offered while fewer moves than `openVideoPropChestInteractionCountDown` are left.
  void TryOpenVideoPropChest(const EliminateGrid* syntheticGrid);
  // The last two may be null.
  void BasketPropToGrid(EliminateGrid* missleGrid, EliminateGrid* bombGrid, EliminateGrid* exchangeGrid);

  bool ShouldTutoral() const;
  // Null unless a step is pending.
  const BoardMap<bool>* TutoralAllShowGrids() const;
  const BoardMap<bool>* TutoralMissleGrids() const;
  bool TutoralExistUIProp(PropType propType) const;
  void TutoralInteractionDone();
  void TutoralAfterStable() { shouldGridStableTutoral = true; }

  // To and from the shell.

  void SetWholeInteraction(bool enable);
  void EnableInteraction(bool enable) { enableInteraction = enable; }
  // The id in decimal when the shell has no text for it.
  std::string GetLocalizationTextByID(int id) const;
  void SetButtonClicked() const { Raise(OnSetButtonClicked); }
  void BackButtonClicked() const { Raise(OnBackButtonClicked); }
  void BuyProp(PropType propType) const { Raise(OnBuyProp, propType); }
  void UsedOneButtonProp(PropType propType) const { Raise(OnPropUsed, propType); }
  void NotifyMusicAndSoundChanged() const { Raise(OnMusicAndSoundChanged, !muteSound, !muteMusic); }
  void TutoralFinishStep(int step) const { Raise(OnTutoralFinishStep, step); }
  void ReleaseAssetBundleAsset(const std::vector<std::string>& names) const {
    Raise(ReleaseAssetBundleAssetFunction, names);
  }

  int GetCurrentLevel() const { return currentLevel; }
  LevelDifficulty GetLevelDifficulty() const { return levelDifficulty; }
  bool IsSubLevel() const { return subLevelIndex > 0; }
  bool IsLogEnable() const { return enableLog; }
  bool IsTapToContinueEnable() const { return tapToContinueEnable; }
  bool IsTapToContinueShow() const { return tapToContinueShow; }
  PlayerType GetPlayerType() const { return playerType; }

  // The dynamic difficulty (engine/rules/EliminateManagerDynamic.cpp).

  // Without `data`, the shipped record is used.
  bool SetDynamicStrategy(DynamicStrategy type, int level, const EliminateDynamicStrategy* data);
  void SetPlayerType(PlayerType type);
  void SetTotalLevelNumber(int number);
  void GetDynamicStratrgyInfo(DynamicStrategy& type, int& level) const;
  // Replaces the listener set before.
  void AddOnDynamicStrategyPropInforChangeListener(std::function<void(const std::string&, bool, int)> callback);
  // -1 for no bias.
  float GetDynamicStrategySpawnSameTypeRate(const EliminateSpawn* spawner);
  float GetOneDynamicStrategyOneSegmentRate(const EliminateDynamicStrategy::Item& item, int distance) const;
  float GetOneDynamicStrategyOneSegmentRate(const EliminateDynamicStrategy::AlmostWinItem& item, int distance) const;
  const EliminateDynamicStrategy::PropSegment* GetOneDynamicStrategyPropSegment(bool isLevelStart);
  std::vector<std::string> GetDynamicStrategyPropExcuteState() const;
  void AddCurrentRoundDynamicStrategyPropExecuteInfor();
  void AddDynamicStrategyPropExecuteInfor(int state, const std::string& strategyName);
  void DynamicLog();

  // What lasts from run to run.

  EliminatePool pool;
  Ref<EliminateResource> resources;
  Ref<EliminateSound> sounds;
  Ref<Camera> baseCamera;
  float baseCameraOriginAspect = 1;  // As the camera was made.
  Ref<Node> poolRoot, backgroundGO, backgroundStaticGO, backgroundCover;
  EliminateScore score;
  EliminateSyntheticCounter syntheticCounter;

  PlayerType playerType = PlayerType::None;
  std::string backgroundName = "normal";
  std::vector<EliminateItemType> syntheticPopPropTypes;
  std::set<EliminateItemType> babyTargetTypes;
  DevicePerformanceLevel devicePerformanceLevel = DevicePerformanceLevel::Middle;
  bool muteMusic = false, muteSound = false, enableLog = false, enableVibration = true, enableTargetFly = true;
  bool tapToContinueEnable = true, tapToContinueShow = false;
  int settingButtonShowMinLevel = -1, openVideoPropChestInteractionCountDown = 10;

  DynamicStrategy dynamicStrategyType = DynamicStrategy::None;
  int dynamicStrategyLevel = 0, totalLevelNumber = 50, currentDynamicStrategyPropExcuteState = 0;
  float dynamicStrategyPropGenerateRate = 0;
  std::optional<EliminateDynamicStrategy> dynamicStrategyData;
  DynamicStrategyGeneratePropInfor dynamicStrategyGeneratePropInfor;
  // The state of each segment that has been used, by its name.
  OrderedMap<std::string, EliminateStrategyGeneratePropInforItem> dynamicStrategyPropExecuteInforMap;

  // The shell's handlers.

  std::function<void(int wonValue)> OnGameWinned;
  std::function<void(const Eliminate::Targets&)> OnGameLosed;
  Action RefreshToMany, OnBonusTime, OnSetButtonClicked, OnBackButtonClicked;
  std::function<void(PropType)> OnBuyProp, OnPropUsed;
  std::function<void(bool soundOn, bool musicOn)> OnMusicAndSoundChanged;
  Eliminate::GetStringAndReturnString GetLocalizationTextEvent;
  std::function<void(int step)> OnTutoralFinishStep;
  std::function<void(EliminateItemType, EliminateItemType)> OnPropGroupTriggered;
  std::function<void(Vec2 screenPosition)> OpenVideoPropChest;
  std::function<void(Vec2 fromScreen, Vec2 toScreen)> OnRestingMove;
  Action OnMoveMade;
  std::function<bool()> IsBoardCovered;
  std::function<void(const std::string&, bool, int)> OnDynamicStrategyPropInforChanged;
  std::function<void(const std::vector<std::string>&)> ReleaseAssetBundleAssetFunction;

  // Emptied by each `Show`. The first tick is left out while a page slides.
  Event<> OnOneInteractionDoneListener;
  Event<float> SpineUpdate;
  Event<> SpineLateUpdate;
  void AddSpineUpdate(Handler<float> update) { SpineUpdate.Add(std::move(update)); }
  void RemoveSpineUpdate(const Handler<float>& update) { SpineUpdate.Remove(update); }
  void AddSpineLateUpdate(Handler<> lateUpdate) { SpineLateUpdate.Add(std::move(lateUpdate)); }
  void RemoveSpineLateUpdate(const Handler<>& lateUpdate) { SpineLateUpdate.Remove(lateUpdate); }
  Event<EliminateItemType> OnOneTypeTargetCollectDoneEvents;

  // The level.

  int currentLevel = -1, currentLevelPlayTimes = -1, subLevelIndex = 0;
  int currentLevelRetryTimes = 0;  // How often moves were added at 0, in all runs.
  LevelDifficulty levelDifficulty = LevelDifficulty::Normal;
  std::optional<EliminateLevelData> currentLevelData;

  // The parts of a run.

  std::vector<Ref<EliminatePage>> pages;
  Ref<EliminatePage> currentPage;
  Ref<Node> pageRoot, effectRoot, uiRoot, uiCover, grabPassGO;
  Ref<EliminateInteraction> interaction;
  Ref<EliminateRule> rules;
  Ref<EliminateReact> reactions;
  Ref<EliminateMove> mover;
  Ref<EliminateGamingUI> gamingUI;
  Ref<EliminateCoverUI> coverUI;
  Ref<EliminateTutoral> tutoral;
  Ref<EliminatePop> pop;
  Ref<EliminateMiniGame> miniGame;  // Only when a build puts one here.
  Ref<Camera> maskCamera, uiCamera;

  // The state of the turn.

  bool isShowing = false, isMainClosed = false, isPageMove = false;
  bool enableInteraction = true;
  float startForbidCountDown = 1;
  bool isStartShow = false;      // The page's first idle frame is still to come.
  bool interactSucceed = false;  // A move has been made and has not yet ended.
  bool shouldCheckGridReaction = false, shouldCheckFall = false, shouldHint = false, shouldRefresh = false;
  bool shouldRefreshGrassShow = false, shouldRefreshVirusShow = false, shouldRefreshPlasticineShow = false;
  bool shouldGridStableTutoral = false, isMissleLockChanged = false, isConveyBeltMoving = false, isSetPreProps = false;
  bool isMissleLockChangedLast = false;  // What the last question found.
  bool lastStateIsBusy = false, lastStateIsIdle = true;
  // A hint or a lesson has been shown and not yet reported to `OnRestingMove`.
  bool isRestingMoveDue = false;
  // Reported, and neither made nor given up since.
  bool isRestingMoveReported = false;
  int restingFrames = 0;
  // The last hint's cells.
  std::pair<Ref<EliminateGrid>, Ref<EliminateGrid>> restingHint;
  int interactionTotalCount = 0, interactionUsedCount = 0, interactionLeftCount = 0;
  int interactionIndexWidth = 0, interactionIndexHeight = 0;  // The cell of the last move.
  // Since the last move ended: cascades, shuffles and the kinds destroyed.
  int comboCount = 0, refreshCount = 0;
  std::set<EliminateItemType> destroyedTypes;
  int waitToGenerateCount = 0;

  bool isWin = false, isWinLoop = false, isWinBonusTimeEnd = false, isLose = false, isStartBonusTime = true;
  // The won event follows the end of bonus time by winDelayCallBackTime; below 0 it follows in the same frame.
  float winDelayBonusTime = 1.8f, winDelayCallBackTime = 1.2f, winForbidInteractionCountDown = 2.2f;

 private:
  template <class Callback, class... Args>
  static void Raise(const Callback& callback, const Args&... args) {
    // A copy, since a handler may replace itself.
    if (callback) Callback(callback).operator()(args...);
  }

  // A run.
  const Node& RequireTemplate(std::string_view name) const;
  Node* RequireInstance(std::string_view name, Node* parent);
  // Active.
  Node* TakeFromPool(std::string_view name);
  void InitialRunParts();
  void InitialCamera();
  void InitialCurrentLevel();
  void InitialUI();
  void DestroyRunParts();
  // A line's direction is drawn from 0 to lineDraws - 1: even gives a column clearer, odd a row clearer. None is
  // no prop.
  static std::optional<EliminateItemType> PrePropTypeToItemType(PrePropType type, int lineDraws = 10);
  static std::vector<EliminateItemType> PrePropTypesToItemTypes(std::span<const PrePropType> types, int lineDraws = 10);

  // The turn.
  void Update() override;
  void LateUpdate() override;
  void RefreshOverlays();
  void FPS();
  // False when the level has ended in this frame.
  bool StepTurn();
  bool StepIdle();
  void PollInput(bool wasRefreshing);
  void ReportRestingMove();

  // Moves.
  bool CanMoveOn(const EliminateGrid* grid);
  EliminateReactInfo JudgeSwitch(EliminateGrid& fromG, EliminateGrid& toG) const;
  void SettlePair(EliminateGrid& fromG, EliminateGrid& toG, const EliminateReactInfo& react);
  void SettleSwitch(EliminateGrid& fromG, EliminateGrid& toG, const EliminateReactInfo& react);
  void SwitchBack(EliminateGrid& fromG, EliminateGrid& toG);
  void CountMove();
  void LineButtonEvent(EliminateGrid* grid, bool isHorizon, Action OnComplete);
  bool Shuffle();

  // The outcome.
  void StepBonusTime();
  bool IsWinLooping();
  void SkipBonusTime();
  bool FireStandingProps();
  Routine DelayCallBonusDone(float delay);
  Routine DelayCallLoseEvent(float delay);

  // Pages.
  void InitialBackground();
  void ReplaceGridsBackground();
  void ShowLiveBackground(bool isLive);
  static void PutAway(EliminatePage& page);
  void BeginPageMove();
  Routine ChangeViewPageToNextMove();
  Routine PreViewPageMove();
  Routine SlidePages(Ref<Node> leaving, Ref<Node> entering, Vec3 leavingTo, Vec3 enteringFrom, float* rate);

  Routine EndLoopRound(Ref<EliminateItem> destroyedItem, float delay);

  // The dynamic difficulty: at the start of a run, and of a move.
  void PrepareDynamicStrategy();
  void BeginDynamicStrategyMove();

  TexturePtr backgroundGridMaskRenderTexture, backgroundMergeRenderTexture;
  RoutineHandle viewPageMoveToNextRoutine;  // The slide in progress.

  std::vector<EliminateItemType> preSendProps, activitySendProps;
  ActivityPropSendShowStyle activityPropSendShowStyle = ActivityPropSendShowStyle::None;

  // The frame-rate watch: the frames and the frame time of its present window, and how many more slow windows it
  // puts up with.
  int FPSframeCount = 0;
  float FPStimeCount = 0;
  int lowFPSTimes = 5;
};

}  // namespace EliminateModule
