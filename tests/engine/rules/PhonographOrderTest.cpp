#include "engine/rules/EliminatePhonograph.h"
#include "platform/render/Renderer.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::FloatNear;

// How much of the line shows: where its alpha last stands above zero.
float ShownRate(const EliminatePhonograph& phonograph) {
  float rate = 0;
  for (const Curve::Key& key : phonograph.lines.at(0)->gradient.alpha.keys) {
    if (key.value > 0) rate = key.time;
  }
  return rate;
}

// From the frame in which the line changes its count until it stands still, what it shows at the end of each frame.
std::vector<float> ShownRates(Board& board, const EliminatePhonograph& phonograph, int count) {
  EXPECT_TRUE(board.RunUntil([&] { return phonograph.GridCount() == count; }, 20));
  std::vector<float> rates{ShownRate(phonograph)};
  for (int frame = 0; frame < 120; ++frame) {
    board.Step();
    if (ShownRate(phonograph) == rates.back() && rates.size() > 1) break;
    rates.push_back(ShownRate(phonograph));
  }
  return rates;
}

// The line sets off in the frame after the change, at its own speed each way, and stops exactly on the new length.
void ExpectMovesFromTo(const std::vector<float>& rates, float from, float to, float perSecond) {
  ASSERT_GT(rates.size(), 2u);
  EXPECT_FLOAT_EQ(rates.front(), from);
  const float step = std::copysign(perSecond / 60, to - from);
  for (size_t i = 1; i + 1 < rates.size(); ++i) EXPECT_NEAR(rates[i], from + float(i) * step, 1e-4f) << i;
  EXPECT_FLOAT_EQ(rates.back(), to);
  EXPECT_EQ(rates.size(), size_t(std::ceil((to - from) / step)) + 1);
}

TEST(PhonographOrder, TheLineGrowsFrameByFrameFromTheFrameAfterTheMove) {
  Board growing{"p>(1) 1 2 x5 3 - - - -", "- - - - - - - - -", "4 4 3 4 - 5 5 3 5", "gaps spawn"};
  const EliminatePhonograph& grower = *growing.Item({2, 0})->phonograph;
  ASSERT_EQ(grower.GridCount(), 1);
  EXPECT_FLOAT_EQ(ShownRate(grower), grower.lineAlphaRates[1]) << "the first line is laid without a sweep";
  growing.Drag({0, 3}, {0, 2});
  ExpectMovesFromTo(ShownRates(growing, grower, 2), grower.lineAlphaRates[1], grower.lineAlphaRates[2],
                    grower.lineAlphaChangeSpeed);
}

TEST(PhonographOrder, AHitLineShrinksFrameByFrameFromTheFrameAfterTheHit) {
  Board hit{"p>(2) 1 2 3 - 1 2 3 p<(1)", "- - V - - - - - -", "- - - - - - - - -",
            "- - - - - 5 5 3 5",         "gaps spawn",        "noslide"};
  const EliminatePhonograph& cleared = *hit.Item({3, 0})->phonograph;
  hit.Tap({2, 2});
  ExpectMovesFromTo(ShownRates(hit, cleared, 0), cleared.lineAlphaRates[2], 0, cleared.lineAlphaHideSpeed);
}

// A level shown at the start of a frame, as from a tap on Play with everything loaded: the cell lays the line a frame
// later, as a whole, without a sweep.
TEST(PhonographOrder, TheStartingLineIsLaidOneFrameAfterTheLevelShows) {
  Board board({.waits = false}, {"p>(2) 1 2 3 4", "4 4 3 4 1"});
  Eliminate& engine = Eliminate::Instance();
  engine.Close();
  board.world.Get().Post([&engine] { engine.Show(10, 1, LevelDifficulty::Normal); });
  board.Step();
  const EliminatePhonograph& phonograph = *board.Item({1, 0})->phonograph;
  EXPECT_EQ(phonograph.GridCount(), 0);
  EXPECT_TRUE(board.Grid({1, 1})->enableSwitch);
  EXPECT_EQ(ShownRate(phonograph), 0);
  board.Step();
  EXPECT_EQ(phonograph.GridCount(), 2);
  EXPECT_FALSE(board.Grid({1, 1})->enableSwitch || board.Grid({1, 2})->enableSwitch);
  EXPECT_TRUE(board.Grid({1, 3})->enableSwitch);
  EXPECT_FLOAT_EQ(ShownRate(phonograph), phonograph.lineAlphaRates[2]);
}

// Each note draws, in this order, how far it bobs, how fast, where it starts and which way it sets off, once for the
// life of the phonograph. The shipped phonograph bobs its notes 0.05 up and down at 0.1 a second, each up to 30%
// further and 20% faster.
TEST(PhonographOrder, EachNoteDrawsItsRangeSpeedPlaceAndWayOnceInThatOrder) {
  const auto script = [](Eliminate&) {
    Random::Effects().Script({
        1, .5, 1, .2,  // The first note: 0.065 and 0.11, starting at the top and setting off down.
        0, 0, 0, 1,    // The second: 0.05 and 0.1, starting at the bottom and setting off up.
    });
  };
  Board board({.waits = false, .prepareEngine = script}, {"p>(1) 1 2 3", "4 4 3 4"});
  EliminatePhonograph& phonograph = *board.Item({1, 0})->phonograph;
  ASSERT_GE(phonograph.notes.size(), 2u);
  EXPECT_EQ(Random::Effects().ScriptLeft(), 0);
  const auto heights = [&] {
    return std::array{phonograph.notes[0]->GetNode()->LocalPosition().y,
                      phonograph.notes[1]->GetNode()->LocalPosition().y};
  };
  EXPECT_THAT(heights(), ElementsAre(FloatEq(.065f), FloatEq(-.05f)));
  for (size_t i = 0; i < phonograph.notes.size(); ++i) EXPECT_EQ(phonograph.notes[i]->color.a, 0) << i;

  Random::Effects().Script({.5, .5, .5, .5});
  phonograph.Initialize(&board.Manager(), board.Grid({1, 0}));
  EXPECT_EQ(Random::Effects().ScriptLeft(), 4) << "setting the piece up again draws nothing";
  EXPECT_THAT(heights(), ElementsAre(FloatEq(.065f), FloatEq(-.05f)));
  board.Step();
  EXPECT_THAT(heights(), ElementsAre(FloatNear(.065f - .11f / 60, 1e-6f), FloatNear(-.05f + .1f / 60, 1e-6f)));
}

// The shipped notes fade at 3 a second: a twentieth of the way in each frame, starting with the change itself.
TEST(PhonographOrder, ANoteFadesInAndOutFromTheChangeItselfAndOneOnItsWayCarriesOn) {
  Board board({.waits = false}, {"p>(2) 1 2 3", "4 4 3 4"});
  EliminatePhonograph& phonograph = *board.Item({1, 0})->phonograph;
  const SpriteRenderer &first = *phonograph.notes.at(0), &second = *phonograph.notes.at(1);
  EXPECT_FALSE(first.GetNode()->IsActiveSelf());
  board.Step();
  ASSERT_EQ(phonograph.GridCount(), 2);
  EXPECT_FLOAT_EQ(first.color.a, .05f);
  EXPECT_FLOAT_EQ(second.color.a, .05f);
  EXPECT_FALSE(phonograph.notes.at(2)->GetNode()->IsActiveSelf());
  for (int frame = 2; frame < 20; ++frame) {
    board.Step();
    EXPECT_NEAR(first.color.a, .05f * float(frame), 1e-5f) << frame;
  }
  board.Run(.1f);
  EXPECT_EQ(first.color.a, 1);
  EXPECT_TRUE(first.GetNode()->IsActiveSelf());

  phonograph.ChangeGridCount(-1, false);
  EXPECT_FLOAT_EQ(first.color.a, .95f);
  board.Step();
  EXPECT_NEAR(first.color.a, .9f, 1e-5f);
  phonograph.ChangeGridCount(1, false);
  ASSERT_EQ(phonograph.GridCount(), 1);
  board.Step();
  EXPECT_NEAR(first.color.a, .85f, 1e-5f) << "a note still showing is not sent back in";
  EXPECT_NEAR(second.color.a, .8f, 1e-5f) << "a note beyond the line starts its fade out again";
  board.Run(.5f);
  EXPECT_FALSE(first.GetNode()->IsActiveSelf());
  EXPECT_FALSE(second.GetNode()->IsActiveSelf());
  EXPECT_EQ(first.color.a, 0);
}

}  // namespace
}  // namespace EliminateModule
