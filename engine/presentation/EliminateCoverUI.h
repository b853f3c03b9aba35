#pragma once

#include "engine/level/EliminateTypes.h"
#include "engine/presentation/HoleMask.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace EliminateModule {

class EliminateGamingUI;
class EliminateGridBackground;
class EliminateManager;
enum class LevelDifficulty;

// What lies over both the board and the HUD: the prop selection, the tutorial's display and the banner of a won level.
class EliminateCoverUI : public Component {
 public:
  void InitialCoverUI(EliminateManager* manager);
  void SetGamingUI(EliminateGamingUI* gamingUI);
  void OnRelease() {}
  bool OnSignal(std::string_view name) override;

  // Prop selection.

  void ShowPropMask(EliminateManager* manager, Node* propRoot, PropType propType);
  void HidePropMask();
  // Makes the overlay's copy of a prop button look like the HUD's.
  void UpdatePropShowState(PropType propType, Node* propTransform);
  void UpdatePropFreeSeconds(PropType propType, int seconds);
  void HammerButtonClicked();
  void HorizonButtonClicked();
  void VerticalButtonClicked();
  void ShuffleButtonClicked();

  // The won level.

  void PlayLevelCompleteAnimation(LevelDifficulty levelDifficulty);
  void PlayTapToContinue();
  // Listens to the score while the banner shows.
  void LightLevelCompleteStars(const std::vector<int>& scores, int score, int star);
  void OnLevelCompletePromptStartToHide() {}
  void OnLevelCompleteAnimaDone();
  void OnBasketShowDone() {}

  // The tutorial.

  // `contain` is a text, or a text id in decimal.
  void ShowTutoral(const std::string& contain, Vec2 screenPosition, const TexturePtr& mask);
  void HideTutoral();
  void ShowHand(Vec2 handScreenPosition, EliminateDirection moveDir);
  void HideHandAndArrow();
  void ShowTutoralArrow(bool isTarget, bool isInteraction, PropType propType);
  void ShowTutoralUIHole(bool isTarget, bool isInteraction, PropType propType);
  void HideTutoralUIHole();

  Ref<Camera> coverCamera;
  Ref<Node> tutoralMask, tutoralHint, handHook, tutoralArrow;
  std::vector<Ref<Text>> tutoralHintContains;
  Ref<Animator> handAnimator;
  // The holes that the tutorial's mask leaves over parts of the HUD, and where its arrow stands to point at them.
  Ref<Node> tutoralHoleTargetGO, tutoralHoleInteractionGO, tutoralHoleBearGO, tutoralHoleHammerGO, tutoralHoleHorizonGO,
      tutoralHoleVerticalGO, tutoralHoleDiceGO;
  Ref<Node> tutoralArrowPositionTarget, tutoralArrowPositionMove, tutoralArrowPositionHammer,
      tutoralArrowPositionHorizon, tutoralArrowPositionVertical, tutoralArrowPositionDice;
  // The overlay's copies of the prop buttons and the words that explain them.
  Ref<Node> uiHammer, hammerHintGO, uiHorizon, horizonHintGO, uiVertical, verticalHintGO, uiShuffle, shuffleHintGO;
  Ref<Node> uiPropMask, uiPropMaskGrid, uiPropMaskGridRoot, levelCompleteGO, tapToContinueGO;
  // The lit pictures of the banner's first, second and third star.
  std::array<Ref<Node>, 3> levelCompleteStars;
  int tapToContinueLanguageID = 541;
  FIELDS_OF(Component, coverCamera, tutoralMask, tutoralHint, handHook, tutoralArrow, tutoralHintContains, handAnimator,
            tutoralHoleTargetGO, tutoralHoleInteractionGO, tutoralHoleBearGO, tutoralHoleHammerGO, tutoralHoleHorizonGO,
            tutoralHoleVerticalGO, tutoralHoleDiceGO, tutoralArrowPositionTarget, tutoralArrowPositionMove,
            tutoralArrowPositionHammer, tutoralArrowPositionHorizon, tutoralArrowPositionVertical,
            tutoralArrowPositionDice, uiHammer, hammerHintGO, uiHorizon, horizonHintGO, uiVertical, verticalHintGO,
            uiShuffle, shuffleHintGO, uiPropMask, uiPropMaskGrid, uiPropMaskGridRoot, levelCompleteGO,
            levelCompleteStars, tapToContinueGO, tapToContinueLanguageID)

  Ref<EliminateManager> manager;
  Ref<EliminateGamingUI> gamingUI;
  // The hint bubble that steps are shown in.
  Ref<Node> currentTutoralHint;
  // The copies' free-time texts.
  Ref<Text> hammerFreeSecondsText, horizonFreeSecondsText, verticalFreeSecondsText, shuffleFreeSecondsText;

 private:
  struct PropCopy {
    Ref<Node>&button, &hint;
    Ref<Text>& freeSecondsText;
  };
  // In the order of `PropType`.
  std::array<PropCopy, 4> PropCopies();
  // A part of the HUD that a step is about: the hole the mask leaves over it, and where the arrow points at it.
  struct TutoralSpot {
    Node &hole, &arrowPosition;
  };
  TutoralSpot SpotOf(bool isTarget, bool isInteraction, PropType propType) const;
  void CapturePropMask(EliminateManager& manager);

  // Tiles made so far, reused by every build: the first `uiPropMaskGridsIndex` are those of the current one.
  std::vector<Ref<EliminateGridBackground>> uiPropMaskGrids;
  size_t uiPropMaskGridsIndex = 0;
  CellMask uiPropMaskShowGrids{};
  // Made at the first selection and kept for the level.
  TexturePtr uiPropMaskRenderTexture;
};

}  // namespace EliminateModule
