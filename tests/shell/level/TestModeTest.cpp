#include <cstdio>

#include "tests/shell/level/GameFixture.h"

namespace {

// A new player's first level, played by the moves that test mode writes down.
class TestModeMoves : public GameFixture {
 protected:
  // Makes each reported move after `pause` frames, until a form opens over the board. Answers the reports in order.
  std::vector<std::string> Play(int pause) {
    settings.TestMode = true;
    Boot();
    WaitForBoard();
    std::vector<std::string> moves;
    const auto isNewReport = [&] {
      if (!TopForm().empty()) return true;
      const std::string report = ReportedMove();
      return !report.empty() && (moves.empty() || report != moves.back());
    };
    while (moves.size() < 40 && world.RunUntil(isNewReport) && TopForm().empty()) {
      moves.push_back(ReportedMove());
      world.Step(pause);
      int count = 0;
      Vec2 from, to;
      EXPECT_EQ(std::sscanf(moves.back().c_str(), "%d %f %f %f %f", &count, &from.x, &from.y, &to.x, &to.y), 5);
      EXPECT_EQ(count, int(moves.size()));
      // Without a window the window is the screen, but its points run from the top left and the screen's from the
      // bottom left.
      from.y = 960 - from.y, to.y = 960 - to.y;
      if (from == to) {
        world.Tap(from);
      } else {
        world.Drag(from, to);
      }
    }
    return moves;
  }

  // Starts level 12 in test mode and waits for its first move, which it answers in `move`; real time stands still
  // over it.
  void StartLevelUntilItsMoveIsReported(std::string& move) {
    settings.TestMode = true;
    OpenMapAt(12);
    StartLevel(12);
    ASSERT_TRUE(world.RunUntil([this] { return !ReportedMove().empty(); }));
    move = ReportedMove();
    const double reportedAt = Time::Real();
    world.Run(1);
    EXPECT_EQ(Time::Real(), reportedAt);
  }
};

// The first move is the lesson's swap of d3 and d4, the next the tap that ends the lesson on the targets, and the
// level is won in 28 moves whatever the pause. A plain three that has stood for a while is matched later than a fresh
// one, so without real time standing still until each move, a wait would change what the moves do.
class TestModePauses : public TestModeMoves, public testing::WithParamInterface<int> {};

TEST_P(TestModePauses, TheFirstLevelIsWonByTheReportedMovesInTheSameNumberOfMoves) {
  const std::vector<std::string> moves = Play(GetParam());
  EXPECT_EQ(TopForm(), "LevelWinUIForm");
  ASSERT_EQ(moves.size(), 28u);
  EXPECT_EQ(moves[0], "1 270 468 270 522\n");
  EXPECT_EQ(moves[1], "2 270 685 270 685\n");
}

INSTANTIATE_TEST_SUITE_P(Frames, TestModePauses, testing::Values(0, 7, 45));

// Real time stands still only while a reported move waits on its board in view: a form over the board, or a level left
// without the move, lets it go on, and the move is reported again when the board is back.
TEST_F(TestModeMoves, AFormOverTheBoardRunsOnRealTimeAndTheMoveIsReportedAgainAfterIt) {
  std::string first;
  ASSERT_NO_FATAL_FAILURE(StartLevelUntilItsMoveIsReported(first));

  PressBack();
  ASSERT_EQ(TopForm(), "LevelQuitUIForm");
  const double overTheBoard = Time::Real();
  world.Run(1);
  EXPECT_NEAR(Time::Real() - overTheBoard, 1, .02);

  PressBack();
  ASSERT_TRUE(world.RunUntil([this] { return TopForm().empty(); }));
  ASSERT_TRUE(world.RunUntil([&] { return ReportedMove() != first; }));
  EXPECT_EQ(ReportedMove().substr(1), first.substr(1)) << "the same move, reported a second time";
  EXPECT_EQ(ReportedMove()[0], '2');
  const double reportedAgainAt = Time::Real();
  world.Run(1);
  EXPECT_EQ(Time::Real(), reportedAgainAt);
}

TEST_F(TestModeMoves, ALevelLeftWithoutAMoveLetsRealTimeGoOn) {
  std::string first;
  ASSERT_NO_FATAL_FAILURE(StartLevelUntilItsMoveIsReported(first));

  ASSERT_NO_FATAL_FAILURE(QuitLevelForTheMap());
  const double onTheMap = Time::Real();
  world.Run(1);
  EXPECT_NEAR(Time::Real() - onTheMap, 1, .02);
}

}  // namespace
