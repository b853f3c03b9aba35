// Sliding from page to page, and the background. While the board stands still, its cells and the picture behind them
// are one captured image; while it slides or shakes, the live parts take over.
#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateMessager.h"
#include "engine/core/EliminateMove.h"
#include "engine/core/EliminateUtility.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/presentation/SmallComponents.h"
#include "platform/animation/Animator.h"
#include "platform/render/Renderer.h"

namespace EliminateModule {
namespace {

constexpr float kPauseBeforeSlide = .5f, kPreviewSeconds = 2;

// How far a page travels to leave the screen.
Vec3 SlideOffsetOf(EliminatePage& page) {
  const GridPosition step = StepToward(page.PageMoveDirection());
  return {float(step.w) * 8.36f, float(step.h) * 10.64f, 0};
}

// An animator forgets its state while its page is hidden, and a cane's length is such a state.
void BringOut(Node& pageNode) {
  pageNode.SetActive(true);
  for (const EliminateGrid* grid : pageNode.Require<EliminatePage>()->GetGrids()) {
    const EliminateItem* part = grid->GetMatchItem();
    const EliminateItem* cane = part ? part->GetItemController() : nullptr;
    if (!cane || !IsStripeHead(cane->itemType)) continue;
    cane->candyStripeAnimator->Play(fmt::format("idle{}", cane->candyStripeLength + 1));
  }
}

void SetScreenMask(const Node& backgroundStatic, TexturePtr mask) {
  const MaterialPtr& material = backgroundStatic.Require<EliminateBackground>()->spriteWithScreenMask;
  if (material) material->SetTexture("_MaskTex", std::move(mask));
}

}  // namespace

EliminatePage* EliminateManager::GetCurrentPage() const { return currentPage; }

bool EliminateManager::IsLastPage() const { return currentPage->PageIndex() + 1 >= int(pages.size()); }

bool EliminateManager::IsCurrentPageTarget(EliminateItemType itemType) const {
  return currentPage && currentPage->IsTarget(itemType);
}

void EliminateManager::InitialBackground() {
  if (!backgroundGO) {
    backgroundGO = RequireInstance(EliminateConstant::LEVEL_BACKGROUND, baseCamera->GetNode());
    backgroundGO->SetLocalPosition(Vec3(0, 0, 100));
    backgroundCover = RequireInstance(EliminateConstant::LEVEL_BACKGROUND_COVER, GetNode());
    backgroundCover->SetLocalPosition(Vec3(0, 0, 100));
    backgroundCover->Require<EliminateMessager>()->manager = this;
    backgroundStaticGO = RequireInstance(EliminateConstant::BACKGROUND_GRIDS_STATIC, baseCamera->GetNode());
    backgroundStaticGO->SetPosition(Vec3(0));
  }
  const Sprite* sprite = backgroundStaticGO->Require<EliminateBackground>()->BackgroundSprite(backgroundName);
  for (Node* background : {backgroundGO.Get(), backgroundCover.Get()}) {
    background->Require<SpriteRenderer>("show")->sprite = sprite;
    const Vec2 stretch = sprite ? Vec2(ScreenScale()) / (sprite->size / kArtUnitsPerWorldUnit) : Vec2(1);
    background->SetLocalScale(std::max(stretch.x, stretch.y));
  }
  backgroundCover->SetActive(true);
  backgroundCover->Require<Animator>()->Play("show");
  ShowLiveBackground(true);
}

void EliminateManager::ShowLiveBackground(bool isLive) {
  backgroundGO->SetActive(isLive);
  backgroundStaticGO->SetActive(!isLive);
}

void EliminateManager::ReplaceGridsBackground() {
  backgroundStaticGO->SetActive(false);
  backgroundGO->SetActive(false);
  EliminateUtility::CreateGridsMaskTexture(baseCamera, maskCamera, backgroundGridMaskRenderTexture);
  backgroundGO->SetActive(true);
  EliminateUtility::CreateGridsMaskTexture(baseCamera, maskCamera, backgroundMergeRenderTexture);

  const Vec3 scale = ScreenScale();
  Node* root = baseCamera->GetNode();
  SetScreenMask(*backgroundStaticGO, backgroundGridMaskRenderTexture);
  backgroundStaticGO->SetParent(root);
  backgroundStaticGO->SetLocalScale({scale.x, scale.y, 0});
  currentPage->SetGridBackground(backgroundGridMaskRenderTexture, scale.x, scale.y);
  // At the depth of the board, wherever the camera stands.
  backgroundStaticGO->SetLocalPosition(Vec3(0, 0, -root->Position().z));
  backgroundStaticGO->Require<Renderer>()->OwnMaterial().SetTexture("_MainTex", backgroundMergeRenderTexture);
  ShowLiveBackground(false);
  currentPage->HideBackgroundStaticPieces();
}

void EliminateManager::ShakeScreen(std::string_view shakeAnimaName) {
  auto* animator = baseCamera->GetNode()->Require<Animator>();
  if (!currentPage || animator->CurrentStateName() == shakeAnimaName) return;
  currentPage->ShowPageGridBackground(true);
  ShowLiveBackground(true);
  animator->Play(shakeAnimaName);
}

void EliminateManager::ShakeScreenComplete() {
  if (!currentPage) return;
  currentPage->ShowPageGridBackground(false);
  if (!isPageMove) ShowLiveBackground(false);
}

// Its overlays are captured from where it stands, so they are drawn before it is hidden.
void EliminateManager::PutAway(EliminatePage& page) {
  page.RefreshVirusShow();
  page.RefreshGrassShow();
  page.RefreshPlasticineShow();
  page.GetNode()->SetActive(false);
}

void EliminateManager::ViewPageMoveToNext() {
  if (IsLastPage() || viewPageMoveToNextRoutine.IsRunning()) return;
  viewPageMoveToNextRoutine = StartRoutine(ChangeViewPageToNextMove());
}

void EliminateManager::BeginPageMove() {
  enableInteraction = false;
  isPageMove = true;
  gamingUI->ClearFunctionButtonState();
}

// Takes a second. `rate` says how far it is at the start, and afterwards how far it overshot. The entering page is
// left where the last frame put it, which a long frame leaves short of the middle.
Routine EliminateManager::SlidePages(Ref<Node> leaving, Ref<Node> entering, Vec3 leavingTo, Vec3 enteringFrom,
                                     float* rate) {
  BringOut(*entering);
  const Vec3 leavingFrom = leaving->Position();
  while (*rate < 1) {
    leaving->SetPosition(leavingFrom + (leavingTo - leavingFrom) * *rate);
    entering->SetPosition(enteringFrom - enteringFrom * *rate);
    *rate += Time::Delta();
    co_await NextFrame();
  }
  *rate -= 1;
  leaving->SetActive(false);
  leaving->SetPosition(Vec3(0));
}

Routine EliminateManager::ChangeViewPageToNextMove() {
  const Ref<EliminatePage> leaving = currentPage, next = pages.at(size_t(leaving->PageIndex()) + 1);
  BeginPageMove();
  mover->HideHint();
  co_await WaitSeconds(kPauseBeforeSlide);

  SetScreenMask(*backgroundStaticGO, nullptr);
  leaving->ShowBackgroundStaticPieces();
  ShowLiveBackground(true);
  const Vec3 offset = SlideOffsetOf(*leaving);
  float rate = 0;
  co_await SlidePages(leaving->GetNode(), next->GetNode(), offset, -offset, &rate);
  next->GetNode()->SetPosition(Vec3(0));
  currentPage = next;
  next->AddPrePageItems(leaving->GetGrids());

  co_await NextFrame();
  co_await NextFrame();
  StartCurrentPage();
  viewPageMoveToNextRoutine = {};
}

Routine EliminateManager::PreViewPageMove() {
  BeginPageMove();
  SetScreenMask(*backgroundStaticGO, nullptr);
  for (EliminatePage* page : pages) PutAway(*page);
  BringOut(*pages.back()->GetNode());
  co_await WaitSeconds(kPreviewSeconds);

  float rate = 0;
  for (size_t index = pages.size() - 1; index-- > 0;) {
    // The forward slide played backwards: the page that leaves goes from wherever its own entry stopped.
    const Vec3 offset = SlideOffsetOf(*pages[index]);
    co_await SlidePages(pages[index + 1]->GetNode(), pages[index]->GetNode(), -offset, offset, &rate);
  }
  pages.front()->GetNode()->SetPosition(Vec3(0));
  co_await NextFrame();
  co_await NextFrame();
  startForbidCountDown = -1;
  StartCurrentPage();
}

}  // namespace EliminateModule
