#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/core/EliminateReactInfo.h"
#include "platform/base/Event.h"

namespace EliminateModule {

class EliminateManager;

// The score of the level in play, and the stars it has earned.
class EliminateScore {
 public:
  // Is given the star thresholds, the score and the stars.
  using Listener = Handler<const std::vector<int>&, int, int>;

  static constexpr int ScoreMatch = 30;
  static constexpr int ScoreSyntheticMissle = 60;
  static constexpr int ScoreSyntheticLine = 60;
  static constexpr int ScoreSyntheticBomb = 90;
  static constexpr int ScoreSyntheticExchange = 90;
  static constexpr int ScoreReactionMissleMissle = 180;
  static constexpr int ScoreReactionMissleLine = 180;
  static constexpr int ScoreReactionMissleBomb = 180;
  static constexpr int ScoreReactionMissleExchange = 2000;
  static constexpr int ScoreReactionLineLine = 300;
  static constexpr int ScoreReactionLineBomb = 1000;
  static constexpr int ScoreReactionLineExchange = 2000;
  static constexpr int ScoreReactionBombBomb = 300;
  static constexpr int ScoreReactionBombExchange = 2000;
  static constexpr int ScoreReactionExchangeExchange = 3000;
  static constexpr int ScoreStep = 3000;
  static constexpr int SecondBase = 10000;

  // Drops every listener. The level's thresholds are made six in number and strictly increasing.
  void InitializeScore(std::span<const int> scores, EliminateManager* manager);
  void AddOnScoreChanged(Listener listener) { onScoreChanged_.Add(std::move(listener)); }
  void ResetScore() { score_ = 0; }
  void ResetCounter();

  // The player's move, by the one or two reactions it started.
  void CountInteractionScore(const std::vector<EliminateReactInfo>& reactions);
  // Each counted prop reaction of a move is worth its base once more than the one before.
  void CountReactionScore(EliminateReactType reactionType, bool shouldCountReactionStep);
  // Cascade matches grow in the same way, starting at twice their base.
  void CountAutoScore(const std::vector<EliminateReactInfo>& reactions);
  void CountBonusTimeStepScore(int stepCount);

  // Up to three stars on a normal level and six on a harder one.
  void Score(std::vector<int>& scores, int& score, int& star) const;
  // The stars of the score so far.
  int Stars() const;

 private:
  static std::map<int, int> MakeInteractionScoreMap();
  void Add(int points);

  // Points of a move by its key.
  const std::map<int, int> InteractionScoreMap = MakeInteractionScoreMap();

  int score_ = 0;
  std::vector<int> scores_;
  int matchOrSyntheticCounter = 1;
  int reactionCounter = 0;
  Ref<EliminateManager> manager_;
  Event<const std::vector<int>&, int, int> onScoreChanged_;
};

}  // namespace EliminateModule
