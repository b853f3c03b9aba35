// Building a run of a level and tearing it down.
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateMessager.h"
#include "engine/core/EliminateMove.h"
#include "engine/core/EliminateMoveConfig.h"
#include "engine/core/EliminateResource.h"
#include "engine/presentation/EliminateCoverUI.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/presentation/EliminateMiniGame.h"
#include "engine/presentation/EliminateSound.h"
#include "engine/presentation/EliminateTutoral.h"
#include "engine/presentation/SmallComponents.h"
#include "engine/reactions/EliminateInteraction.h"
#include "engine/reactions/EliminateReact.h"
#include "engine/rules/EliminateRule.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"

namespace EliminateModule {
namespace {

// Builds what a level needs when Show is called and takes it apart in Close. Show loads the level
// data, checks the templates, creates the parts, then the UI and pages, and StartCurrentPage opens
// a page for play. Props chosen beforehand wait in two lists until a page has room for them.
// CloseAdvance stops the routines and destroys the playing parts while the UI stays up; Close
// calls it and then removes the UI. The camera, backgrounds and sounds outlive a run and are used
// again by the next.
constexpr float kStartPause = 1.3f, kTutoralHintDelay = 1;
// Frames before a page's tutorial shows.
constexpr int kOnlyPageTutoralDelay = 75, kFirstPageTutoralDelay = 10, kLaterPageTutoralDelay = 50;

// What a run is built from.
constexpr std::array kRunTemplates = {EliminateConstant::UI_WHOLE,
                                      EliminateConstant::FUNCTION_GRAB_PASS,
                                      EliminateConstant::FUNCTION_MOVER,
                                      EliminateConstant::UI_EFFECT_POP,
                                      EliminateConstant::FUNCTION_TUTORAL,
                                      EliminateConstant::BaseCamera,
                                      EliminateConstant::FUNCTION_SOUND,
                                      EliminateConstant::LEVEL_BACKGROUND,
                                      EliminateConstant::LEVEL_BACKGROUND_COVER,
                                      EliminateConstant::BACKGROUND_GRIDS_STATIC};

// Half the height of the view, so that nine columns and twelve rows fit between the HUD's panels.
float CameraSizeFor(float aspect) {
  // The pieces meet at their borders: both give 6.66 at .53 and 6.9 at .6725, so the size never
  // jumps. An aspect of .5 gives (2 - 1.8867924) * 3.56 + 6.66, about 7.06, because a narrower
  // view must be taller to keep the columns in. Wide views stop growing at 7.
  constexpr float kWide = .6725f, kNarrow = .53f;
  if (aspect > kWide) return std::clamp((aspect - kWide) * .30534324f + 6.9f, 6.9f, 7.f);
  if (aspect > kNarrow) return std::clamp((aspect - kNarrow) * 1.6842117f + 6.66f, 6.66f, 6.9f);
  return (1 / aspect - 1.8867924f) * 3.56f + 6.66f;
}

// The props that watching a video earns.
std::vector<EliminateItemType> DrawVideoProps() {
  using enum EliminateItemType;
  // Up to 30 gives two bombs and above 60 a single Exchange. Between them the parity picks the
  // line: 44 gives Horizon, 45 gives Vertical.
  const int draw = Random::Range(1, 90);
  if (draw <= 30) return {Bomb, Bomb};
  if (draw <= 60) return {Missle, draw % 2 == 0 ? Horizon : Vertical};
  return {Exchange};
}

// The reference is emptied before Destroy, so a second call on the same member does nothing.
void Remove(Ref<Node>& node) {
  if (!node) return;
  node->SetActive(false);
  std::exchange(node, nullptr)->Destroy();
}

// Destroys the component's whole node, so it suits parts that have a node of their own.
template <class T>
void RemoveWithNode(Ref<T>& component) {
  Ref<Node> node = component ? std::exchange(component, nullptr)->GetNode() : nullptr;
  Remove(node);
}

// Destroys the component alone. The interaction, rules and reactions sit on the manager's own
// node, which must survive the run.
template <class T>
void RemoveComponent(Ref<T>& component) {
  if (component) std::exchange(component, nullptr)->Destroy();
}

}  // namespace

EliminateManager* EliminateManager::InitialManager(LoadProgress onResourceLoading) {
  // Disabled until Show enables it; CloseAdvance disables it again.
  SetEnabled(false);
  poolRoot = NewSceneObject("pool", GetNode());
  pool.InitialManager(poolRoot);
  resources = GetNode()->AddComponent<EliminateResource>()->InitialManager(std::move(onResourceLoading));
  EliminateMoveConfig::SetInstance(GetNode()->AddComponent<EliminateMoveConfig>());
  dynamicStrategyGeneratePropInfor.Initialize();
  World::Current().onLowMemory.Add(this, [this] { SetDevicePerformanceLevel(DevicePerformanceLevel::Low); });
  return this;
}

bool EliminateManager::LoadLastHalfResource(LoadProgress onResourceLoading) {
  return resources && resources->LoadLastHalfResource(std::move(onResourceLoading));
}

void EliminateManager::SetLoadLevelABData(std::function<std::string(const std::string& levelPath)> delegate) {
  if (resources) resources->SetLoadLevelABData(std::move(delegate));
}

// Returns true when loading failed. The level and times are stored even then, so whoever asks
// whether a level is loaded must test currentLevelData too, as Show does.
bool EliminateManager::LoadLevelData(int level, int times) {
  currentLevel = level;
  currentLevelPlayTimes = times;
  currentLevelData = resources->LoadLevelData(level, times, playerType, subLevelIndex);
  return !currentLevelData;
}

LoadingState EliminateManager::Show(int level, int times, LevelDifficulty difficulty) {
  if (isShowing) return LoadingState::AREADY_SHOWING;
  // Data loaded earlier for the same level and times is used as it is.
  const bool isLoaded = currentLevelData && level == currentLevel && times == currentLevelPlayTimes;
  // With a dynamic strategy the level is loaded as a first play, which also sets
  // currentLevelPlayTimes to 1.
  if (!isLoaded && LoadLevelData(level, dynamicStrategyType == DynamicStrategy::None ? times : 1)) {
    return LoadingState::LEVEL_DATA_ERROR;
  }
  // All or nothing: a template that is missing halfway would leave half a run behind.
  for (const std::string_view name : kRunTemplates) RequireTemplate(name);
  levelDifficulty = difficulty;
  SpineUpdate.Clear();
  SpineLateUpdate.Clear();
  PrepareDynamicStrategy();
  // Must come before InitialCurrentLevel, which needs the page root, the camera, the rules, the
  // reactions and the mover.
  InitialRunParts();
  syntheticCounter.ResetCounts();
  OnOneInteractionDoneListener.Clear();
  startForbidCountDown = kStartPause;
  SetEnabled(true);
  InitialCurrentLevel();

  // Set after the level is built, so code that runs during InitialCurrentLevel still sees
  // isShowing as false.
  isShowing = true;
  isMainClosed = false;
  comboCount = refreshCount = interactionUsedCount = 0;
  shouldRefreshVirusShow = shouldRefreshPlasticineShow = true;
  // The count comes from gamingUI, which InitialCurrentLevel has just created.
  interactionLeftCount = interactionTotalCount = gamingUI->InteractionCountDown();
  score.InitializeScore(currentLevelData->scores, this);
  if (gamingUI->ShouldListenScoreChangeEvent())
    score.AddOnScoreChanged({gamingUI.Get(), &EliminateGamingUI::OnScoreChanged});
  score.ResetScore();
  score.ResetCounter();
  return LoadingState::OK;
}

// Throws for a missing template, unlike GetInstance, which returns null. Use it for parts a run
// cannot do without.
const Node& EliminateManager::RequireTemplate(std::string_view name) const {
  const Node* objTemplate = resources->GetResource(name);
  if (!objTemplate) Assets::ThrowMissing("engine template", name);
  return *objTemplate;
}

Node* EliminateManager::RequireInstance(std::string_view name, Node* parent) {
  return RequireTemplate(name).Clone(parent);
}

Node* EliminateManager::TakeFromPool(std::string_view name) {
  Node* instance = pool.GetInstance(RequireTemplate(name));
  instance->SetActive(true);
  return instance;
}

void EliminateManager::InitialRunParts() {
  Node* node = GetNode();
  const EliminateLevelData& level = *currentLevelData;
  pageRoot = NewSceneObject("pages", node);
  effectRoot = NewSceneObject("effects", node);
  // Hangs under effectRoot and so is destroyed with it.
  grabPassGO = RequireInstance(EliminateConstant::FUNCTION_GRAB_PASS, effectRoot);

  interaction = node->AddComponent<EliminateInteraction>()->InitialInteraction(this);
  rules = node->AddComponent<EliminateRule>()->InitialRule(this);
  rules->SetLevelMissleDestroyWeights(level.missleHitTypes, level.missleHitWeights, level.missleHitTargetWeights);
  reactions = node->AddComponent<EliminateReact>()->InitialReact(this);
  reactions->SetDyeRates(level);
  mover = TakeFromPool(EliminateConstant::FUNCTION_MOVER)->Require<EliminateMove>()->InitialMove(this);
  mover->GetNode()->SetParent(node);

  InitialCamera();
  // Created on the first run and kept; teardown just clears it.
  if (!sounds) sounds = RequireInstance(EliminateConstant::FUNCTION_SOUND, node)->Require<EliminateSound>();
  sounds->InitialSound();
  pop = RequireInstance(EliminateConstant::UI_EFFECT_POP, node)->Require<EliminatePop>();
  pop->InitialPop(this);
}

void EliminateManager::InitialCamera() {
  // The camera is kept between runs, so its size is worked out once, from the aspect it has on the
  // first run.
  if (!baseCamera) {
    baseCamera = RequireInstance(EliminateConstant::BaseCamera, GetNode())->Require<Camera>();
    baseCameraOriginAspect = baseCamera->Aspect();
    baseCamera->orthographicSize = CameraSizeFor(baseCameraOriginAspect);
    baseCamera->GetNode()->Require<EliminateMessager>()->manager = this;
  }
  // Teardown switched it off, so a later run has to switch it on again.
  baseCamera->GetNode()->SetActive(true);
}

// The visible area in world units: a size of 7 with an aspect of .5 gives 7 wide and 14 high.
Vec3 EliminateManager::ScreenScale() const {
  const float height = 2 * baseCamera->orthographicSize;
  return {height * baseCamera->Aspect(), height, 1};
}

void EliminateManager::InitialCurrentLevel() {
  shouldRefreshGrassShow = false;
  InitialUI();
  for (const EliminatePageData& pageData : currentLevelData->pages) {
    const int index = int(pages.size());
    // currentPage points to the page being built, because item counts go to currentPage. Without
    // this, items created by InitialPage would be counted on another page or not at all. The first
    // page is put back after the loop.
    currentPage =
        pages.emplace_back(NewSceneObject(fmt::format("page_{}", index), pageRoot)->AddComponent<EliminatePage>());
    currentPage->InitialPage(pageData, this, index);
  }
  currentPage = pages.at(0);
  InitialBackground();

  // The preview hides the pages itself, slides back to the first one and then calls
  // StartCurrentPage, so the steps below are skipped.
  if (currentLevelData->preView && pages.size() > 1) return void(StartRoutine(PreViewPageMove()));
  isPageMove = false;
  for (EliminatePage* page : std::span(pages).subspan(1)) PutAway(*page);
  StartCurrentPage();
}

void EliminateManager::InitialUI() {
  const Node* whole = RequireInstance(EliminateConstant::UI_WHOLE, GetNode());
  uiCover = whole->Require("cover");
  uiRoot = whole->Require("gaming");
  coverUI = uiCover->Require<EliminateCoverUI>();
  gamingUI = uiRoot->Require<EliminateGamingUI>("gaming");
  maskCamera = whole->Require<Camera>("maskCamera");
  auto* canvas = uiRoot->Require<Canvas>();
  uiCamera = canvas->camera;
  // All three cameras share one size, so the UI and the mask keep the scale of the board.
  uiCamera->orthographicSize = maskCamera->orthographicSize = baseCamera->orthographicSize;
  canvas->Fit();
  gamingUI->Initialize(currentLevelData->targets, currentLevelData->countDown, this, uiCamera, coverUI);
}

// Runs for the first page and again after a slide to the next.
void EliminateManager::StartCurrentPage() {
  const int pageIndex = currentPage->PageIndex();
  // Made for the first page and reused by later ones, which just load their own data into it.
  if (!tutoral) tutoral = RequireInstance(EliminateConstant::FUNCTION_TUTORAL, uiCover)->Require<EliminateTutoral>();
  tutoral->InitialTutoral(&currentLevelData->pages.at(size_t(pageIndex)).tutoralData, this, uiCover);
  // A replay shows no tutorial.
  if (currentLevelPlayTimes > 1) tutoral->SetTutoralEnable(false);

  interactSucceed = false;
  // Input is opened here; SetPreProps below may close it again while activity props are on their
  // way.
  enableInteraction = isStartShow = shouldCheckFall = true;
  CheckGridsReactions();
  destroyedTypes.clear();
  ShowTutoral(false, pages.size() == 1 ? kOnlyPageTutoralDelay
                     : pageIndex == 0  ? kFirstPageTutoralDelay
                                       : kLaterPageTutoralDelay);
  ReplaceGridsBackground();
  isPageMove = false;
  // Comes after the tutorial is set up, because SetPreProps places nothing while ShouldTutoral is
  // true.
  SetPreProps();
  reactions->CheckGridDyeAtFirst();
  if (miniGame) miniGame->StartPage();
}

void EliminateManager::ShowTutoral(bool shouldAdvance, int frame) {
  if (!tutoral) return;
  if (shouldAdvance) tutoral->NextTutoral();
  if (!tutoral->ShowTutoral(frame)) return;
  mover->ShowHint(tutoral->TutoralHintInfo(), kTutoralHintDelay);
  isRestingMoveDue = true;
}

std::optional<EliminateItemType> EliminateManager::PrePropTypeToItemType(PrePropType type, int lineDraws) {
  using enum EliminateItemType;
  switch (type) {
    case PrePropType::Bomb: return Bomb;
    // An even draw gives Vertical and an odd one Horizon, so lineDraws sets how the two are
    // weighted.
    case PrePropType::Line: return Random::Range(0, lineDraws) % 2 == 0 ? Vertical : Horizon;
    case PrePropType::Missle: return Missle;
    case PrePropType::Exchange: return Exchange;
    case PrePropType::None: break;
  }
  return std::nullopt;
}

// Entries of type None are dropped, so the result can be shorter than the input.
std::vector<EliminateItemType> EliminateManager::PrePropTypesToItemTypes(std::span<const PrePropType> types,
                                                                         int lineDraws) {
  std::vector<EliminateItemType> props;
  for (const PrePropType type : types) {
    if (const std::optional<EliminateItemType> prop = PrePropTypeToItemType(type, lineDraws)) props.push_back(*prop);
  }
  return props;
}

// Nothing is placed yet: the lists are replaced and wait for the overload without arguments.
// Activity props are kept if a show style comes with them, and a watched video adds one or two
// more props.
void EliminateManager::SetPreProps(std::span<const PrePropType> preProps, bool watched,
                                   ActivityPropSendShowStyle activityPropSendStyle,
                                   std::span<const PrePropType> activityProps) {
  activityPropSendShowStyle = ActivityPropSendShowStyle::None;
  activitySendProps.clear();
  if (activityPropSendStyle != ActivityPropSendShowStyle::None && !activityProps.empty()) {
    activityPropSendShowStyle = activityPropSendStyle;
    activitySendProps = PrePropTypesToItemTypes(activityProps);
  }
  preSendProps = PrePropTypesToItemTypes(preProps);
  if (!watched) return;
  for (const EliminateItemType prop : DrawVideoProps()) preSendProps.push_back(prop);
}

// All or nothing: if the page has fewer free cells than props, it returns false and both lists
// stay for a later page.
bool EliminateManager::SetPreProps() {
  const size_t preSendPropCount = activitySendProps.size() + preSendProps.size();
  if (preSendPropCount == 0 || ShouldTutoral()) return false;
  const std::vector<EliminateGrid*> grids = rules->GetCanGenerateGrids(int(preSendPropCount));
  if (grids.size() < preSendPropCount) return false;

  // The first cells go to activity props and the rest to the player's own: with 2 and 3 props,
  // cells 0 and 1, then 2 to 4. This is worked out before the exchange below empties
  // activitySendProps, which would make its size 0.
  const auto firstOwn = grids.begin() + std::ptrdiff_t(activitySendProps.size());
  if (!activitySendProps.empty()) {
    // The carrier switches it on again.
    enableInteraction = false;
    reactions->ActivitySendProp(activityPropSendShowStyle, std::exchange(activitySendProps, {}),
                                {grids.begin(), firstOwn});
  }
  activityPropSendShowStyle = ActivityPropSendShowStyle::None;
  // Emptying the list as it is handed over keeps the next page from placing the same props again.
  StartRoutine(reactions->SetPreProps({firstOwn, grids.end()}, std::exchange(preSendProps, {}), false));
  return true;
}

void EliminateManager::Close() {
  if (!isShowing) return;
  MuteBackgroundMusic();
  // Does nothing if the playing parts were already closed ahead of the UI.
  CloseAdvance();
  isShowing = isWin = isWinLoop = isWinBonusTimeEnd = isLose = false;
  // The parent holds both the cover and the gaming UI, so removing it takes both, and the
  // references into them are cleared next.
  Ref<Node> whole = uiRoot->Parent();
  Remove(whole);
  uiRoot = uiCover = nullptr;
  gamingUI = nullptr;
  coverUI = nullptr;
  if (miniGame) miniGame->Release();
  RemoveWithNode(miniGame);
  backgroundCover->SetActive(false);
  subLevelIndex = 0;
  FPSframeCount = 0;
  FPStimeCount = 0;
}

void EliminateManager::CloseAdvance() {
  // isMainClosed lets the teardown happen once per run, whether it starts here or from Close.
  // Without a run showing, the flag is left alone.
  if (!isShowing || std::exchange(isMainClosed, true)) return;
  // Routines are stopped before DestroyRunParts, since a resumed one would use parts that are
  // gone.
  for (Component* part : std::initializer_list<Component*>{this, mover, reactions, rules, gamingUI})
    part->StopAllRoutines();
  currentPage->StopRoutines();
  gamingUI->OnRelease();
  if (tutoral) tutoral->CloseTutoral();
  DestroyRunParts();
  // A move that was reported and never made waits no longer.
  isRestingMoveDue = isRestingMoveReported = false;
  Raise(OnMoveMade);
  currentLevel = 0;
  currentLevelData.reset();
  SetEnabled(false);
  // Cleared after the run's parts are destroyed, so nodes they give back on the way out are
  // cleared too.
  pool.Clear();
  UVMove::instance()->ClearInstance();
}

void EliminateManager::DestroyRunParts() {
  backgroundGridMaskRenderTexture = backgroundMergeRenderTexture = nullptr;
  RemoveComponent(interaction);
  RemoveComponent(rules);
  RemoveComponent(reactions);
  RemoveWithNode(mover);
  RemoveWithNode(tutoral);
  sounds->ClearBackground();
  sounds->Clear();
  waitToGenerateCount = 0;
  viewPageMoveToNextRoutine = {};
  // The background and camera are switched off rather than destroyed, ready for the next Show.
  backgroundGO->SetActive(false);
  baseCamera->GetNode()->SetActive(false);
  Remove(effectRoot);
  // Called while pop still exists; the next line destroys it and empties the reference.
  pop->OnRelease();
  RemoveWithNode(pop);
  Remove(pageRoot);
  pages.clear();
  // With no current page, the item count methods do nothing and GetItemCount returns 0.
  currentPage = nullptr;
}

}  // namespace EliminateModule
