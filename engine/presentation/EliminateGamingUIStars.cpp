#include "engine/presentation/EliminateGamingUI.h"

#include <fmt/format.h>

namespace EliminateModule {
namespace {

constexpr int kStarsPerLap = 3, kMostStars = 6;
// Where the bar stands with no star, one star and so on. Hard levels run a second lap.
constexpr float kStar1Rate = .29074344f, kStar2Rate = .71015638f;
constexpr std::array<float, kMostStars + 1> kStarRates{0, kStar1Rate, kStar2Rate, 1, 1 + kStar1Rate, 1 + kStar2Rate, 2};
constexpr float kRateGrowSpeed = 1;

void SetFill(Node& fill, float lapRate) {
  fill.SetAnchoredPosition({lapRate * 88.91f - 94.46f, .3f});
  fill.SetSizeDelta({lapRate * 177.81f + 13.4f, 26});
}

void ShowStarState(const Node& bar, int starIndex, int state) {
  for (int look = 0; look < 3; ++look) {
    bar.Require(fmt::format("star{}{}", starIndex + 1, look))->SetActive(look == state);
  }
}

float RateOf(std::span<const int> scores, int score, int star, bool hasSecondLap) {
  if (star < 0 || star > kMostStars) return 0;
  if (star >= kStarsPerLap && !hasSecondLap) return 1;
  const size_t reached = size_t(star);
  if (reached >= scores.size() || star == kMostStars) return kStarRates[reached];
  const int from = star == 0 ? 0 : scores[reached - 1];
  return Lerp(kStarRates[reached], kStarRates[reached + 1],
              InverseLerp(float(from), float(scores[reached]), float(score)));
}

}  // namespace

void EliminateGamingUI::InitializeStar() {
  starRootGO->SetActive(!existCoinTarget_);
  if (existCoinTarget_) return;
  starRootGO->Require("progress_bar_background_normal")->SetActive(IsNormalDifficulty());
  starRootGO->Require("progress_bar_background_hard")->SetActive(!IsNormalDifficulty());
  for (int i = 0; i < kStarsPerLap; ++i) ShowStarState(*starRootGO, i, 0);

  starProgressNormal_ = starRootGO->Require("progress_bar_normal");
  starProgressHard_ = starRootGO->Require("progress_bar_hard");
  starProgressNormal_->SetActive(true);
  starProgressHard_->SetActive(false);
  SetFill(*starProgressNormal_, 0);
  SetFill(*starProgressHard_, 0);
}

void EliminateGamingUI::OnScoreChanged(std::span<const int> scores, int score, int star) {
  const bool hasSecondLap = !IsNormalDifficulty();
  growProgressCoroutine_.Stop();
  if (starStates_.back() == (hasSecondLap ? 2 : 1)) return;
  const int shownStars = std::min(star, hasSecondLap ? kMostStars : kStarsPerLap);
  growProgressCoroutine_ = StartRoutine(GrowProgress(RateOf(scores, score, star, hasSecondLap), shownStars));
}

Routine EliminateGamingUI::GrowProgress(float rate, int star) {
  while (currentRate_ < rate) {
    currentRate_ = std::min(currentRate_ + kRateGrowSpeed * Time::Delta(), rate);
    // On the second lap only the second fill moves: the first keeps the size of its last frame on the first.
    if (currentRate_ < 1 || IsNormalDifficulty()) SetFill(*starProgressNormal_, std::min(currentRate_, 1.f));
    if (currentRate_ >= 1 && !IsNormalDifficulty()) {
      starProgressHard_->SetActive(true);
      SetFill(*starProgressHard_, currentRate_ - 1);
    }
    int passed = 0;
    while (passed < star && currentRate_ >= kStarRates[size_t(passed) + 1]) ++passed;
    LightStars(passed);
    co_await NextFrame();
  }
  LightStars(star);
}

// Lights the first `star` stars, however many marks one frame has passed.
void EliminateGamingUI::LightStars(int star) {
  for (int earned = 0; earned < star; ++earned) {
    const int index = earned % kStarsPerLap, state = earned / kStarsPerLap + 1;
    if (starStates_[size_t(index)] >= state) continue;
    starStates_[size_t(index)] = state;
    ShowStarState(*starRootGO, index, state);
  }
}

}  // namespace EliminateModule
