/*
 * Shows the score as a bar that grows towards three stars, with a second lap and a second look for
 * the stars when the difficulty isn't normal. OnScoreChanged turns the score into a rate and
 * restarts GrowProgress, which moves currentRate there frame by frame and lights the stars whose
 * marks it passes. currentRate and starStates_ outlast the routine, so a new score carries on from
 * where the bar stands. InitializeStar has to fill the star nodes first; it reads existCoinTarget,
 * which InitialTargets sets.
 */
#include "engine/presentation/EliminateGamingUI.h"

#include <fmt/format.h>

namespace EliminateModule {
namespace {

constexpr int kStarsPerLap = 3, kMostStars = 6;
// Where the bar stands with no star, one star and so on. Hard levels run a second lap.
constexpr float star1rate = .29074344f, star2rate = .71015638f;
constexpr std::array<float, kMostStars + 1> kStarRates{0, star1rate, star2rate, 1, 1 + star1rate, 1 + star2rate, 2};
constexpr float rateGrowSpeed = 1;

// The position moves by half of what the width gains, so with a centred pivot the left end stays
// where it is.
void SetFill(Node& fill, float lapRate) {
  fill.SetAnchoredPosition({lapRate * 88.91f - 94.46f, .3f});
  fill.SetSizeDelta({lapRate * 177.81f + 13.4f, 26});
}

float RateOf(std::span<const int> scores, int score, int star, bool hasSecondLap) {
  if (star < 0 || star > kMostStars) return 0;
  if (star >= kStarsPerLap && !hasSecondLap) return 1;
  const size_t reached = size_t(star);
  // At six stars there is no next entry in kStarRates, and past the end of scores there is no next
  // mark to grow towards.
  if (reached >= scores.size() || star == kMostStars) return kStarRates[reached];
  // With scores of 100, 200 and 400, a score of 150 with one star is halfway between two marks,
  // which gives a rate of about .5.
  const int from = star == 0 ? 0 : scores[reached - 1];
  return Lerp(kStarRates[reached], kStarRates[reached + 1],
              InverseLerp(float(from), float(scores[reached]), float(score)));
}

}  // namespace

void EliminateGamingUI::InitializeStar() {
  starRootGO->SetActive(!existCoinTarget);
  if (existCoinTarget) return;
  starRootGO->Require("progress_bar_background_normal")->SetActive(IsNormalDifficulty());
  starRootGO->Require("progress_bar_background_hard")->SetActive(!IsNormalDifficulty());
  for (int i = 0; i < kStarsPerLap; ++i) {
    std::array<Ref<Node>, 3>& states = StarNodes(i);
    for (int state = 0; state < 3; ++state)
      states[size_t(state)] = starRootGO->Require(fmt::format("star{}{}", i + 1, state));
    ShowStarState(i, 0);
  }

  starProgressNormal = starRootGO->Require("progress_bar_normal");
  starProgressHard = starRootGO->Require("progress_bar_hard");
  starProgressNormal->SetActive(true);
  starProgressHard->SetActive(false);
  SetFill(*starProgressNormal, 0);
  SetFill(*starProgressHard, 0);
}

void EliminateGamingUI::OnScoreChanged(std::span<const int> scores, int score, int star) {
  const bool hasSecondLap = !IsNormalDifficulty();
  growProgressCoroutine.Stop();
  // Stars light in order, so once the last one has its final look, the others have theirs too and
  // nothing is left to grow.
  if (starStates_.back() == (hasSecondLap ? 2 : 1)) return;
  const int shownStars = std::min(star, hasSecondLap ? kMostStars : kStarsPerLap);
  growProgressCoroutine = StartRoutine(GrowProgress(RateOf(scores, score, star, hasSecondLap), shownStars));
}

Routine EliminateGamingUI::GrowProgress(float rate, int star) {
  while (currentRate < rate) {
    currentRate = std::min(currentRate + rateGrowSpeed * Time::Delta(), rate);
    // On the second lap only the second fill moves: the first keeps the size of its last frame on the first.
    if (currentRate < 1 || IsNormalDifficulty()) SetFill(*starProgressNormal, std::min(currentRate, 1.f));
    if (currentRate >= 1 && !IsNormalDifficulty()) {
      starProgressHard->SetActive(true);
      SetFill(*starProgressHard, currentRate - 1);
    }
    int passed = 0;
    while (passed < star && currentRate >= kStarRates[size_t(passed) + 1]) ++passed;
    LightStars(passed);
    co_await NextFrame();
  }
  // Also serves a call whose rate is already reached, for which the loop never runs.
  LightStars(star);
}

// Lights the first `star` stars, however many marks one frame has passed.
void EliminateGamingUI::LightStars(int star) {
  for (int earned = 0; earned < star; ++earned) {
    // The fifth star has earned at 4, which makes index 1 and state 2: the second star in its
    // second look.
    const int index = earned % kStarsPerLap, state = earned / kStarsPerLap + 1;
    if (starStates_[size_t(index)] >= state) continue;
    starStates_[size_t(index)] = state;
    ShowStarState(index, state);
  }
}

void EliminateGamingUI::ShowStarState(int starIndex, int state) {
  const std::array<Ref<Node>, 3>& states = StarNodes(starIndex);
  for (int look = 0; look < 3; ++look) states[size_t(look)]->SetActive(look == state);
}

}  // namespace EliminateModule
