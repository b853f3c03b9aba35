#include "engine/presentation/EliminateCoverUI.h"

#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateGridBackground.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateUtility.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/presentation/EliminateSoundType.h"
#include "engine/presentation/HoleMask.h"
#include "platform/base/Parsing.h"
#include "platform/ui/Canvas.h"

namespace EliminateModule {
namespace {

struct HintTexts {
  int head, contain;
};
// In the order of `PropType`, and of `EliminateDirection`.
constexpr std::array<HintTexts, 4> kPropHints{{{512, 532}, {514, 534}, {516, 536}, {518, 538}}};
constexpr std::array<std::string_view, 5> kHandStates{"up", "down", "left", "right", "click"};

// A label that is all digits is the id of a text of the sheet.
std::optional<int> AsTextId(std::string_view text) { return ParseExactNumber<int>(text); }

}  // namespace

REGISTER_COMPONENT(EliminateCoverUI);

void EliminateCoverUI::InitialCoverUI(EliminateManager* owner) {
  manager = owner;
  currentTutoralHint = tutoralHint;
  // The holes over the HUD hang in this canvas but are seen by the mask camera, so the two views must agree.
  coverCamera->orthographicSize = manager->maskCamera->orthographicSize;
  GetNode()->Require<Canvas>()->Fit();
  for (size_t i = 0; const PropCopy& copy : PropCopies()) {
    copy.freeSecondsText = copy.button->Require<Text>("infinite/time");
    copy.hint->Require<Text>("head")->text = manager->GetLocalizationTextByID(kPropHints[i].head);
    copy.hint->Require<Text>("contain")->text = manager->GetLocalizationTextByID(kPropHints[i++].contain);
  }
}

std::array<EliminateCoverUI::PropCopy, 4> EliminateCoverUI::PropCopies() {
  return {{{uiHammer, hammerHintGO, hammerFreeSecondsText},
           {uiHorizon, horizonHintGO, horizonFreeSecondsText},
           {uiVertical, verticalHintGO, verticalFreeSecondsText},
           {uiShuffle, shuffleHintGO, shuffleFreeSecondsText}}};
}

void EliminateCoverUI::SetGamingUI(EliminateGamingUI* hud) { gamingUI = hud; }

bool EliminateCoverUI::OnSignal(std::string_view name) {
  using Self = EliminateCoverUI;
  static constexpr SignalRoute<Self> kOperations[] = {{"HammerButtonClicked", &Self::HammerButtonClicked},
                                                      {"HorizonButtonClicked", &Self::HorizonButtonClicked},
                                                      {"VerticalButtonClicked", &Self::VerticalButtonClicked},
                                                      {"ShuffleButtonClicked", &Self::ShuffleButtonClicked}};
  return RouteSignal(name, kOperations, this);
}

void EliminateCoverUI::HammerButtonClicked() {
  if (gamingUI) gamingUI->OnHammerClicked();
}

void EliminateCoverUI::HorizonButtonClicked() {
  if (gamingUI) gamingUI->OnHorizonClicked();
}

void EliminateCoverUI::VerticalButtonClicked() {
  if (gamingUI) gamingUI->OnVerticalClicked();
}

void EliminateCoverUI::ShuffleButtonClicked() {
  if (gamingUI) gamingUI->OnShuffleClicked();
}

void EliminateCoverUI::ShowPropMask(EliminateManager* owner, Node* propRoot, PropType propType) {
  UpdatePropShowState(propType, propRoot);
  for (size_t i = 0; const PropCopy& copy : PropCopies()) {
    copy.button->SetActive(i == size_t(propType));
    copy.hint->SetActive(i++ == size_t(propType));
  }
  uiPropMask->SetActive(true);
  CapturePropMask(*owner);
}

void EliminateCoverUI::CapturePropMask(EliminateManager& owner) {
  const GridTable* grids = owner.GetCurrentGrids();
  if (!grids) return;
  uiPropMaskShowGrids = {};
  for (const EliminateGrid* grid : *grids) {
    uiPropMaskShowGrids.at(size_t(grid->hIndex)).at(size_t(grid->wIndex)) = true;
  }

  uiPropMaskGridsIndex = 0;
  LayOutHoleTiles(uiPropMaskShowGrids, HoleBody::Whole, owner, [this] {
    if (uiPropMaskGridsIndex == uiPropMaskGrids.size()) {
      uiPropMaskGrids.push_back(uiPropMaskGrid->Clone(uiPropMaskGridRoot)->Require<EliminateGridBackground>());
    }
    EliminateGridBackground* tile = uiPropMaskGrids[uiPropMaskGridsIndex++];
    tile->HideAllPieces();
    tile->GetNode()->SetActive(true);
    return tile;
  });
  EliminateUtility::CreateTutoralMask(owner.maskCamera, uiPropMaskRenderTexture);
  uiPropMask->Require<Image>("propMaskCanvas/propMask")->OwnMaterial().SetTexture("_MainTex", uiPropMaskRenderTexture);
  for (const auto& tile : uiPropMaskGrids) tile->GetNode()->SetActive(false);
}

// The mask's picture and tiles stay with the overlay, to be drawn again at the next selection.
void EliminateCoverUI::HidePropMask() {
  uiPropMask->SetActive(false);
  for (const PropCopy& copy : PropCopies()) {
    copy.button->SetActive(false);
    copy.hint->SetActive(false);
  }
}

void EliminateCoverUI::UpdatePropShowState(PropType propType, Node* propTransform) {
  if (size_t(propType) >= PropCopies().size()) return;
  const Node& copy = *PropCopies()[size_t(propType)].button;
  // The hammer's prompt stands in for its icon, and the copy has no prompt.
  const bool isLocked = propTransform->Require("background/lock")->IsActiveSelf();
  copy.Require("background/icon")->SetActive(!isLocked);
  // The third skin lies under the other two on the copy, and so shows when they are hidden.
  for (const std::string_view part :
       {"background/normal", "background/hard", "background/lock", "numberBG", "add", "free", "infinite"}) {
    copy.Require(part)->SetActive(propTransform->Require(part)->IsActiveSelf());
  }
  for (const std::string_view label : {"numberBG/num", "free/freeText"}) {
    copy.Require<Text>(label)->text = propTransform->Require<Text>(label)->text;
  }
}

void EliminateCoverUI::UpdatePropFreeSeconds(PropType propType, int seconds) {
  if (size_t(propType) >= PropCopies().size()) return;
  EliminateGamingUI::ShowPropFreeTime(PropCopies()[size_t(propType)].freeSecondsText, seconds);
}

// The banner's words are its own; of its stars it lights only those that the score has earned. The moves left are
// scored just after it shows, and bonus time scores on, so its stars follow the score as the bar's do.
void EliminateCoverUI::PlayLevelCompleteAnimation(LevelDifficulty /*levelDifficulty*/) {
  LightLevelCompleteStars({}, 0, manager->score.Stars());
  manager->score.AddOnScoreChanged({this, &EliminateCoverUI::LightLevelCompleteStars});
  levelCompleteGO->SetActive(true);
  manager->PlaySound(EliminateSoundType::BonusTime, Vec3(0), false);
}

void EliminateCoverUI::LightLevelCompleteStars(const std::vector<int>& /*scores*/, int /*score*/, int star) {
  for (size_t place = 0; place < levelCompleteStars.size(); ++place) {
    levelCompleteStars[place]->SetActive(int(place) < star);
  }
}

void EliminateCoverUI::OnLevelCompleteAnimaDone() { levelCompleteGO->SetActive(false); }

void EliminateCoverUI::PlayTapToContinue() {
  if (!manager->tapToContinueEnable || !manager->tapToContinueShow) return;
  tapToContinueGO->Require<Text>("Text")->text = manager->GetLocalizationTextByID(tapToContinueLanguageID);
  tapToContinueGO->SetActive(true);
}

void EliminateCoverUI::ShowTutoral(const std::string& contain, Vec2 screenPosition, const TexturePtr& mask) {
  const std::optional<int> id = AsTextId(contain);
  const std::string hint = id ? manager->GetLocalizationTextByID(*id) : contain;
  Node& bubble = *currentTutoralHint;
  bubble.SetActive(!hint.empty());
  if (!hint.empty()) {
    for (Text* text : tutoralHintContains) text->text = hint;
    // The bubble stays whole on the screen, however near the edge its cell is.
    const Node& area = *bubble.Parent();
    const Vec2 reach = glm::max((area.Size() - bubble.Size()) * .5f, Vec2(0));
    bubble.SetLocalPosition(glm::clamp(area.ToLocal(coverCamera->ScreenToWorld(screenPosition)), -reach, reach));
    bubble.Require<Animator>()->Play("show");
  }
  tutoralMask->Require<Image>()->OwnMaterial().SetTexture("_MainTex", mask);
  tutoralMask->SetActive(true);
}

// A hidden mask gives its capture back; the next step captures its own.
void EliminateCoverUI::HideTutoral() {
  tutoralMask->SetActive(false);
  tutoralMask->Require<Image>()->OwnMaterial().SetTexture("_MainTex", nullptr);
  currentTutoralHint->SetActive(false);
}

void EliminateCoverUI::ShowHand(Vec2 handScreenPosition, EliminateDirection moveDir) {
  handHook->SetPosition(coverCamera->ScreenToWorld(handScreenPosition));
  handHook->SetActive(true);
  handAnimator->Play(kHandStates.at(size_t(moveDir)));
}

void EliminateCoverUI::HideHandAndArrow() {
  handHook->SetActive(false);
  tutoralArrow->SetActive(false);
}

// The target panel and the moves counter come before the step's prop; a step about none of them opens the bear's
// hole and points at the targets.
EliminateCoverUI::TutoralSpot EliminateCoverUI::SpotOf(bool isTarget, bool isInteraction, PropType propType) const {
  if (isTarget) return {*tutoralHoleTargetGO, *tutoralArrowPositionTarget};
  if (isInteraction) return {*tutoralHoleInteractionGO, *tutoralArrowPositionMove};
  switch (propType) {
    case PropType::Hammer: return {*tutoralHoleHammerGO, *tutoralArrowPositionHammer};
    case PropType::Horizon: return {*tutoralHoleHorizonGO, *tutoralArrowPositionHorizon};
    case PropType::Vertical: return {*tutoralHoleVerticalGO, *tutoralArrowPositionVertical};
    case PropType::Shuffle: return {*tutoralHoleDiceGO, *tutoralArrowPositionDice};
    default: return {*tutoralHoleBearGO, *tutoralArrowPositionTarget};
  }
}

void EliminateCoverUI::ShowTutoralArrow(bool isTarget, bool isInteraction, PropType propType) {
  const Node& placement = SpotOf(isTarget, isInteraction, propType).arrowPosition;
  tutoralArrow->SetPosition(placement.Position());
  tutoralArrow->SetRotation(placement.Rotation());
  tutoralArrow->SetActive(true);
}

void EliminateCoverUI::ShowTutoralUIHole(bool isTarget, bool isInteraction, PropType propType) {
  HideTutoralUIHole();
  SpotOf(isTarget, isInteraction, propType).hole.SetActive(true);
}

void EliminateCoverUI::HideTutoralUIHole() {
  for (Node* hole : {tutoralHoleTargetGO, tutoralHoleInteractionGO, tutoralHoleBearGO, tutoralHoleHammerGO,
                     tutoralHoleHorizonGO, tutoralHoleVerticalGO, tutoralHoleDiceGO}) {
    hole->SetActive(false);
  }
}

}  // namespace EliminateModule
