/*
 * Carries a prop from its button to its effect on the board and keeps the button's labels in step
 * with stock, free time and tutorial. A click on a button only sets selectedProp_; the next click
 * on a grid spends it through UseHammer or UseBoardWideProp. From then until the effect ends,
 * isPropReacting turns away further clicks on buttons and grids. InitialUIProps must run before
 * the other methods, as they reach the buttons through props_ and the cover through coverUI.
 */
#include "engine/presentation/EliminateGamingUI.h"

#include <fmt/format.h>
#include "engine/board/EliminateGrid.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateCoverUI.h"
#include "engine/presentation/EliminateSoundType.h"

namespace EliminateModule {
namespace {

// The numeric value of a PropType is its index in props_, so the button and unlock arrays below
// must list the props in that same order.
constexpr std::array kProps{PropType::Hammer, PropType::Horizon, PropType::Vertical, PropType::Shuffle};
constexpr int kFreeText = 539;
// The hammer offers itself for the last target piece when this few moves are left.
constexpr int kHammerPromptMoves = 5;
constexpr float kHammerSwingSeconds = .5f, kHammerRecoverSeconds = .85f, kDiceRollSeconds = 1, kPanelsAwaySeconds = 1;

}  // namespace

void EliminateGamingUI::InitialUIProps(EliminateCoverUI* cover) {
  coverUI = cover;
  coverUI->SetGamingUI(this);
  propPanelNornmal->SetActive(IsNormalDifficulty());
  propPanelHard->SetActive(!IsNormalDifficulty());
  ShowSkin(*propPanelHard, {"", "hard_main", "super_hard_main"});

  const std::array buttons{hammerGO, horizonGO, verticalGO, shuffleGO};
  for (size_t i = 0; i < props_.size(); ++i) {
    props_[i].root = buttons[i];
    ShowSkin(*buttons[i], {"background/normal", "background/hard", "background/super"});
  }
}

void EliminateGamingUI::SetUIPropUsable(bool enableHammer, bool enableHorizon, bool enableVertical,
                                        bool enableShuffle) {
  const std::array unlocked{enableHammer, enableHorizon, enableVertical, enableShuffle};
  for (const PropType type : kProps) {
    Prop(type).isUnlocked = unlocked[size_t(type)];
    ChangeUIPropLockState(type);
  }
}

// A locked prop shows its lock and none of the labels. ChangePropCountShow returns early for such
// a prop, so later count changes cannot bring a label back.
void EliminateGamingUI::ChangeUIPropLockState(PropType propType) {
  const PropButton& prop = Prop(propType);
  const Node& root = *prop.root;
  root.Require("background/icon")->SetActive(prop.isUnlocked);
  root.Require("background/lock")->SetActive(!prop.isUnlocked);
  root.Require("numberBG")->SetActive(prop.isUnlocked);
  root.Require("add")->SetActive(prop.isUnlocked && prop.freeSeconds <= 0 && prop.count == 0);
  root.Require("free")->SetActive(prop.isUnlocked && manager->TutoralExistUIProp(propType));
  root.Require<Text>("free/freeText")->text = manager->GetLocalizationTextByID(kFreeText);
  root.Require("infinite")->SetActive(prop.isUnlocked && prop.freeSeconds > 0);
}

void EliminateGamingUI::ChangePropCount(PropType propType, int count, int freeSeconds) {
  if (size_t(propType) >= props_.size()) return;
  Prop(propType).count = count;
  // No free time is stored as -1, the value the field starts with.
  Prop(propType).freeSeconds = freeSeconds == 0 ? -1 : float(freeSeconds);
  ChangePropCountShow(propType);
}

void EliminateGamingUI::ChangePropCountShow(PropType propType) {
  PropButton& prop = Prop(propType);
  if (!prop.isUnlocked) return;
  prop.isLabelledFree = manager->TutoralExistUIProp(propType);
  // Exactly one label wins, in this order: a tutorial's free use, running free time, stock, then
  // the offer to buy. With a count of 0 and 30 free seconds left, "infinite" shows rather than
  // "add".
  const std::string_view shown = prop.isLabelledFree    ? "free"
                                 : prop.freeSeconds > 0 ? "infinite"
                                 : prop.count > 0       ? "numberBG"
                                                        : "add";
  for (const std::string_view label : {"numberBG", "add", "free", "infinite"}) {
    prop.root->Require(label)->SetActive(label == shown);
  }
  prop.root->Require<Text>("numberBG/num")->text = std::to_string(prop.count);
  coverUI->UpdatePropShowState(propType, prop.root);
}

void EliminateGamingUI::ClearFunctionButtonState() {
  selectedProp_ = PropType::None;
  coverUI->HidePropMask();
}

void EliminateGamingUI::OnPropClicked(PropType propType) {
  // These cases ignore the click and leave the selection alone, whereas the next test also drops
  // the selected prop.
  if (isPropReacting || manager->IsRefreshing(false) || !manager->lastStateIsIdle) return;
  const PropButton& prop = Prop(propType);
  if (!enableInteraction || manager->isPageMove || manager->isWin || !prop.isUnlocked) {
    return ClearFunctionButtonState();
  }
  manager->PlaySound(EliminateSoundType::ButtonClicked, prop.root->Position(), true);
  if (!manager->IsInteractUIProp(propType) || manager->IsWin() || manager->IsLose()) return;

  // A tutorial never leads to a purchase, even with an empty stock.
  if (prop.freeSeconds < 1 && prop.count <= 0 && !manager->ShouldTutoral()) {
    manager->BuyProp(propType);
  } else {
    ToggleProp(propType);
  }
}

void EliminateGamingUI::ToggleProp(PropType propType) {
  const bool isSelecting = selectedProp_ != propType;
  selectedProp_ = isSelecting ? propType : PropType::None;
  if (isSelecting) {
    // The open panel had switched the board off, and the prop needs a touch there.
    if (settingShowing) manager->enableInteraction = true;
    SettingPanelForceHide();
  }
  if (!manager->ShouldTutoral()) {
    if (isSelecting) {
      coverUI->ShowPropMask(manager, Prop(propType).root, propType);
    } else {
      coverUI->HidePropMask();
    }
  }
  // Must follow the change of selectedProp_, since the prompt is hidden while the hammer is
  // selected.
  if (propType == PropType::Hammer) CheckHammerPromptState();
  manager->OnOneFunctionButtonClicked(propType);
  manager->ClearInteraction();
}

void EliminateGamingUI::OnOneGridClicked(EliminateGrid* clickedGrid) {
  if (isPropReacting || !IsFunctionButtonClicked()) return;
  // Each path has to clear this flag itself: the hammer and the shuffle at the end of their
  // routines, the two lines through the handler given to the manager. A path that failed to do so
  // would leave the props dead.
  isPropReacting = true;
  if (selectedProp_ == PropType::Hammer) {
    UseHammer(clickedGrid);
  } else {
    // The prop is passed by value, so it survives ClearFunctionButtonState resetting selectedProp_
    // inside the call.
    UseBoardWideProp(selectedProp_, clickedGrid);
  }
  coverUI->HidePropMask();
  manager->ClearInteraction();
  manager->SetInteractionIndex(clickedGrid->hIndex, clickedGrid->wIndex);
}

void EliminateGamingUI::UseHammer(EliminateGrid* grid) {
  coverUI->HideTutoral();
  StartRoutine(OnHammerAnimationDone(grid));
  manager->TutoralInteractionDone();
  manager->PlaySound(EliminateSoundType::HammerHit, grid->Position(), true);
  manager->PlaySound(EliminateSoundType::Hammer, grid->Position(), true);
}

// The blow lands after .5 seconds and the prop is released after .5 + .85 = 1.35. The hammer stays
// selected until then, which also keeps its prompt hidden, and it is charged only at the end.
Routine EliminateGamingUI::OnHammerAnimationDone(Ref<EliminateGrid> grid) {
  manager->ShowBaseParticle(EliminateConstant::PARTICLE_HAMMER, grid->Position());
  co_await WaitSeconds(kHammerSwingSeconds);
  manager->HammerButtonEvent(grid);
  manager->ShakeScreen("weak");
  manager->ShowBaseParticle(EliminateConstant::PARTICLE_HAMMER_L, grid->Position());
  co_await WaitSeconds(kHammerRecoverSeconds);

  ClearFunctionButtonState();
  isPropReacting = false;
  if (manager->ShouldTutoral()) {
    manager->ShowTutoral(true, 0);
  } else {
    ChargeProp(PropType::Hammer);
  }
  ChangePropCountShow(PropType::Hammer);
}

// The two lines and the dice, which are charged at once, whatever comes of them.
void EliminateGamingUI::UseBoardWideProp(PropType propType, EliminateGrid* grid) {
  manager->PlaySound(EliminateSoundType::Cross, grid->Position(), true);
  const Handler<> onDone(this, [this] { isPropReacting = false; });
  // The shuffle keeps its selection until the dice have rolled, while the lines give theirs up at
  // once.
  if (propType == PropType::Shuffle) {
    StartRoutine(DelayShuffle());
    manager->ShowBaseParticle(EliminateConstant::PARTICLE_DICE, Vec3(0));
  } else if (propType == PropType::Horizon) {
    manager->HorizonButtonEvent(grid, onDone);
    ClearFunctionButtonState();
  } else {
    manager->VerticalButtonEvent(grid, onDone);
    StartRoutine(UIPropVerticalHideAndShow());
    ClearFunctionButtonState();
  }

  // A use during a tutorial is not charged.
  if (manager->ShouldTutoral()) {
    coverUI->HideTutoral();
    coverUI->HideHandAndArrow();
    manager->TutoralAfterStable();
  } else {
    ChargeProp(propType);
  }
  // Comes after the charge, so that a last prop going from 1 to 0 turns its label to "add".
  ChangePropCountShow(propType);
}

// A use within the free period costs nothing, and the shell is not told of it: it would take one from the stock and
// end the free period with the count it reports back.
void EliminateGamingUI::ChargeProp(PropType propType) {
  if (Prop(propType).freeSeconds > 0) return;
  --Prop(propType).count;
  manager->UsedOneButtonProp(propType);
}

Routine EliminateGamingUI::DelayShuffle() {
  co_await WaitSeconds(kDiceRollSeconds);
  manager->ShuffleButtonEvent();
  ClearFunctionButtonState();
  isPropReacting = false;
}

Routine EliminateGamingUI::UIPropVerticalHideAndShow() {
  // The rate reaches 1 after 1 / startShowSpeed seconds, so the speed must be above zero for the
  // loop to end.
  for (float rate = 0; rate < 1;) {
    PlacePanels(uiPropVerticalHideShowGOPositions, startShowCurve.Evaluate(rate));
    rate += Time::Delta() * startShowSpeed;
    co_await NextFrame();
  }
  // The loop ends without drawing the rate that passed 1, so the panels are put at their full
  // offset here.
  PlacePanels(uiPropVerticalHideShowGOPositions, 1);
  co_await WaitSeconds(kPanelsAwaySeconds);
  co_await SlideHome(uiPropVerticalHideShowGOPositions);
}

void EliminateGamingUI::UpdatePropFreeSeconds() {
  for (const PropType type : kProps) {
    PropButton& prop = Prop(type);
    // A tutorial may move past its prop some time after the use, once the board has settled.
    if (prop.isLabelledFree && !manager->TutoralExistUIProp(type)) ChangePropCountShow(type);
    if (prop.freeSeconds <= 0) continue;

    // Whole seconds are compared so that the text is redrawn only when its figure changes: from
    // 61.02 to 60.99 the value drops from 61 to 60 and "01:00" is written.
    const int propFreeLastSeconds = int(prop.freeSeconds);
    prop.freeSeconds -= Time::Delta();
    const int propFreeCurrentSeconds = int(prop.freeSeconds);
    if (prop.freeSeconds <= 0) {
      ChangePropCountShow(type);
      ClearFunctionButtonState();
    } else if (propFreeCurrentSeconds < propFreeLastSeconds) {
      ShowPropFreeTime(prop.root->Require<Text>("infinite/time"), propFreeCurrentSeconds);
      coverUI->UpdatePropFreeSeconds(type, propFreeCurrentSeconds);
    }
  }
}

void EliminateGamingUI::ShowPropFreeTime(Text* timeText, int totalSeconds) {
  // The two largest units are shown: 93784 seconds give "01d 02h", 3725 give "01h 02m" and 65 give
  // "01:05".
  const int minutes = totalSeconds / 60, hours = minutes / 60, days = hours / 24;
  timeText->text = days > 0    ? fmt::format("{:02}d {:02}h", days, hours % 24)
                   : hours > 0 ? fmt::format("{:02}h {:02}m", hours, minutes % 60)
                               : fmt::format("{:02}:{:02}", minutes, totalSeconds % 60);
}

void EliminateGamingUI::CheckHammerPromptState() {
  // A locked hammer is left alone, because switching the icon on here would draw it along with the
  // lock.
  if (!Prop(PropType::Hammer).isUnlocked) return;
  // With one target piece left, the prompt is on from 5 moves down to 1 and off at 6 or at 0.
  const bool isDue = TargetCurrentCount() == 1 && interactionCountDown >= 1 &&
                     interactionCountDown <= kHammerPromptMoves && selectedProp_ != PropType::Hammer && !manager->isWin;
  hammerGO->Require("background/icon")->SetActive(!isDue);
  hammerGO->Require("background/prompt")->SetActive(isDue);
}

}  // namespace EliminateModule
