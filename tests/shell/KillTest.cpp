#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Parsing.h"
#include "shell/level/AllLevelData.h"
#include "tests/shell/level/GameFixture.h"

namespace {

// TUMBLESWEET_KILLS sets how many times the game is killed.
class Kills : public GameFixture {
 protected:
  static constexpr int kFirstLevel = kCoinLevel + 1;

  // Writes a byte as each win is shown.
  [[noreturn]] void WinLevelsAndReport(int report) {
    while (PlayerLevel() < kLastLevel) {
      Tap("MainUIForm/Play");
      Tap("LevelFrontUIForm/Play");
      const bool isWon = world.RunUntil([this] { return player.Step(), TopForm() == "LevelWinUIForm"; }, 600);
      if (!isWon || write(report, "w", 1) != 1) break;
      world.Run(1);
      LeaveWinForm();
      CloseEverythingOverTheMap();
    }
    _exit(0);
  }

  // Lets a copy of this process play on, and kills it some time after its first win. Answers the wins that it showed.
  int PlayUntilKilled(useconds_t delay) {
    int report[2];
    if (pipe(report) != 0) return 0;
    const pid_t child = fork();
    if (child == 0) WinLevelsAndReport(report[1]);
    close(report[1]);
    int wins = 0;
    for (char byte = 0; read(report[0], &byte, 1) == 1;) {
      if (++wins > 1) continue;
      usleep(delay);
      kill(child, SIGKILL);
    }
    close(report[0]);
    waitpid(child, nullptr, 0);
    return wins;
  }
};

TEST_F(Kills, LeaveAGameThatStartsWithEveryWinThatWasShown) {
  const char* wanted = std::getenv("TUMBLESWEET_KILLS");
  RandomStream random(1);
  for (int left = wanted ? ParseNumber<int>(wanted).value() : 4; left > 0 && !HasFailure(); --left) {
    OpenMapAt(kFirstLevel);
    GameData::GetInstance()->AddData(GameDataEnum::LIFE, 1);  // A kill during a level costs one.
    const int wins = PlayUntilKilled(useconds_t(random.Range(0, 200'000)));
    ASSERT_GT(wins, 0);
    Relaunch();
    world.Run(2);
    EXPECT_GE(PlayerLevel(), kFirstLevel + wins);
    EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
    Quit();
  }
}

}  // namespace
