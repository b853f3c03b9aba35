#include "engine/reactions/EliminateScore.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using enum EliminateReactType;

const EliminateReactInfo kPlainMatch{synthetic, EliminateItemType::None};

struct Announcement {
  std::vector<int> thresholds;
  int score, stars;
  bool operator==(const Announcement&) const = default;
};

class Scoring : public testing::Test {
 protected:
  Scoring() {
    scorer.InitializeScore(std::vector{100, 200, 300, 400, 500, 600}, &board.Manager());
    scorer.AddOnScoreChanged({&board.Manager(), [this](const std::vector<int>& thresholds, int score, int stars) {
                                heard.push_back({thresholds, score, stars});
                              }});
  }
  int Score() const {
    std::vector<int> thresholds;
    int score = 0, stars = 0;
    scorer.Score(thresholds, score, stars);
    return score;
  }

  Board board{"1 2 3"};
  EliminateScore scorer;
  std::vector<Announcement> heard;
};

// The cascades of one move climb one rank each, across all the falls of the move; a new move starts again.
TEST_F(Scoring, CascadesRiseInRankAcrossTheMoveAndEachListIsAnnouncedOnce) {
  scorer.CountInteractionScore({kPlainMatch});
  scorer.CountAutoScore({kPlainMatch});
  scorer.CountAutoScore({kPlainMatch, {synthetic, EliminateItemType::Bomb}, {synthetic, EliminateItemType::Match2}});
  EXPECT_EQ(Score(), 30 + 2 * 30 + 3 * 30 + 4 * 90);
  const std::vector<int> thresholds{100, 200, 300, 400, 500, 600};
  EXPECT_EQ(heard, (std::vector<Announcement>{{thresholds, 30, 0}, {thresholds, 90, 0}, {thresholds, 540, 3}}));
  scorer.CountInteractionScore({kPlainMatch});
  scorer.CountAutoScore({kPlainMatch});
  EXPECT_EQ(Score(), 540 + 30 + 2 * 30);
}

// Each prop that a move fires counts one rank higher; one made in bonus time counts once and leaves the rank alone.
TEST_F(Scoring, PropsOfAMoveRiseInRankButBonusTimePropsDoNot) {
  scorer.CountInteractionScore({{bigBomb}});
  scorer.CountReactionScore(bigBomb, true);
  scorer.CountReactionScore(horizon, true);
  scorer.CountReactionScore(missle, false);
  scorer.CountReactionScore(bomb, true);
  scorer.CountReactionScore(targetFly, true);
  EXPECT_EQ(Score(), 300 + 2 * 60 + 60 + 3 * 90);
  EXPECT_EQ(heard.size(), 6u);
  scorer.ResetCounter();
  scorer.CountReactionScore(ruinBall, true);
  EXPECT_EQ(Score(), 750 + 3000);
}

TEST_F(Scoring, ANewLevelDropsTheListeners) {
  scorer.InitializeScore({}, &board.Manager());
  scorer.CountBonusTimeStepScore(7);
  EXPECT_EQ(Score(), 21000);
  EXPECT_TRUE(heard.empty());
}

// A listener is told what the read-out says, and before any level has given thresholds that is nothing at all.
TEST(ScoreReadOut, BeforeALevelIsEmptyAndIsWhatAListenerHears) {
  Board board{"1 2 3"};
  EliminateScore scorer;
  std::vector<Announcement> heard;
  scorer.AddOnScoreChanged({&board.Manager(), [&](const std::vector<int>& thresholds, int score, int stars) {
                              heard.push_back({thresholds, score, stars});
                            }});
  scorer.CountBonusTimeStepScore(2);
  std::vector<int> thresholds{1};
  int score = -1, stars = -1;
  scorer.Score(thresholds, score, stars);
  EXPECT_EQ((Announcement{thresholds, score, stars}), (Announcement{{}, 0, 0}));
  EXPECT_EQ(heard, (std::vector<Announcement>{{{}, 0, 0}}));
}

}  // namespace
}  // namespace EliminateModule
