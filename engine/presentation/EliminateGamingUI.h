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
  void Initialize(std::span<const EliminateTargetData> targetData, int moves, EliminateManager* manager,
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
  int TargetTotalCount() const { return targetTotalCount; }
  int TargetCurrentCount() const;
  bool ExistCoinTarget() const { return existCoinTarget; }
  bool GetTargetInfo(EliminateItemType itemType, Vec3& position, Vec3& scale, Vec3& angle) const;
  void GetTargetCurrentInfo(std::vector<Ref<Node>>& targetIcons, std::vector<int>& targetCounts) const;
  // A flight books (+1, true) when it starts, and (-1, true) then (-1, false) when it lands.
  void FreshTarget(EliminateItemType itemType, int count, bool isPreFresh);
  void PlayTargetCollectSound(EliminateItemType targetType, Vec3 position);
  void HeartBeat(Animator* animator);
  void OnAnimationDone(Animator* animator);

  // Moves, outcome and bonus.

  int InteractionCountDown() const { return interactionCountDown; }
  void SetInteractionCountDown(int moves);
  // The number alone, whatever the count.
  void ShowMoves(int moves);
  // With `isJustState`, pieces in flight count as collected and the HUD does not change to its won look.
  bool IsWinned(bool isJustState);
  bool IsLosed() const { return interactionCountDown <= 0 && !existCoinTarget; }
  int BonusCount() const { return bonusNumber; }
  void SetBonusCount(int count);
  void StartBonusShow();

  // The score bar.

  bool ShouldListenScoreChangeEvent() const { return !existCoinTarget; }
  void OnScoreChanged(std::span<const int> scores, int score, int star);

  // Props.

  void SetUIPropUsable(bool enableHammer, bool enableHorizon, bool enableVertical, bool enableShuffle);
  void ChangePropCount(PropType propType, int count, int freeSeconds);
  bool IsFunctionButtonClicked() const { return selectedProp_ != PropType::None; }
  bool IsPropReacting() const { return isPropReacting; }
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
  // The panel's two slides; each start stops the other.
  Routine ShowSettingPanel();
  Routine HideSettingPanel();

  Ref<EliminateManager> manager;
  Ref<Camera> uiCamera;
  Ref<EliminateCoverUI> coverUI;
  bool enableInteraction = true;

  // The layout.

  using Nodes = std::vector<Ref<Node>>;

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

  Ref<Node> settingUnfoldButton, settingFoldPanel, settingFoldButton, settingMusicButton, settingMusicPosition,
      settingSoundButton, settingSoundPosition, settingExitButton, settingExitPosition;
  // Per button, where it stands at each rate of the panel's slide, from hidden (0) to shown (1).
  Curve settingExitShowRateCurve, settingExitHideRateCurve, settingMusicShowRateCurve, settingMusicHideRateCurve,
      settingSoundShowRateCurve, settingSoundHideRateCurve;
  Ref<Node> settingHidePosition;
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
            verticalGO, shuffleGO, settingUnfoldButton, settingFoldPanel, settingFoldButton, settingMusicButton,
            settingMusicPosition, settingSoundButton, settingSoundPosition, settingExitButton, settingExitPosition,
            settingExitShowRateCurve, settingExitHideRateCurve, settingMusicShowRateCurve, settingMusicHideRateCurve,
            settingSoundShowRateCurve, settingSoundHideRateCurve, settingHidePosition, settingShowSpeed,
            settingHideSpeed, settingGearAnimators, hideExitButtonLevel)

 private:
  struct TargetSlot {
    EliminateItemType targetItemType = EliminateItemType::None;
    // Still to collect (for coins: collected so far), and of those, the ones in flight.
    int targetCountDown = 0, targetPreCountDown = 0;
    bool isDone = false;
    // Null for a target beyond the panel's four slots, which is counted but not drawn.
    Ref<Node> root;
    Ref<Animator> targetHeartAnimator;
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
  void InitialTargetInstance(TargetSlot& slot, Node& hook, EliminateItemType targetType);
  const TargetSlot* FindSlot(EliminateItemType itemType) const;
  const Node& AnchorOf(const TargetSlot& slot) const;
  // Where a slot's collections sound: its icon's anchor.
  const Node& HookOf(size_t slot) const;
  void CountCoins(size_t slot, int count);
  void CountPieces(size_t slot, int count);
  void DrawSlot(size_t slot) const;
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
  void ShowStarState(int starIndex, int state);
  std::array<Ref<Node>, 3>& StarNodes(int starIndex) { return *std::array{&star1, &star2, &star3}[size_t(starIndex)]; }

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

  // One of the three buttons that slide out of the panel.
  struct SlidingButton {
    Node& button;
    const Node& position;
    const Curve &showRateCurve, &hideRateCurve;
    float& y;
  };
  void InitializeSetting();
  std::array<SlidingButton, 3> SlidingButtons();
  void MeasureSettingPanel(bool fromMarkers);
  void PlaceSettingButtons(float rate, bool isShowing);
  void PlaceSettingButton(const SlidingButton& button, float shownShare) const;
  void SetSettingPanelAlpha(float share);
  void StartSettingPanel(bool isOpening);
  void SwitchAudio(bool soundOn, bool musicOn, const Node& clickedAt);

  // States of the moves display, and the heart that beats in an icon or the bonus counter.
  static constexpr std::string_view interactionPromptAnimaName = "breath", interactionAddEndName = "addEnd",
                                    interactionIdleAnimaName = "idle", heartBeatGOName = "heart",
                                    heartBeatAnimaName = "beat";
  // With this many moves or fewer, the number breathes and the bear frets.
  static constexpr int interactionPromptThreshold = 3;

  SlidingPanels startShowGOPositions, uiPropVerticalHideShowGOPositions;

  // The number of slots; -1 for a level that gave no targets, on which nothing counts and nothing is won.
  int targetCount = 1;
  std::vector<TargetSlot> targets;
  // Per slot: its count, the anchor its icon hangs from, and its done mark; null for a slot the panel does not draw.
  std::vector<Ref<Text>> targetShowNumberTexts;
  Nodes targetHooks, targetOKs;
  int targetTotalCount = 0;
  bool existCoinTarget = false, isHeartBeating = false;

  // The moves left, and the figure on show while added moves count up.
  int interactionCountDown = 0, interactionCountDownOrigin = 0;
  Ref<Text> interactionCountDownShow;
  Ref<Animator> interactionCountDownAnimator;
  std::vector<Ref<Animator>> interactionHeartBeatAnimators;
  std::vector<Ref<Text>> interactionHeartBeatTexts;
  size_t interactionHeartBeatIndex = 0;
  RoutineHandle interactionAddCoroutine;

  int bonusNumber = 0;
  Ref<Animator> bonusHeartAnimator;
  Ref<Skeleton> bearSpine;
  float bearIdleRandomTime = 15;

  // From 0 to 1 on the first lap of the bar and from 1 to 2 on the second.
  float currentRate = 0;
  // Per star: dark (0), lit (1), or lit on the second lap (2), and the picture of each of those states.
  std::array<int, 3> starStates_{};
  std::array<Ref<Node>, 3> star1, star2, star3;
  Ref<Node> starProgressNormal, starProgressHard;
  RoutineHandle growProgressCoroutine;

  std::array<PropButton, 4> props_;
  PropType selectedProp_ = PropType::None;
  bool isPropReacting = false;

  float settingHideX = 0, settingShowX = 0, settingHideToShowX = 0, settingMusicY = 0, settingSoundY = 0,
        settingExitY = 0, settingPanelAlpha = 0;
  bool settingShowing = false;
  RoutineHandle showSettingPanelCoroutine, hideSettingPanelCoroutine;
};

}  // namespace EliminateModule
