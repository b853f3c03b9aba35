/*
 * Passes the host's calls on to one `EliminateManager`, which `InitialEliminate` creates, and
 * copies the manager's state into plain structs for the host. Handlers are kept in the manager and
 * not here, so they can only be set once it exists. A few methods test `manager_` and can be
 * called earlier, while the others go straight through it. Read-outs and settings that belong to
 * the level's display test `gamingUI` as well, and answer nothing or 0, or do nothing, without it.
 */
#include "engine/core/Eliminate.h"

#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateResource.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/presentation/SmallComponents.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"

using namespace EliminateModule;

Eliminate& Eliminate::Instance() { return PerWorld<Eliminate>(); }

void Eliminate::InitialEliminate(LoadProgress onResourceLoading) {
  // The flag is set before loading starts, so a second call during loading is turned away too, and
  // its progress callback is dropped unheard.
  if (std::exchange(initialed, true)) return;
  manager_ = Node::Create(std::string(EliminateConstant::TAG_ELIMINATE))->AddComponent<EliminateManager>();
  manager_->InitialManager(std::move(onResourceLoading));
}

// True from the moment `InitialEliminate` is entered. It does not tell whether loading has
// finished.
bool Eliminate::IsInitialed() const { return initialed; }

bool Eliminate::LoadLastHalfResource(LoadProgress onResourceLoading) {
  // Also false before `InitialEliminate`, and then the callback is never called, so false alone
  // does not prove that everything is loaded.
  return manager_ && manager_->LoadLastHalfResource(std::move(onResourceLoading));
}

void Eliminate::SetLoadLevelABData(std::function<std::string(const std::string&)> delegate) {
  // Before `InitialEliminate` the delegate is dropped, not kept for later.
  if (manager_) manager_->SetLoadLevelABData(std::move(delegate));
}

std::string Eliminate::ProblemOfLevelText(std::string_view text) { return EliminateResource::ProblemOf(text); }

void Eliminate::SetFont(const Font* digitFont, const Font* wordFont) {
  // Both setters are static, which is why fonts can be set without a manager.
  EliminateFont::SetDigitFont(digitFont);
  EliminateFont::SetWordFont(wordFont);
}

void Eliminate::AddGetLocalizationTextEvent(GetStringAndReturnString handler) {
  // Like most handlers below, this is a plain field of the manager: an empty function passed in
  // replaces the handler and leaves none.
  manager_->GetLocalizationTextEvent = std::move(handler);
}
void Eliminate::AddGameWinnedEvent(std::function<void(int)> handler) { manager_->OnGameWinned = std::move(handler); }
void Eliminate::AddGameLosedEvent(std::function<void(const Targets&)> handler) {
  manager_->OnGameLosed = std::move(handler);
}
void Eliminate::AddRefreshTooManyEvent(Action handler) { manager_->RefreshToMany = std::move(handler); }
void Eliminate::AddBonusTimeEvent(Action handler) { manager_->OnBonusTime = std::move(handler); }
void Eliminate::AddSetButtonClickedEvent(Action handler) { manager_->OnSetButtonClicked = std::move(handler); }
void Eliminate::AddBackButtonClickEvent(Action handler) { manager_->OnBackButtonClicked = std::move(handler); }
void Eliminate::AddBuyPropEvent(std::function<void(PropType)> handler) { manager_->OnBuyProp = std::move(handler); }
void Eliminate::AddUsedPropEvent(std::function<void(PropType)> handler) { manager_->OnPropUsed = std::move(handler); }
void Eliminate::AddMusicAndSoundChangedEvent(std::function<void(bool, bool)> handler) {
  manager_->OnMusicAndSoundChanged = std::move(handler);
}
void Eliminate::AddOnTutoralFinishEvent(std::function<void(int)> handler) {
  manager_->OnTutoralFinishStep = std::move(handler);
}
void Eliminate::AddPropGroupTriggerListener(std::function<void(ItemType, ItemType)> handler) {
  manager_->OnPropGroupTriggered = std::move(handler);
}
void Eliminate::AddRestingMoveEvent(std::function<void(Vec2, Vec2)> onRest, Action onMove,
                                    std::function<bool()> isBoardCovered) {
  manager_->OnRestingMove = std::move(onRest);
  manager_->OnMoveMade = std::move(onMove);
  // The three handlers are replaced as a set. Leaving out `isBoardCovered` stores an empty
  // function and so removes one given earlier.
  manager_->IsBoardCovered = std::move(isBoardCovered);
}
void Eliminate::AddOpenVideoPropChestEvent(std::function<void(Vec2)> handler) {
  manager_->OpenVideoPropChest = std::move(handler);
}
void Eliminate::AddReleaseAssetBundleAssetFunction(std::function<void(const std::vector<std::string>&)> handler) {
  manager_->ReleaseAssetBundleAssetFunction = std::move(handler);
}

std::optional<Eliminate::Targets> Eliminate::GetPreShowInfo(int level, int times) {
  // The record becomes the one that `Show` with the same level and play count builds on, except that a level in
  // play keeps its own.
  std::optional<EliminateLevelData> looked;
  // With a level in play the record is loaded into a local copy, and the sub-level index is a
  // throwaway that the loader needs. Otherwise the manager loads it into `currentLevelData`, where
  // a result that tests false means success.
  if (manager_->isShowing) {
    int subLevelIndex = 0;
    looked = manager_->resources->LoadLevelData(level, times, manager_->playerType, subLevelIndex);
  } else if (!manager_->LoadLevelData(level, times)) {
    looked = manager_->currentLevelData;
  }
  // Both ways of loading leave `looked` empty on failure, so one test covers them.
  if (!looked) return std::nullopt;
  Targets targets;
  for (const EliminateTargetData& target : looked->targets) {
    const Node* icon = manager_->GetTargetInstance(target.targetType);
    // A single missing icon gives up the whole list, so the caller never gets a partial set of
    // targets.
    if (!icon) return std::nullopt;
    targets.push_back({icon->Require("show"), target.Count, target.targetType});
  }
  return targets;
}

LoadingState Eliminate::Show(int level, int times, LevelDifficulty levelDifficulty) {
  return manager_->Show(level, times, levelDifficulty);
}

LoadingState Eliminate::Retry(int level, int times, LevelDifficulty levelDifficulty) {
  // The running level is closed before the new one is shown. The arguments need not match the
  // level that was played.
  Close();
  return Show(level, times, levelDifficulty);
}

void Eliminate::Close() {
  // Can be called before `InitialEliminate`, when there is nothing to close.
  if (manager_) manager_->Close();
}

void Eliminate::AddOnOneInteractionDoneListener(Handler<> listener) {
  manager_->AddOnOneInteractionDoneListener(std::move(listener));
}

void Eliminate::SetPreProps(std::span<const PrePropType> preProps, bool watched,
                            ActivityPropSendShowStyle activityPropSendStyle,
                            std::span<const PrePropType> activityProps) {
  manager_->SetPreProps(preProps, watched, activityPropSendStyle, activityProps);
}

void Eliminate::PresentVideoProp(std::span<const PrePropType> videoPropTypes, Vec2 startScreenPosition) {
  manager_->VideoPropToGrid(videoPropTypes, startScreenPosition);
}

void Eliminate::SetUIPropUsable(bool enableHammer, bool enableHorizon, bool enableVertical, bool enableShuffle) {
  // Without a display the setting is not remembered, so it has to be given again once a level is
  // shown.
  if (manager_->gamingUI)
    manager_->gamingUI->SetUIPropUsable(enableHammer, enableHorizon, enableVertical, enableShuffle);
}

void Eliminate::ChangePropCount(PropType propType, int count, int freeSeconds) {
  // Lost in the same way when no display exists.
  if (manager_->gamingUI) manager_->gamingUI->ChangePropCount(propType, count, freeSeconds);
}

void Eliminate::SetMusicAndSound(bool shouldPlaySound, bool shouldPlayMusic) {
  manager_->SetMusicAndSound(shouldPlaySound, shouldPlayMusic);
}

void Eliminate::SetInteraction(bool enable) {
  Log::Info("<color=red>外部设置三消模块是否可交互：</color>{}", enable ? "True" : "False");
  manager_->SetWholeInteraction(enable);
}

bool Eliminate::AddSteps(int count) {
  // The music is started only when the moves were really added, so a refused call changes nothing
  // in the sound.
  if (!manager_->AddInteractionCount(count)) return false;
  manager_->PlayBackgroundMuslc();
  return true;
}

std::optional<Eliminate::Targets> Eliminate::GetCurrentTargetInfo() const {
  // No display gives `nullopt`, which differs from a list that is there but empty.
  return manager_->gamingUI ? std::optional(manager_->CurrentTargets()) : std::nullopt;
}

int Eliminate::GetCurrentTargetCount() const {
  // 0 can mean that all targets are met or that there is no display. A caller that must tell these
  // apart can ask `GetCurrentTargetInfo`, which is empty only in the second case.
  return manager_->gamingUI ? manager_->gamingUI->TargetCurrentCount() : 0;
}
int Eliminate::GetTargetTotalCount() const { return manager_->gamingUI ? manager_->gamingUI->TargetTotalCount() : 0; }
// This and the two counters below are read from the manager without a test for a display.
int Eliminate::GetCurrentStepCount() const { return manager_->GetInteractionCountDown(); }
int Eliminate::GetInteractionUsedCount() const { return manager_->interactionUsedCount; }
int Eliminate::GetInteractionLeftCount() const { return manager_->interactionLeftCount; }

Eliminate::LevelBasicInfor Eliminate::GetLevelBasicInfor() const {
  // Filled by position: the play count lands in `failTimes` and the retry count in `retryTimes`.
  // Three of the fields are plain ints, so a changed order would still compile and mix them up.
  return {manager_->currentLevel, manager_->currentLevelPlayTimes, manager_->currentLevelRetryTimes,
          manager_->levelDifficulty};
}

Eliminate::ScoreInfo Eliminate::Score() const {
  ScoreInfo info;
  // Fills all three fields through references, the thresholds first, then the score and the star.
  manager_->score.Score(info.scores, info.score, info.star);
  return info;
}

Eliminate::SyntheticInfo Eliminate::GetSyntheticInfo() const {
  SyntheticInfo info;
  // Five ints passed by reference, so their order has to match the parameters of `GetCounts`; the
  // compiler would not notice two that were swapped.
  manager_->syntheticCounter.GetCounts(info.missleCount, info.horizonCount, info.verticalCount, info.bombCount,
                                       info.exchangeCount);
  return info;
}

int Eliminate::GetItemDestroyCount(ItemType itemType) const { return manager_->syntheticCounter.GetCount(itemType); }
int Eliminate::GetPropGroupTriggerCount(ItemType propType1, ItemType propType2) const {
  // The overload for a pair of types, unlike the count of a single type above.
  return manager_->syntheticCounter.GetCount(propType1, propType2);
}
bool Eliminate::IsSubLevel() const { return manager_->IsSubLevel(); }

bool Eliminate::IsLevelDecided() const {
  // Both tests are needed: a display that is still there while no level is showing does not count.
  const EliminateGamingUI* hud = manager_->isShowing ? manager_->gamingUI.Get() : nullptr;
  if (!hud) return false;
  // What is still flying to its target counts as collected.
  const bool isCollected = !manager_->ExistCoinTarget() && hud->TargetCurrentCount() <= 0;
  // Any one of the three is enough. With 5 moves left and no target open the level is decided even
  // before the win state is set, and with 0 moves left it is decided although targets remain.
  return manager_->IsInWinState() || isCollected || hud->InteractionCountDown() <= 0;
}
// Null until `InitialEliminate` has run.
EliminateManager* Eliminate::GetManager() const { return manager_; }

void Eliminate::SetBackground(std::string backgroundName) { manager_->backgroundName = std::move(backgroundName); }

void Eliminate::SetTapToContinue(bool enable, bool show) {
  manager_->tapToContinueEnable = enable;
  manager_->tapToContinueShow = show;
}

void Eliminate::SetSettingButtonShowLevel(int level) { manager_->settingButtonShowMinLevel = level; }
void Eliminate::SetPopShow(std::vector<ItemType> itemTypes) { manager_->SetShowSyntheticPop(std::move(itemTypes)); }
void Eliminate::SetBabyTargets(std::span<const ItemType> types) { manager_->SetBabyTargets(types); }

void Eliminate::SetLanguage(int language) {
  // Has no effect while there is no `pop`, and the language is not kept for one made later.
  if (manager_->pop) manager_->pop->SetLanguage(language);
}

void Eliminate::SetEnableTargetFly(bool enable) { manager_->enableTargetFly = enable; }
void Eliminate::EnableLog(bool enable) { manager_->enableLog = enable; }

void Eliminate::SetPlayerType(PlayerType playerType) { manager_->SetPlayerType(playerType); }
PlayerType Eliminate::GetPlayerType() const { return manager_->playerType; }
void Eliminate::SetTotalLevelNumber(int number) { manager_->SetTotalLevelNumber(number); }

bool Eliminate::SetDynamicStrategy(DynamicStrategy type, int level, const EliminateDynamicStrategy* data) {
  return manager_->SetDynamicStrategy(type, level, data);
}

Eliminate::DynamicStratrgyInfo Eliminate::GetDynamicStratrgyInfo() const {
  // The braces matter: the struct's fields have no defaults, so without them a field that the call
  // below left alone would hold an indeterminate value.
  DynamicStratrgyInfo info{};
  manager_->GetDynamicStratrgyInfo(info.dynamicStrategy, info.strategyLevel);
  return info;
}

void Eliminate::AddOnDynamicStrategyPropInforChangeListener(
    std::function<void(const std::string&, bool, int)> handler) {
  manager_->AddOnDynamicStrategyPropInforChangeListener(std::move(handler));
}

std::vector<std::string> Eliminate::GetDynamicStrategyPropExcuteState() const {
  return manager_->GetDynamicStrategyPropExcuteState();
}
