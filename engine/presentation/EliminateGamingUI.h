#pragma once

#include "engine/level/EliminateLevelData.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace EliminateModule {

class EliminateCoverUI;
class EliminateGrid;
class EliminateManager;

enum class EliminateSceneCorner { None, TopLeft, TopRight, BottomLeft, BottomRight };

// The heads-up display of one level run. It is also the engine's record of targets, moves and bonus, and so decides
// whether the level is won or lost.
class EliminateGamingUI : public Component {
 public:
  void Initialize(std::span<const EliminateTargetData> targetData, int interactionCountDown, EliminateManager* manager,
                  Camera* uiCamera, EliminateCoverUI* coverUI);
  void EnableInteraction(bool enable);
  void HideUI();
  void HideUIOnBonusEnd() {}
  void OnRelease();
  bool OnSignal(std::string_view name) override;

  // Points on the board that lie under parts of the HUD.
  Vec3 GetInteractionShowPosition() const;
  Vec3 GetBonusShowPosition() const;
  Vec3 GetCornerPosition(EliminateSceneCorner corner) const;
  Vec3 GetPropScreenPosition(PropType propType) const;

  // Targets.

  // The kind that a piece counts as: the stages and shapes of one obstacle are one target.
  static EliminateItemType MergeNoNecessaryType(EliminateItemType itemType);
  bool IsTarget(EliminateItemType itemType) const;
  // Without `includePreCount`, pieces already flying to the panel are taken off.
  int TargetCount(EliminateItemType itemType, bool includePreCount) const;
  int TargetTotalCount() const { return targetTotalCount_; }
  int TargetCurrentCount() const;
  bool ExistCoinTarget() const { return existCoinTarget_; }
  bool GetTargetInfo(EliminateItemType itemType, Vec3& position, Vec3& scale, Vec3& angle) const;
  void GetTargetCurrentInfo(std::vector<Ref<Node>>& targetIcons, std::vector<int>& targetCounts) const;
  // A flight books (+1, true) when it starts, and (-1, true) then (-1, false) when it lands.
  void FreshTarget(EliminateItemType itemType, int count, bool isPreFresh);
  void PlayTargetCollectSound(EliminateItemType targetType, Vec3 position);
  void HeartBeat(Animator* animator);
  void OnAnimationDone(Animator* animator);

  // Moves, outcome and bonus.

  int InteractionCountDown() const { return interactionCountDown_; }
  void SetInteractionCountDown(int moves);
  // The number alone, whatever the count.
  void ShowMoves(int moves);
  // With `isJustState`, pieces in flight count as collected and the HUD does not change to its won look.
  bool IsWinned(bool isJustState);
  bool IsLosed() const { return interactionCountDown_ <= 0 && !existCoinTarget_; }
  int BonusCount() const { return bonusNumber_; }
  void SetBonusCount(int count);
  void StartBonusShow();

  // The score bar.

  bool ShouldListenScoreChangeEvent() const { return !existCoinTarget_; }
  void OnScoreChanged(std::span<const int> scores, int score, int star);

  // Props.

  void SetUIPropUsable(bool enableHammer, bool enableHorizon, bool enableVertical, bool enableShuffle);
  void ChangePropCount(PropType propType, int count, int freeSeconds);
  bool IsFunctionButtonClicked() const { return selectedProp_ != PropType::None; }
  bool IsPropReacting() const { return isPropReacting_; }
  void ClearFunctionButtonState();
  void OnOneGridClicked(EliminateGrid* clickedGrid);
  void CheckHammerPromptState();
  static void ShowPropFreeTime(Text* timeText, int totalSeconds);
  void OnHammerClicked() { OnPropClicked(PropType::Hammer); }
  void OnHorizonClicked() { OnPropClicked(PropType::Horizon); }
  void OnVerticalClicked() { OnPropClicked(PropType::Vertical); }
  void OnShuffleClicked() { OnPropClicked(PropType::Shuffle); }

  // The settings panel.

  void SettingButtonClicked();
  void SettingPanelForceHide();
  void SetMusic();
  void SetSound();
  void SetMusicAndSoundState();
  void BackButtonClicked();

  Ref<EliminateManager> manager;
  Ref<Camera> uiCamera;
  Ref<EliminateCoverUI> coverUI;
  bool enableInteraction = true;

  // The layout.

  using Nodes = std::vector<Ref<Node>>;

  // One of the buttons that slide out when the settings open.
  struct SettingButton {
    Ref<Node> button, position;
    Curve showRateCurve, hideRateCurve;
    FIELDS(button, position, showRateCurve, hideRateCurve)

    float y = 0;
  };

  Nodes fixScaleTransforms, startShowGO, uiPropVerticalHideShowGO;
  Curve startShowCurve;
  float startShowSpeed = 1;
  Ref<Node> cornerTopLeftTransform, cornerTopRightTransform, cornerBottomLeftTransform, cornerBottomRightTransform;

  std::vector<Ref<Text>> interactionNameTexts, targetNameTexts;
  Ref<Node> interactionShowNormal, interactionHeartBeatNormal, interactionShowCoin, interactionHeartBeatCoin;
  Nodes interactionBackgroundsNormal, interactionBackgroundCoin;
  Ref<Node> targetRootGO, targetPanelNornmal, targetPanelHard;
  Nodes oneTargets, twoTargets, threeTargets, fourTargets;
  Ref<Node> starRootGO, bearRootGO, bonusRoot, bonusNumberGO;
  Ref<Node> propPanelNornmal, propPanelHard, hammerGO, horizonGO, verticalGO, shuffleGO;

  Ref<Node> settingUnfoldButton, settingFoldPanel, settingFoldButton, settingHidePosition;
  SettingButton settingMusic, settingSound, settingExit;
  float settingShowSpeed = 2, settingHideSpeed = 3;
  std::vector<Ref<Animator>> settingGearAnimators;
  // The exit button shows only on levels above this one.
  int hideExitButtonLevel = 2;

  FIELDS_OF(Component, fixScaleTransforms, startShowGO, uiPropVerticalHideShowGO, startShowCurve, startShowSpeed,
            cornerTopLeftTransform, cornerTopRightTransform, cornerBottomLeftTransform, cornerBottomRightTransform,
            interactionNameTexts, targetNameTexts, interactionShowNormal, interactionHeartBeatNormal,
            interactionShowCoin, interactionHeartBeatCoin, interactionBackgroundsNormal, interactionBackgroundCoin,
            targetRootGO, targetPanelNornmal, targetPanelHard, oneTargets, twoTargets, threeTargets, fourTargets,
            starRootGO, bearRootGO, bonusRoot, bonusNumberGO, propPanelNornmal, propPanelHard, hammerGO, horizonGO,
            verticalGO, shuffleGO, settingUnfoldButton, settingFoldPanel, settingFoldButton, settingHidePosition,
            settingMusic, settingSound, settingExit, settingShowSpeed, settingHideSpeed, settingGearAnimators,
            hideExitButtonLevel)

 private:
  struct TargetSlot {
    EliminateItemType itemType = EliminateItemType::None;
    // Still to collect (for coins: collected so far), and of those, the ones in flight.
    int countDown = 0, preCountDown = 0;
    bool isDone = false;
    // Null for a target beyond the panel's four slots, which is counted but not drawn.
    Ref<Node> root;
    Ref<Animator> heartAnimator;
  };
  struct PropButton {
    Ref<Node> root;
    int count = 5;
    float freeSeconds = -1;
    bool isUnlocked = true, isLabelledFree = false;
  };
  // A panel and the off-screen offset it was authored at; its home is (0, 0).
  struct SlidingPanel {
    Ref<Node> node;
    Vec2 offset{};
  };
  using SlidingPanels = std::vector<SlidingPanel>;

  void Update() override;
  Vec3 BoardPointUnder(const Node& node) const;
  // Shows the child that belongs to the level's difficulty and hides the others.
  void ShowSkin(Node& root, const std::array<std::string_view, 3>& childByDifficulty) const;
  bool IsNormalDifficulty() const;
  static void PlacePanels(const SlidingPanels& panels, float shareOfOffset);
  Routine SlideHome(SlidingPanels panels);
  void StartShow();

  void InitialTargets(std::span<const EliminateTargetData> targetData);
  void InitialTargetInstance(TargetSlot& slot, EliminateItemType targetType);
  const TargetSlot* FindSlot(EliminateItemType itemType) const;
  const Node& AnchorOf(const TargetSlot& slot) const;
  void CountCoins(TargetSlot& slot, int count);
  void CountPieces(TargetSlot& slot, int count);
  static void DrawSlot(const TargetSlot& slot);
  Animator* BindHeart(Node& heart);

  void InitializeInteraction(int count);
  Routine ShowInteractionAddAnimation();
  void InteractionMinusHeartBeat(int moves);
  void ShowWon();
  void InitializeBonusTime();
  void InitializeBear();
  void PlayBear(std::string_view gesture, std::string_view loop, float loopDelay);
  void BearIdle();
  void BearLessSteps();
  void BearLose();
  void BearWin();

  void InitializeStar();
  Routine GrowProgress(float rate, int star);
  void LightStars(int star);

  void InitialUIProps(EliminateCoverUI* cover);
  PropButton& Prop(PropType propType) { return props_.at(size_t(propType)); }
  void ChangeUIPropLockState(PropType propType);
  void ChangePropCountShow(PropType propType);
  void OnPropClicked(PropType propType);
  void ToggleProp(PropType propType);
  void UseHammer(EliminateGrid* grid);
  void UseBoardWideProp(PropType propType, EliminateGrid* grid);
  void ChargeProp(PropType propType);
  Routine OnHammerAnimationDone(Ref<EliminateGrid> grid);
  Routine DelayShuffle();
  Routine UIPropVerticalHideAndShow();
  void UpdatePropFreeSeconds();

  void InitializeSetting();
  std::array<SettingButton*, 3> SlidingButtons() { return {&settingMusic, &settingSound, &settingExit}; }
  void MeasureSettingPanel();
  void PlaceSettingButton(const SettingButton& button, float shownShare) const;
  void StartSettingSlide();
  Routine SlideSettingPanel(bool isOpening);
  void SwitchAudio(bool soundOn, bool musicOn, const Node& clickedAt);

  SlidingPanels verticalPropPanels_;

  // Until the level has given its targets, nothing counts and nothing is won.
  bool hasTargetData_ = false;
  std::vector<TargetSlot> targets_;
  int targetTotalCount_ = 0;
  bool existCoinTarget_ = false, isHeartBeating_ = false;

  // The moves left, and the figure on show while added moves count up.
  int interactionCountDown_ = 0, interactionCountDownOrigin_ = 0;
  Ref<Text> interactionCountDownShow_;
  Ref<Animator> interactionCountDownAnimator_;
  std::vector<Ref<Animator>> interactionHeartBeatAnimators_;
  size_t interactionHeartBeatIndex_ = 0;
  RoutineHandle interactionAddCoroutine_;

  int bonusNumber_ = 0;
  Ref<Animator> bonusHeartAnimator_;
  Ref<Skeleton> bearSpine_;
  float bearIdleRandomTime_ = 15;

  // From 0 to 1 on the first lap of the bar and from 1 to 2 on the second.
  float currentRate_ = 0;
  // Per star: dark (0), lit (1), or lit on the second lap (2).
  std::array<int, 3> starStates_{};
  Ref<Node> starProgressNormal_, starProgressHard_;
  RoutineHandle growProgressCoroutine_;

  std::array<PropButton, 4> props_;
  PropType selectedProp_ = PropType::None;
  bool isPropReacting_ = false;

  float settingHideX_ = 0, settingShowX_ = 0, settingPanelAlpha_ = 0;
  bool settingShowing_ = false;
  RoutineHandle settingPanelCoroutine_;
};

}  // namespace EliminateModule
