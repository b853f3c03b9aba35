#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/EliminateEnums.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"

class Font;
class Node;

namespace EliminateModule {
class EliminateManager;
struct EliminateDynamicStrategy;
}  // namespace EliminateModule

// The one door to the board engine. Everything but `SetFont` needs `InitialEliminate` first.
class Eliminate {
 public:
  using ItemType = EliminateModule::EliminateItemType;
  using LevelDifficulty = EliminateModule::LevelDifficulty;
  using PropType = EliminateModule::PropType;
  using PrePropType = EliminateModule::PrePropType;
  using LoadProgress = std::function<void(float progress, bool isComplete)>;
  using GetStringAndReturnString = std::function<std::string(int localizastionID)>;

  struct Target {
    Ref<const Node> icon;  // A node with an image.
    int count = 0;
    ItemType type = ItemType::None;  // Only known before the level starts.
  };
  using Targets = std::vector<Target>;

  static Eliminate& Instance();

  // Start-up. Each `Add...Event` replaces the handler before it.

  // Also starts loading. A second call does nothing.
  void InitialEliminate(LoadProgress onResourceLoading);
  bool IsInitialed() const;
  // Must have completed before the first level. False when there is nothing left to load.
  bool LoadLastHalfResource(LoadProgress onResourceLoading);
  void SetLoadLevelABData(std::function<std::string(const std::string& levelPath)> delegate);
  // Why a level text cannot be played, or empty when it can, so that a source may leave a damaged one unused.
  static std::string ProblemOfLevelText(std::string_view text);
  static void SetFont(const Font* digitFont, const Font* wordFont);

  void AddGetLocalizationTextEvent(GetStringAndReturnString handler);
  // Is given the coins of a coin level, or else the bonus count.
  void AddGameWinnedEvent(std::function<void(int wonValue)> handler);
  void AddGameLosedEvent(std::function<void(const Targets& unmet)> handler);
  void AddRefreshTooManyEvent(Action handler);
  void AddBonusTimeEvent(Action handler);
  void AddSetButtonClickedEvent(Action handler);
  void AddBackButtonClickEvent(Action handler);
  void AddBuyPropEvent(std::function<void(PropType)> handler);
  void AddUsedPropEvent(std::function<void(PropType)> handler);
  void AddMusicAndSoundChangedEvent(std::function<void(bool soundOn, bool musicOn)> handler);
  void AddOnTutoralFinishEvent(std::function<void(int step)> handler);
  void AddPropGroupTriggerListener(std::function<void(ItemType, ItemType)> handler);
  void AddOpenVideoPropChestEvent(std::function<void(Vec2 screenPosition)> handler);
  void AddReleaseAssetBundleAssetFunction(std::function<void(const std::vector<std::string>&)> handler);
  // For test tools: once the board is at rest and takes input, `onRest` hears where the move that it hints at begins
  // and ends, in screen points; both are the same point where a lesson waits for a tap. Once for each hint or lesson
  // shown. `onMove` hears of each move that is made, and of a reported move given up because `isBoardCovered` says that
  // something covers the board: the move is reported again once the board is back in view.
  void AddRestingMoveEvent(std::function<void(Vec2 fromScreen, Vec2 toScreen)> onRest, Action onMove,
                           std::function<bool()> isBoardCovered = {});

  // A level. `times` is the play count, which picks the variant.

  // Nothing when the level or one of its icons cannot be loaded.
  std::optional<Targets> GetPreShowInfo(int level, int times);
  EliminateModule::LoadingState Show(int level, int times, LevelDifficulty levelDifficulty);
  EliminateModule::LoadingState Retry(int level, int times, LevelDifficulty levelDifficulty);
  void Close();

  // Adds to a list that each `Show` empties.
  void AddOnOneInteractionDoneListener(Handler<> listener);
  void SetPreProps(std::span<const PrePropType> preProps, bool watched,
                   EliminateModule::ActivityPropSendShowStyle activityPropSendStyle,
                   std::span<const PrePropType> activityProps);
  void PresentVideoProp(std::span<const PrePropType> videoPropTypes, Vec2 startScreenPosition);
  void SetUIPropUsable(bool enableHammer, bool enableHorizon, bool enableVertical, bool enableShuffle);
  void ChangePropCount(PropType propType, int count, int freeSeconds);
  void SetMusicAndSound(bool shouldPlaySound, bool shouldPlayMusic);
  void SetInteraction(bool enable);
  // False for 0, and without a level.
  bool AddSteps(int count);
  bool ContinueAfterFailled(int stepCount) { return AddSteps(stepCount); }

  // Read-outs.

  struct LevelBasicInfor {
    int level, failTimes, retryTimes;
    LevelDifficulty difficulty;
  };
  struct ScoreInfo {
    std::vector<int> scores;  // The star thresholds.
    int score = 0, star = 0;
  };
  struct SyntheticInfo {
    int missleCount = 0, horizonCount = 0, verticalCount = 0, bombCount = 0, exchangeCount = 0;
  };
  struct DynamicStratrgyInfo {
    EliminateModule::DynamicStrategy dynamicStrategy;
    int strategyLevel;
  };

  // With what remains of each; nothing without a level.
  std::optional<Targets> GetCurrentTargetInfo() const;
  int GetCurrentTargetCount() const;
  int GetTargetTotalCount() const;
  int GetCurrentStepCount() const;
  int GetInteractionUsedCount() const;
  int GetInteractionLeftCount() const;
  LevelBasicInfor GetLevelBasicInfor() const;
  ScoreInfo Score() const;
  SyntheticInfo GetSyntheticInfo() const;
  int GetItemDestroyCount(ItemType itemType) const;
  int GetPropGroupTriggerCount(ItemType propType1, ItemType propType2) const;
  bool IsSubLevel() const;
  // Won, or out of moves: the level's end is under way and comes with its own form.
  bool IsLevelDecided() const;
  // Baby targets only change the look, so there is never anything to tell.
  std::optional<Targets> GetBabyTargetInfor() const { return std::nullopt; }
  EliminateModule::EliminateManager* GetManager() const;

  // Settings.

  // For the next `Show`.
  void SetBackground(std::string backgroundName);
  void SetTapToContinue(bool enable, bool show);
  void SetSettingButtonShowLevel(int level);
  void SetPopShow(std::vector<ItemType> itemTypes);
  void SetBabyTargets(std::span<const ItemType> babyTargetTypes);
  void SetLanguage(int language);
  void SetEnableTargetFly(bool enable);
  void EnableLog(bool enable);

  // The dynamic difficulty.

  void SetPlayerType(EliminateModule::PlayerType playerType);
  EliminateModule::PlayerType GetPlayerType() const;
  void SetTotalLevelNumber(int number);
  bool SetDynamicStrategy(EliminateModule::DynamicStrategy type, int level,
                          const EliminateModule::EliminateDynamicStrategy* data = nullptr);
  DynamicStratrgyInfo GetDynamicStratrgyInfo() const;
  void AddOnDynamicStrategyPropInforChangeListener(std::function<void(const std::string&, bool, int)> handler);
  std::vector<std::string> GetDynamicStrategyPropExcuteState() const;

 private:
  Ref<EliminateModule::EliminateManager> manager_;
  bool initialed = false;
};
