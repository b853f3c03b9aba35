#include "platform/base/RandomDraws.h"

#include <gtest/gtest.h>

namespace {

// Each case scripts one roll and says which entry it falls to, worked out by hand from the weights.
TEST(RandomDraws, AWeightedDrawTakesTheWeightsFromItsRollUntilItIsUsedUp) {
  constexpr int kWeights[] = {0, 3, 2};
  const WeightedDrawRules plain, skipping{.skipsEmpty = true};
  const struct {
    int rolls, roll;
    WeightedDrawRules rules;
    std::optional<size_t> drawn;
  } kCases[] = {
      // Rolls up to the total less one: a roll of 0 is the first entry's although it has no weight.
      {5, 0, plain, 0},
      {5, 1, plain, 1},
      {5, 3, plain, 1},
      {5, 4, plain, 2},
      // Passing over what has no weight gives the first entry with weight the roll of 0 as well.
      {5, 0, skipping, 1},
      // Rolls up to the total itself: the last roll still falls to the last entry.
      {6, 5, plain, 2},
      // Rolls beyond the total fall to nothing.
      {9, 6, skipping, std::nullopt},
  };
  for (const auto& [rolls, roll, rules, drawn] : kCases) {
    SCOPED_TRACE(testing::Message() << rolls << " rolls, roll " << roll);
    RandomStream stream(7);
    stream.Script({double(roll)});
    EXPECT_EQ(DrawWeighted(stream, kWeights, rolls, rules), drawn);
    EXPECT_EQ(stream.ScriptLeft(), 0);
  }
}

TEST(RandomDraws, AnAvoidedEntryHandsTheRollOnToTheNext) {
  constexpr int kWeights[] = {2, 3, 1};
  const struct {
    int roll;
    std::optional<size_t> avoided, drawn;
  } kCases[] = {
      {1, 1, 0},             // Used up on the first entry, which is not avoided.
      {3, 1, 2},             // Used up on the avoided second, so the third takes it.
      {6, 2, std::nullopt},  // Used up on the avoided last, with nothing after it.
      {0, 0, 1},             // The avoided first hands on even a roll of 0.
  };
  for (const auto& [roll, avoided, drawn] : kCases) {
    SCOPED_TRACE(roll);
    RandomStream stream(7);
    stream.Script({double(roll)});
    EXPECT_EQ(DrawWeighted(stream, kWeights, 7, {.skipsEmpty = true, .avoided = avoided}), drawn);
  }
}

TEST(RandomDraws, APickLeavesTheListAndATakeRemovesWhatItDrew) {
  RandomStream stream(7);
  stream.Script({2, 1, 0});
  std::vector<int> values{10, 20, 30, 40};
  EXPECT_EQ(PickAtRandom(stream, values), 30);
  EXPECT_EQ(TakeAtRandom(stream, values), 20);
  EXPECT_EQ(TakeAtRandom(stream, values), 10);
  EXPECT_EQ(values, (std::vector<int>{30, 40}));
  EXPECT_EQ(stream.ScriptLeft(), 0);
}

}  // namespace
