/*
 * Decides which segments of the dynamic strategy apply. ResetPropsQualification compares a rate,
 * the strategy type, the player's branch and the level with each prop segment's limits and stores
 * the answer in the segment. The Holds methods judge the progress within a level and do not look
 * at that stored answer, so a caller that needs both has to test both.
 */
#include "engine/rules/EliminateDynamicStrategy.h"

#include <algorithm>

namespace EliminateModule {
namespace {

using Qualification = EliminateDynamicStrategy::PropSegment::Qualification;

// Both bounds count as inside, and NaN lies in no window.
bool Within(float value, float least, float most) { return value >= least && value <= most; }

// The rule of the moves for a segment that does not count the moves left: a window on their share, or else a gap.
// A gap of -1 would divide by zero, and is taken as no gap.
bool StepRuleHolds(const auto& rule, const LevelProgress& progress) {
  if (rule.useStepRate) {
    // The share falls as moves are used, so the window starts at its upper bound and ends at its
    // lower one. From .8 to .3, 10 of 20 moves left give .5 and hold.
    return Within(float(progress.movesLeft) / float(progress.movesTotal), rule.stepRateEnd, rule.stepRateStart);
  }
  const int period = rule.stepGap == -1 ? 1 : rule.stepGap + 1;
  // A gap of 2 holds after moves 3, 6 and 9, and a gap of 0 after each move. The first test keeps
  // out the start of the level, where 0 would divide evenly.
  return progress.movesUsed >= 1 && progress.movesUsed % period == 0;
}

// The window always reaches up to the last single target.
bool TargetRateHolds(const auto& rule, const LevelProgress& progress) {
  // With a start of .05 and a single target worth .1, the upper bound becomes .1.
  return Within(progress.targetRate, rule.targetRateEnd, std::max(rule.targetRateStart, progress.oneTargetRate));
}

bool IsQualified(const Qualification& q, float rate, DynamicStrategy type, PlayerType player, int level, int levels) {
  const std::array typeRates{q.strategyNormalRate, q.strategyHardRate, q.strategyEasyRate, q.strategyAlmostWinRate};
  const std::array branchRates{q.branchMainRate, q.branchARate, q.branchBRate, q.branchCRate,
                               q.branchDRate,    q.branchERate, q.branchFRate, q.branchGRate};
  // A rate equal to the limit still passes. A type or branch beyond its table has no limit, and a
  // negative value turns into a huge index and is passed over too.
  if (size_t(type) < typeRates.size() && rate > typeRates[size_t(type)]) return false;
  if (size_t(player) < branchRates.size() && rate > branchRates[size_t(player)]) return false;

  const auto holding = [](const std::vector<Vec2>& windows, float value) {
    return size_t(std::count_if(windows.begin(), windows.end(), [&](Vec2 w) { return Within(value, w.x, w.y); }));
  };
  // Level 30 of 120 gives .25, which the windows of shares are compared with; the windows of
  // numbers take 30 itself.
  const float share = float(level) / float(levels);
  // Whatever their name, these windows exclude the levels outside them.
  if (q.useExcludeLevelRate && holding(q.excludeLevelRates, share) < q.excludeLevelRates.size()) return false;
  // With this flag set, the windows of numbers are not consulted. With neither flag set, the
  // segment does not qualify.
  if (q.useIncludeLevelRate) return holding(q.includeLevelRates, share) > 0;
  return q.useIncludeLevelNumber && holding(q.includeLevelNumbers, float(level)) > 0;
}

}  // namespace

bool EliminateDynamicStrategy::Segment::Holds(const LevelProgress& progress) const {
  // Counting the moves left replaces the share and the gap altogether.
  return useStepLeft ? progress.movesLeft <= stepLeft : StepRuleHolds(*this, progress);
}

bool EliminateDynamicStrategy::AlmostWinSegment::Holds(const LevelProgress& progress) const {
  return TargetRateHolds(*this, progress) && Segment::Holds(progress);
}

bool EliminateDynamicStrategy::PropSegment::Condition::Holds(const LevelProgress& progress) const {
  // Either the rate or the count of targets is judged, not both; the same goes for the moves
  // below.
  const bool targetsFit = useTargetRate
                              ? TargetRateHolds(*this, progress)
                              : progress.targetsLeft >= targetCountMin && progress.targetsLeft <= targetCountMax;
  const bool movesFit = useStepLeft ? progress.movesLeft >= stepLeftMin && progress.movesLeft <= stepLeftMax
                                    : StepRuleHolds(*this, progress);
  return targetsFit && movesFit;
}

void EliminateDynamicStrategy::ResetPropsQualification(float rate, DynamicStrategy strategyType, PlayerType playerType,
                                                       int levelNumber, int totalLevelNumber) {
  if (!props) return;
  for (PropSegment& segment : *props) {
    segment.isQualified =
        IsQualified(segment.qualification, rate, strategyType, playerType, levelNumber, totalLevelNumber);
  }
}

}  // namespace EliminateModule
