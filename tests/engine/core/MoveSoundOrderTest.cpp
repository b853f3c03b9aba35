#include "engine/presentation/EliminateGamingUI.h"
#include "engine/presentation/EliminateSound.h"
#include "platform/audio/AudioSource.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The level's sounds as they start, in order, with the sources that the level's sound registry plays them on.
class Heard {
 public:
  // What already plays is not heard again.
  explicit Heard(Board& board) : board_(board) {
    Poll();
    started_.clear();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      board_.Step();
      Poll();
    }
  }
  // Only these, leaving out what the pieces themselves make.
  std::vector<std::string> Of(std::initializer_list<std::string_view> names) const {
    std::vector<std::string> kept;
    for (const std::string& name : started_) {
      if (std::find(names.begin(), names.end(), name) != names.end()) kept.push_back(name);
    }
    return kept;
  }

 private:
  void Poll() {
    for (const AudioSource* source : board_.Manager().sounds->GetNode()->GetComponentsInChildren<AudioSource>()) {
      const bool isPlaying = source->IsPlaying();
      if (isPlaying && !std::exchange(wasPlaying_[source], isPlaying)) started_.push_back(source->clip->name);
      wasPlaying_[source] = isPlaying;
    }
  }

  Board& board_;
  std::map<const AudioSource*, bool> wasPlaying_;
  std::vector<std::string> started_;
};

TEST(MoveSoundOrder, ARefusedSwapIsHeardGoingAndComingBackAndOneDuringAShuffleIsNotHeardAtAll) {
  Board board({.shuffles = true}, {"1 2 1", "3 1 4"});
  Heard heard(board);
  board.Drag({0, 0}, {1, 0});
  heard.Step(60);
  EXPECT_THAT(heard.Of({"level/SwitchFail"}), ElementsAre("level/SwitchFail", "level/SwitchFail"));
  EXPECT_EQ(board.Moves(), 20);

  Heard duringTheShuffle(board);
  board.Manager().ShuffleButtonEvent();
  duringTheShuffle.Step(3);
  ASSERT_TRUE(board.Manager().IsRefreshing(false));
  board.Manager().TrySwitch(board.Grid({0, 1}), board.Grid({1, 1}), false);
  duringTheShuffle.Step(60);
  EXPECT_THAT(duringTheShuffle.Of({"level/SwitchFail"}), IsEmpty());
  EXPECT_EQ(board.Moves(), 20);
}

// Each cascade of a move is heard by its number, the move's own match being the 0th, and the move ends in praise from
// its fifth cascade on: a cheer up to the seventh, and then an even draw of ten for "good" and an odd one for "super".
TEST(MoveSoundOrder, CascadesAreHeardByTheirNumberAndAMoveOfManyEndsInPraise) {
  Board board{"1 2 3"};
  const auto soundOf = [&](const std::function<void()>& play) {
    Heard once(board);
    play();
    once.Step(10);
    const std::vector<std::string> names =
        once.Of({"level/Eliminate", "level/Combo", "level/Combo1", "level/Combo2", "level/Combo3", "level/Combo4",
                 "level/Combo5", "level/PraiseWOW", "level/PraiseGood", "level/PraiseSuper"});
    return names.empty() ? std::string("none") : names.at(0);
  };
  const std::pair<int, std::string_view> kCombos[] = {{0, "level/Eliminate"}, {1, "level/Combo"},  {2, "level/Combo1"},
                                                      {3, "level/Combo2"},    {4, "level/Combo3"}, {5, "level/Combo4"},
                                                      {6, "level/Combo5"},    {9, "level/Combo5"}};
  for (const auto& [count, sound] : kCombos) {
    board.Manager().comboCount = count;
    EXPECT_EQ(soundOf([&] { board.Manager().PlayComboSound(); }), sound) << count;
  }
  const std::tuple<int, double, std::string_view> kPraise[] = {{4, 0, "none"},
                                                               {5, 0, "level/PraiseWOW"},
                                                               {7, 0, "level/PraiseWOW"},
                                                               {8, 3, "level/PraiseSuper"},
                                                               {8, 4, "level/PraiseGood"}};
  for (const auto& [count, draw, sound] : kPraise) {
    board.Manager().comboCount = count;
    if (count >= 8) Random::Effects().Script({draw});
    EXPECT_EQ(soundOf([&] { board.Manager().ShowPraise(); }), sound) << count << " " << draw;
  }
}

// A double tap fires a prop on its own and costs a move; on a plain piece, or while a HUD prop is chosen, it does
// nothing.
TEST(MoveSoundOrder, ADoubleTapFiresOnlyAPropAndNeverWhileAHudPropIsChosen) {
  Board board{"1 2 3 H", "2 3 1 2"};
  EliminateManager& manager = board.Manager();
  manager.TryDoubleTap(board.Grid({0, 0}));
  board.Settle();
  EXPECT_EQ(board.Moves(), 20);

  manager.gamingUI->ChangePropCount(PropType::Hammer, 1, 0);
  manager.gamingUI->OnHammerClicked();
  ASSERT_TRUE(manager.IsUIPropSelected());
  manager.TryDoubleTap(board.Grid({1, 3}));
  board.Settle();
  EXPECT_EQ(board.At(1, 3), EliminateItemType::Horizon);
  EXPECT_EQ(board.Moves(), 20);

  manager.gamingUI->ClearFunctionButtonState();
  manager.TryDoubleTap(board.Grid({1, 3}));
  board.Settle();
  EXPECT_EQ(board.Count(EliminateItemType::Horizon), 0);
  EXPECT_EQ(board.Moves(), 19);
}

}  // namespace
}  // namespace EliminateModule
