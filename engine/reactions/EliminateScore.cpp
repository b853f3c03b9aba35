/*
 * Keeps the level's score and derives the stars from it. A move is scored first by
 * CountInteractionScore, which also resets the two counters; CountReactionScore and CountAutoScore
 * then raise those counters and use them as multipliers for what follows. Each way of scoring ends
 * in Add, which tells the listeners the thresholds, score and stars, even when the points are 0.
 * InitializeScore drops listeners, so they have to be added after it.
 */
#include "engine/reactions/EliminateScore.h"

#include "engine/core/EliminateManager.h"
#include "platform/base/Log.h"

namespace EliminateModule {
namespace {

using S = EliminateScore;
using enum EliminateReactType;

constexpr size_t kThresholdCount = 6;
constexpr int kStarsOnNormalLevel = 3;

// A match, by the prop it makes.
struct MatchKind {
  EliminateItemType made;
  // The code stands for the match in move keys. Both line props share 130, so their points must
  // stay equal, or the later entry would decide for both.
  int code, points;
};
constexpr MatchKind kMatches[] = {
    {EliminateItemType::None, 110, S::ScoreMatch},
    {EliminateItemType::Missle, 120, S::ScoreSyntheticMissle},
    {EliminateItemType::Vertical, 130, S::ScoreSyntheticLine},
    {EliminateItemType::Horizon, 130, S::ScoreSyntheticLine},
    {EliminateItemType::Bomb, 140, S::ScoreSyntheticBomb},
    {EliminateItemType::Exchange, 150, S::ScoreSyntheticExchange},
};

struct PropKind {
  EliminateReactType type;
  int points;
  // Set for props that may share a move with a match; the others are looked up only as a move's
  // sole reaction.
  bool isSingle = false;
};
constexpr PropKind kProps[] = {
    {missle, S::ScoreSyntheticMissle, true},
    {horizon, S::ScoreSyntheticLine, true},
    {vertical, S::ScoreSyntheticLine, true},
    {bomb, S::ScoreSyntheticBomb, true},
    {exchangeBall, S::ScoreSyntheticExchange, true},
    {trippleMissle, S::ScoreReactionMissleMissle},
    {horizonMissle, S::ScoreReactionMissleLine},
    {verticalMissle, S::ScoreReactionMissleLine},
    {bombMissle, S::ScoreReactionMissleBomb},
    {missleBall, S::ScoreReactionMissleExchange},
    {cross, S::ScoreReactionLineLine},
    {lineBomb, S::ScoreReactionLineBomb},
    {lineBall, S::ScoreReactionLineExchange},
    {bigBomb, S::ScoreReactionBombBomb},
    {bombBall, S::ScoreReactionBombExchange},
    {ruinBall, S::ScoreReactionExchangeExchange},
};

const MatchKind* FindMatch(EliminateItemType made) {
  for (const MatchKind& kind : kMatches) {
    if (kind.made == made) return &kind;
  }
  return nullptr;
}

// Matches are told apart by what they make, any other reaction by its own enum value. A match
// missing from kMatches gives 0.
int CodeOf(const EliminateReactInfo& reaction) {
  if (reaction.reactType != synthetic) return int(reaction.reactType);
  const MatchKind* kind = FindMatch(reaction.syntheticType);
  return kind ? kind->code : 0;
}

// The second code is shifted past the first, and 0 means no second reaction: codes 140 and 110
// give 140 + 110 * 10000 = 1100140. First codes must stay below SecondBase or keys would overlap.
constexpr int MoveKey(int firstCode, int secondCode = 0) { return firstCode + secondCode * S::SecondBase; }

// A prop earns its points when it fires; as part of the move it only doubles the match made beside it. Of two matches
// the better one counts twice.
}  // namespace

std::map<int, int> EliminateScore::MakeInteractionScoreMap() {
  std::map<int, int> points;
  // The zero entries matter: they make a lone prop a known move, which is not logged.
  for (const PropKind& prop : kProps) points[MoveKey(int(prop.type))] = 0;
  for (const MatchKind& match : kMatches) {
    points[MoveKey(match.code)] = match.points;
    for (const MatchKind& second : kMatches) {
      // A bomb match beside a plain one earns 90 + 30 + 90 = 210, in either order.
      points[MoveKey(match.code, second.code)] = match.points + second.points + std::max(match.points, second.points);
    }
    for (const PropKind& prop : kProps) {
      if (!prop.isSingle) continue;
      points[MoveKey(match.code, int(prop.type))] = points[MoveKey(int(prop.type), match.code)] = 2 * match.points;
    }
  }
  return points;
}

void EliminateScore::InitializeScore(std::span<const int> scores, EliminateManager* manager) {
  manager_ = manager;
  onScoreChanged_.Clear();
  scores_.clear();
  // Each threshold is raised to at least one above the last, and missing ones are filled in: {100,
  // 50} becomes 100, 101, 102, 103, 104, 105. Stars searches this list and relies on its order; as
  // the first is at least 1, a score of 0 has no star.
  for (int previous = 0; scores_.size() < kThresholdCount; previous = scores_.back()) {
    scores_.push_back(std::max(scores_.size() < scores.size() ? scores[scores_.size()] : 0, previous + 1));
  }
}

void EliminateScore::ResetCounter() {
  matchOrSyntheticCounter = 1;
  reactionCounter = 0;
}

void EliminateScore::CountInteractionScore(const std::vector<EliminateReactInfo>& reactions) {
  ResetCounter();
  // The list must not be empty, as at(0) throws; reactions after the second are ignored.
  const int key = MoveKey(CodeOf(reactions.at(0)), reactions.size() > 1 ? CodeOf(reactions[1]) : 0);
  const auto found = InteractionScoreMap.find(key);
  const bool isKnown = found != InteractionScoreMap.end();
  if (!isKnown) Log::Info("<color=red>当前操作被判定为未知操作，么有分数，操作映射下标为{0}</color>", key);
  Add(isKnown ? found->second : 0);
}

void EliminateScore::CountReactionScore(EliminateReactType reactionType, bool shouldCountReactionStep) {
  // After a reset, a counted bomb earns 1 * 90 and a counted line after it 2 * 60. Uncounted
  // reactions earn their base and leave the counter alone.
  const int multiplier = shouldCountReactionStep ? ++reactionCounter : 1;
  int points = 0;
  for (const PropKind& prop : kProps) {
    if (prop.type == reactionType) points = prop.points;
  }
  Add(multiplier * points);
}

void EliminateScore::CountAutoScore(const std::vector<EliminateReactInfo>& reactions) {
  int points = 0;
  for (const EliminateReactInfo& reaction : reactions) {
    // The counter rises before it is used: after a reset, a plain match and a missle match earn 2
    // * 30 + 3 * 60 = 240. They are added in one go, so listeners are called once.
    ++matchOrSyntheticCounter;
    if (const MatchKind* kind = FindMatch(reaction.syntheticType)) points += matchOrSyntheticCounter * kind->points;
  }
  Add(points);
}

void EliminateScore::CountBonusTimeStepScore(int stepCount) { Add(stepCount * ScoreStep); }

void EliminateScore::Score(std::vector<int>& scores, int& score, int& star) const {
  scores = scores_;
  score = scores_.empty() ? 0 : score_;
  star = Stars();
}

int EliminateScore::Stars() const {
  // Counts the thresholds at or below the score, so hitting one exactly earns its star.
  const int reached = int(std::upper_bound(scores_.begin(), scores_.end(), score_) - scores_.begin());
  const bool isNormal = !manager_ || manager_->GetLevelDifficulty() == LevelDifficulty::Normal;
  return isNormal ? std::min(reached, kStarsOnNormalLevel) : reached;
}

void EliminateScore::Add(int points) {
  score_ += points;
  std::vector<int> thresholds;
  int score = 0, star = 0;
  Score(thresholds, score, star);
  onScoreChanged_(thresholds, score, star);
}

}  // namespace EliminateModule
