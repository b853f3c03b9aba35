/*
 * Drives how a single piece looks: its life pictures, spine skins, prompt glow, sorting while
 * swapped, and its small answers to a click, a refused swap or a push. Parts such as `animator`
 * and `spineAnimator` are optional, and a piece without one skips that effect. Life clips run on
 * `lifeAnimator`, which is switched on to play and off by the done callbacks; clicks and refused
 * swaps use it only while it idles. A push runs as a routine that moves `waveTransform` back to
 * rest.
 */
#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateMoveConfig.h"
#include "engine/presentation/EliminateAnimator.h"
#include "engine/presentation/EliminateSpine.h"
#include "engine/reactions/EliminateReact.h"
#include "platform/render/Renderer.h"

namespace EliminateModule {
namespace {

constexpr int kSwapLift = 10;
// Indexed by the value of `EliminateDirection`, so the order here must match that enum.
constexpr std::string_view kSwitchFailStates[] = {"switchUp", "switchDown", "switchLeft", "switchRight"};
// How far a wobble swings back past its rest, and then forward again.
constexpr float kWaveRebound = 0.152f, kWaveSecondRebound = 0.038f;

// `None` on a diagonal.
EliminateDirection DominantDirection(Vec3 delta) {
  using enum EliminateDirection;
  if (std::abs(delta.y) > std::abs(delta.x)) return delta.y > 0 ? Up : Down;
  if (std::abs(delta.y) < std::abs(delta.x)) return delta.x < 0 ? Left : Right;
  return None;
}

}  // namespace

void EliminateItem::ShowEffect(std::string_view name, Vec3 position, int life) const {
  Manager().ShowBaseParticle(name, position, {.lifeIndex = life});
}

void EliminateItem::PlaySound(EliminateSoundType sound, Vec3 position, int index) const {
  Manager().PlaySound(sound, position, true, index);
}

void EliminateItem::Jump() {
  if (animator && !dying) animator->Jump();
}

// A `oneType` piece keeps one picture for all its lives, and a life without a sprite leaves the
// last picture in place.
void EliminateItem::ShowLifeSprite(SpriteRenderer* renderer) const {
  const Sprite* sprite = GetLifeSprite(lifeIndex);
  if (renderer && sprite && !oneType) renderer->sprite = sprite;
}

void EliminateItem::SetLifeDestroySprite() { ShowLifeSprite(lifeAnimatorShow); }

void EliminateItem::LifeChangeShowAnimation(std::string_view showStateName) {
  if (!lifeAnimator) return;
  // The done callbacks switch the animator off, so it has to be on again before `Play`.
  lifeAnimator->SetEnabled(true);
  lifeAnimator->Play(showStateName);
  SetLifeDestroySprite();
}

void EliminateItem::OnLifeChangeDestroyAnimationDone() { OnLifeChangeIdleAnimationDone(); }

void EliminateItem::OnLifeChangeIdleAnimationDone() {
  if (lifeAnimator) lifeAnimator->SetEnabled(false);
}

void EliminateItem::ChangeLifeShowGO(int life, bool isLoopDestroy) {
  // A regrowing generator shows none of its life objects. Otherwise only entry `life` is shown, so
  // 2 shows the third and -1 hides them all.
  const bool isRegrowing = itemType == EliminateItemType::Generator3 && isLoopDestroy;
  for (int i = 0; i < std::ssize(lifeShowGOs); ++i) {
    if (lifeShowGOs[i]) lifeShowGOs[i]->SetActive(i == life && !isRegrowing);
  }
  if (itemType == EliminateItemType::Generator3) ShowFruitRegrowing(isRegrowing);
}

// The look of a generator between its last life and its first.
void EliminateItem::ShowFruitRegrowing(bool isShown) {
  const Node* lastLife = EntryOrNone(lifeShowGOs, 0);
  if (Node* regrowing = lastLife ? lastLife->Find("../2_0") : nullptr) regrowing->SetActive(isShown);
}

void EliminateItem::ShowPiggyBankClosed(bool isClosed) {
  if (Node* closed = FindShown("closed")) closed->SetActive(isClosed);
  if (lifeAnimator) lifeAnimator->GetNode()->SetActive(!isClosed);
}

void EliminateItem::ChangeSpineSkin(int index, bool shouldActive) {
  if (!spineAnimator) return;
  spineAnimator->ChangeSkin(index);
  spineAnimator->ActiveAnimator(shouldActive);
}

bool EliminateItem::ChangeSpineAnimator(int index, bool shouldActive, bool isDying) {
  // A `oneType` piece always passes index 0. False tells the caller that no spine took the change.
  if (!spineAnimator || !spineAnimator->LifeChanged(oneType ? 0 : index, isDying)) return false;
  spineAnimator->ActiveAnimator(shouldActive);
  return true;
}

void EliminateItem::InitialPromptGlowRenderer() {
  if (Node* glow = FindShown("glow")) promptGlowRenderer = glow->GetComponent<SpriteRenderer>();
  HidePromptGlow();
}

SpriteRenderer* EliminateItem::GetPromptGlowRenderer() const { return promptGlowRenderer; }

void EliminateItem::ShowPromptGlow() {
  if (promptGlowRenderer) promptGlowRenderer->GetNode()->SetActive(true);
}

void EliminateItem::HidePromptGlow() {
  if (promptGlowRenderer) promptGlowRenderer->GetNode()->SetActive(false);
}

void EliminateItem::Upper() {
  if (!spriteRenderer) return;
  // The resting order is saved only while the field is negative, so a second call does not add the
  // lift twice: 3 becomes 13 and stays 13.
  if (switchOriginShowSortingOrder < 0) switchOriginShowSortingOrder = spriteRenderer->sortingOrder;
  spriteRenderer->sortingOrder = switchOriginShowSortingOrder + kSwapLift;
}

void EliminateItem::ResetSwitchShowSortingOrder() {
  if (spriteRenderer && switchOriginShowSortingOrder > 0) spriteRenderer->sortingOrder = switchOriginShowSortingOrder;
}

bool EliminateItem::IsLifeAnimatorIdle() const {
  return lifeAnimator && EliminateAnimator::IsPlayClip(lifeAnimator, "item_idle");
}

void EliminateItem::Clicked() {
  if (animator) animator->PlayClick();
  if (itemController) itemController->Clicked();
  if (IsLifeAnimatorIdle()) LifeChangeShowAnimation("click");
  PlayRocketShake(0);
}

void EliminateItem::SwitchFailed(Vec3 startPosition, Vec3 endPosition) {
  if (!enableSwitch) return;
  const EliminateDirection direction = DominantDirection(endPosition - startPosition);
  if (animator) animator->PlaySwitchFail(direction);
  if (direction != EliminateDirection::None && IsLifeAnimatorIdle()) {
    LifeChangeShowAnimation(kSwitchFailStates[size_t(direction)]);
  }
}

void EliminateItem::PlayExchangeShineHitAnimation() {
  if (animator) animator->ShineShake();
}

void EliminateItem::ResetWaveTransform() {
  if (waveTransform) ResetTransform(*waveTransform);
}

void EliminateItem::Wave(Vec3 influenceForce, float delay) {
  if (!waveTransform) return;
  // Stopped first so that two wobbles do not write the same position; the new one starts where the
  // old one left the piece.
  besierWaveRoutine.Stop();
  // The further the piece is already pushed, the less a new push moves it.
  const Vec3 start = waveTransform->LocalPosition();
  // At rest the push counts in full, and at 0.1 from rest it is halved.
  const Vec3 pushed = start + influenceForce / (1 + 10 * Length(Vec2(start)));
  // The rebounds have fixed lengths and take only their direction from the push: 0.3 along x from
  // rest gives a `back` of -0.152 and a `forward` of 0.038.
  const Vec3 back = Normalized(start + pushed) * -kWaveRebound;
  const Vec3 forward = Normalized(back) * -kWaveSecondRebound;
  besierWaveRoutine = StartRoutine(
      BesierWave({start, pushed, (pushed + back) * 0.5f, back, (back + forward) * 0.5f, forward, Vec3(0)}, delay));
}

Routine EliminateItem::BesierWave(std::array<Vec3, 7> points, float delay) {
  if (delay > 0) co_await WaitSeconds(delay);
  // Seven points make three quadratic curves, each starting where the one before ends. The joints
  // lie midway between neighbouring corners, so the path has no kink there.
  for (size_t first = 0; first + 2 < points.size(); first += 2) {
    const Vec3 from = points[first], corner = points[first + 1], to = points[first + 2];
    const float span = Distance(from, corner) + Distance(corner, to) + Distance(from, to);
    // Longer curves take longer: each lasts about (span + 1) / `waveSpeed` seconds.
    const float speed = EliminateMoveConfig::Instance().waveSpeed / (span + 1);
    // Without speed the wobble would stay at its first point for good.
    if (speed <= 0) co_return;
    for (float rate = 0; rate < 1; rate += Time::Delta() * speed) {
      waveTransform->SetLocalPosition(Lerp(Lerp(from, corner, rate), Lerp(corner, to, rate), rate));
      co_await NextFrame();
    }
  }
  // The loop stops short of rate 1, so the piece is put exactly at rest here.
  waveTransform->SetLocalPosition(points.back());
}

}  // namespace EliminateModule
