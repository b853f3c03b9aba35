/*
 * Sets up the HUD for a level, slides its panels in, and tells the board where parts of the HUD
 * lie. Initialize stores the manager and the camera before it builds the sections, which read
 * them, and starts the slide last. From then on Update drives the bear's idling and the props'
 * free time, while signals reach the button handlers by name. Position queries go through screen
 * space, since the HUD and the board have separate cameras.
 */
#include "engine/presentation/EliminateGamingUI.h"

#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateCoverUI.h"
#include "platform/scene/World.h"

namespace EliminateModule {
namespace {

// 1 on a 9:16 screen or a wider one, and less on a narrower one, so that the panels still fit across.
float ScreenShapeScale() {
  // A 1080 by 1920 screen gives (.5625 - .25) * 1.776 + .445, which is 1; 1080 by 2400 gives about
  // .8. A width of a quarter of the height or less stays at .445.
  constexpr float kSmallest = .445f;
  const Vec2 screen = World::Current().ScreenSize();
  return std::clamp((screen.x / screen.y - .25f) * 1.776f + kSmallest, kSmallest, 1.f);
}

}  // namespace

REGISTER_COMPONENT(EliminateGamingUI);

void EliminateGamingUI::Initialize(std::span<const EliminateTargetData> targetData, int moves, EliminateManager* owner,
                                   Camera* camera, EliminateCoverUI* cover) {
  GetNode()->SetAnchoredPosition({0, 0});
  manager = owner;
  uiCamera = camera;

  // The targets come first: they decide whether this is a coin level.
  InitialTargets(targetData);
  InitializeInteraction(moves);
  InitializeBonusTime();
  InitializeBear();
  InitialUIProps(cover);
  InitializeStar();
  InitializeSetting();

  const float scale = ScreenShapeScale();
  for (Node* node : fixScaleTransforms) node->SetLocalScale(Vec3(scale, scale, 1));
  StartShow();
}

void EliminateGamingUI::Update() {
  // Updates may come before Initialize has set the manager.
  if (!manager) return;
  BearIdle();
  UpdatePropFreeSeconds();
}

bool EliminateGamingUI::OnSignal(std::string_view name) {
  using Self = EliminateGamingUI;
  static constexpr SignalRoute<Self> kOperations[] = {{"OnHammerClicked", &Self::OnHammerClicked},
                                                      {"OnHorizonClicked", &Self::OnHorizonClicked},
                                                      {"OnVerticalClicked", &Self::OnVerticalClicked},
                                                      {"OnShuffleClicked", &Self::OnShuffleClicked},
                                                      {"SettingButtonClicked", &Self::SettingButtonClicked},
                                                      {"SetMusic", &Self::SetMusic},
                                                      {"SetSound", &Self::SetSound},
                                                      {"BackButtonClicked", &Self::BackButtonClicked},
                                                      {"HideUI", &Self::HideUI}};
  return RouteSignal(name, kOperations, this);
}

void EliminateGamingUI::EnableInteraction(bool enable) {
  enableInteraction = enable;
  if (enable) return;
  // During a tutorial the function buttons keep their state, but the settings panel closes either
  // way.
  if (!manager->ShouldTutoral()) ClearFunctionButtonState();
  SettingPanelForceHide();
}

void EliminateGamingUI::HideUI() { targetRootGO->SetActive(false); }

void EliminateGamingUI::OnRelease() { coverUI->OnRelease(); }

bool EliminateGamingUI::IsNormalDifficulty() const { return manager->levelDifficulty == LevelDifficulty::Normal; }

// An empty name marks a difficulty without a skin of its own, where the other skins are just
// hidden. The names must differ: with the same child first and second, difficulty 0 would show it
// and then hide it again. A difficulty out of range changes nothing.
void EliminateGamingUI::ShowSkin(Node& root, const std::array<std::string_view, 3>& childByDifficulty) const {
  const size_t difficulty = size_t(manager->levelDifficulty);
  if (difficulty >= childByDifficulty.size()) return;
  for (size_t i = 0; i < childByDifficulty.size(); ++i) {
    if (!childByDifficulty[i].empty()) root.Require(childByDifficulty[i])->SetActive(i == difficulty);
  }
}

void EliminateGamingUI::StartShow() {
  // A panel's home is anchored position 0, so the position it has now is its offset from home.
  // Both lists are recorded before the slide moves anything; the second is only stored here.
  const auto record = [](const Nodes& nodes) {
    SlidingPanels panels;
    for (const auto& node : nodes) panels.push_back({node, node->AnchoredPosition()});
    return panels;
  };
  startShowGOPositions = record(startShowGO);
  uiPropVerticalHideShowGOPositions = record(uiPropVerticalHideShowGO);
  StartRoutine(SlideHome(startShowGOPositions));
}

void EliminateGamingUI::PlacePanels(const SlidingPanels& panels, float shareOfOffset) {
  for (const SlidingPanel& panel : panels) panel.node->SetAnchoredPosition(panel.offset * shareOfOffset);
}

// Takes the panels by value, so the routine keeps its own copy across frames. The rate runs from 1
// down to 0 in 1 / startShowSpeed seconds: at speed 2 with frames of .25 s, the curve is read at 1
// and .5, and then the loop ends. The speed must be above zero for that.
Routine EliminateGamingUI::SlideHome(SlidingPanels panels) {
  // A frame moves the rate on by its own length, so the next frame shows where this one left it.
  for (float rate = 1; rate > 0;) {
    PlacePanels(panels, startShowCurve.Evaluate(rate));
    rate -= Time::Delta() * startShowSpeed;
    co_await NextFrame();
  }
  // The last frame can step past 0 and the curve is not read there, so the exact home position is
  // set here.
  PlacePanels(panels, 0);
}

// The screen point is what both cameras share. The result fits the board camera's present view, so
// ask again after that camera moves or zooms.
Vec3 EliminateGamingUI::BoardPointUnder(const Node& node) const {
  return {manager->baseCamera->ScreenToWorld(uiCamera->WorldToScreen(node.Position())), 0};
}

Vec3 EliminateGamingUI::GetInteractionShowPosition() const {
  return BoardPointUnder(*interactionCountDownShow->GetNode());
}

Vec3 EliminateGamingUI::GetBonusShowPosition() const { return BoardPointUnder(*bonusRoot); }

Vec3 EliminateGamingUI::GetCornerPosition(EliminateSceneCorner corner) const {
  switch (corner) {
    case EliminateSceneCorner::TopLeft: return BoardPointUnder(*cornerTopLeftTransform);
    case EliminateSceneCorner::TopRight: return BoardPointUnder(*cornerTopRightTransform);
    case EliminateSceneCorner::BottomLeft: return BoardPointUnder(*cornerBottomLeftTransform);
    case EliminateSceneCorner::BottomRight: return BoardPointUnder(*cornerBottomRightTransform);
    default: return {manager->baseCamera->ScreenToWorld({0, 0}), 0};
  }
}

// Unlike the queries above, this gives screen coordinates, not a point on the board. An unknown
// prop gives zero, which is also a valid screen point.
Vec3 EliminateGamingUI::GetPropScreenPosition(PropType propType) const {
  if (size_t(propType) >= props_.size()) return Vec3(0);
  return {uiCamera->WorldToScreen(props_[size_t(propType)].root->Position()), 0};
}

}  // namespace EliminateModule
