#include "platform/base/Log.h"
#include "tests/engine/support/Board.h"
#include "tools/level_compiler/LevelCompiler.h"

// Where the text of a level is looked for, in which order, and which text wins.

namespace EliminateModule {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Eliminate& Engine() { return Eliminate::Instance(); }

std::string LevelWithTarget(int count) {
  return LevelCompiler::CompileMap(fmt::format("targets 2:{}\n1 2 1", count)).text;
}

// A board whose level 5 is built in for everyone (7 to collect) and for group B (8 to collect), and whose downloads
// are answered from `downloads`.
// The warnings logged while it lives.
struct Warnings : std::vector<std::string> {
  Warnings() {
    Log::SetSink([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Warning) emplace_back(line);
    });
  }
  ~Warnings() { Log::SetSink(nullptr); }
};

struct Sources {
  Sources() {
    Engine().SetLoadLevelABData([this](const std::string& path) {
      asked.push_back(path);
      const auto found = downloads.find(path);
      return found == downloads.end() ? std::string() : found->second;
    });
  }
  int TargetCount(PlayerType group) {
    asked.clear();
    Engine().SetPlayerType(group);
    const auto targets = Engine().GetPreShowInfo(5, 0);
    return targets ? targets->at(0).count : -1;
  }

  Board board{{.prepareWorld =
                   [](TestWorld& world) {
                     world.AddContent("eliminate/level/main/5.txt", LevelWithTarget(7));
                     world.AddContent("eliminate/level/b/5.txt", LevelWithTarget(8));
                   }},
              {"1 2 1"}};
  std::map<std::string, std::string> downloads;
  std::vector<std::string> asked;
};

TEST(LevelSourceOrder, DownloadsComeFirstThenTheGroupsOwnTextThenTheMainOne) {
  Sources sources;
  EXPECT_EQ(sources.TargetCount(PlayerType::None), 7);
  EXPECT_THAT(sources.asked, ElementsAre("Level/main/5.txt"));
  EXPECT_EQ(sources.TargetCount(PlayerType::B), 8);
  EXPECT_THAT(sources.asked, ElementsAre("Level/b/5.txt", "Level/main/5.txt"));
  EXPECT_EQ(sources.TargetCount(PlayerType::G), 7);

  sources.downloads["Level/main/5.txt"] = LevelWithTarget(9);
  EXPECT_EQ(sources.TargetCount(PlayerType::B), 9) << "a download of the main text beats the group's built-in one";
  sources.downloads["Level/b/5.txt"] = LevelWithTarget(10);
  EXPECT_EQ(sources.TargetCount(PlayerType::B), 10);
  EXPECT_THAT(sources.asked, ElementsAre("Level/b/5.txt"));
}

// What the source answers is what is played, since tools hand their own texts this way; it is the game's source that
// leaves a damaged download unused.
TEST(LevelSourceOrder, ATooShortDownloadIsNotReplacedByABuiltInText) {
  Sources sources;
  sources.downloads["Level/main/5.txt"] = "123456789";
  EXPECT_EQ(sources.TargetCount(PlayerType::None), -1);
  EXPECT_EQ(sources.TargetCount(PlayerType::B), -1);
  EXPECT_THAT(sources.asked, ElementsAre("Level/b/5.txt", "Level/main/5.txt"));
}

// A level that the game ships without, or with an empty text, is logged like a damaged one.
TEST(LevelSourceOrder, ALevelWithoutAnyTextIsLogged) {
  Board board{{.prepareWorld = [](TestWorld& world) { world.AddContent("eliminate/level/main/6.txt", ""); }},
              {"1 2 1"}};
  Engine().SetLoadLevelABData([](const std::string&) { return std::string(); });
  Warnings warnings;
  EXPECT_FALSE(Engine().GetPreShowInfo(6, 0));
  EXPECT_FALSE(Engine().GetPreShowInfo(9999, 0));
  EXPECT_THAT(warnings, ElementsAre("Level 6 cannot be read: eliminate/level/main/6.txt: it is empty",
                                    "Level 9999 cannot be read: it has no text"));
}

}  // namespace
}  // namespace EliminateModule
