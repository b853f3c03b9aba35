/*
 * Checks which sound requests are heard and which are dropped, by counting the audio sources under
 * the sound node by clip name. The fixture instantiates the sound asset in a test world and
 * initialises it. The tests then mix requests with frame steps, because the repeat window, the
 * limit on voices and the reuse of idle sources depend on game time and on what is still playing.
 * One step is 1/60 s, so six steps make a tenth of a second. The obstacle table needs no world,
 * since it calls a static function from kind and life to sound.
 */
#include <gtest/gtest.h>

#include "engine/presentation/EliminateSound.h"
#include "tests/support/TestWorld.h"

namespace EliminateModule {
namespace {

class LevelSound : public testing::Test {
 protected:
  LevelSound() { sounds->InitialSound(); }

  // Searches the whole subtree of the sound node. Without onlyPlaying, stopped sources count too,
  // which tells a reused source from a newly made one.
  int Sources(std::string_view name, bool onlyPlaying) const {
    return int(std::ranges::count_if(sounds->GetNode()->GetComponentsInChildren<AudioSource>(), [=](AudioSource* s) {
      return s->clip->name == name && (s->IsPlaying() || !onlyPlaying);
    }));
  }
  int Playing(std::string_view name = "level/BonusTime") const { return Sources(name, true); }
  // With timeControl the request is held to the repeat window; without it, several requests in one
  // frame can sound together.
  void Play(bool timeControl) { sounds->PlaySound(EliminateSoundType::BonusTime, Vec3(0), timeControl); }

  // Members are built in the order of declaration, so the world exists before the asset is
  // instantiated in it. The constructor's body runs after both.
  TestWorld world;
  EliminateSound* sounds = Assets::Instantiate("eliminate/scene/e_sound")->Require<EliminateSound>();
};

TEST_F(LevelSound, ARepeatWithinATenthOfASecondIsDroppedWithoutMovingTheWindow) {
  Play(true);
  // Four steps are 0.067 s, still inside the window.
  world.Step(4);
  Play(true);
  EXPECT_EQ(Playing(), 1);
  // Now 7 steps, 0.117 s, have passed since the first request but only 3, 0.05 s, since the
  // dropped one. The third is heard, so a dropped repeat did not restart the window.
  world.Step(3);
  Play(true);
  EXPECT_EQ(Playing(), 2);
}

TEST_F(LevelSound, ElevenVoicesAreTheMostAndARefusalRestartsTheWindow) {
  // Without time control the window cannot be what stops the last 4 of these 15.
  for (int i = 0; i < 15; ++i) Play(false);
  EXPECT_EQ(Playing(), 11);

  // Seven steps take the window out of play, so this request is refused for want of a free voice.
  // Stopping the sound then frees the voices, and the request 3 steps later can fail only because
  // the refusal restarted the window.
  world.Step(7);
  Play(true);
  sounds->StopSound(EliminateSoundType::BonusTime);
  world.Step(3);
  Play(true);
  EXPECT_EQ(Playing(), 0);

  // Seven steps after the refusal, 0.117 s, the window is over. The drop at 3 steps did not extend
  // it, or 4 steps would be too few.
  world.Step(4);
  Play(true);
  EXPECT_EQ(Playing(), 1);
  // Still 11 sources, stopped ones included: the last request reused one.
  EXPECT_EQ(Sources("level/BonusTime", false), 11);
}

// Of the idle sources, the last one made takes the next request.
TEST_F(LevelSound, TheLatestIdleSourceIsReused) {
  // The x of each request marks the source that took it, so the positions tell later which one was
  // reused.
  for (const float x : {0.f, 1.f, 2.f}) sounds->PlaySound(EliminateSoundType::BonusTime, Vec3(x, 0, 0), false);
  sounds->StopSound(EliminateSoundType::BonusTime);
  sounds->PlaySound(EliminateSoundType::BonusTime, Vec3(9, 0, 0), false);
  std::vector<float> places;
  for (const AudioSource* source : sounds->GetNode()->GetComponentsInChildren<AudioSource>()) {
    if (source->clip->name == "level/BonusTime") places.push_back(source->GetNode()->Position().x);
  }
  // The source placed at 2 has moved to 9, while the other two idle ones stay where they were.
  EXPECT_THAT(places, testing::ElementsAre(0, 1, 9));
  EXPECT_EQ(Playing(), 1);
}

TEST_F(LevelSound, VariantsPlayByIndexAndUnknownRequestsDoNothing) {
  // Three indices in one frame give a single playing source, so an index outside the variants
  // neither sounds nor falls back to another variant.
  for (const int index : {-1, 1, 9}) sounds->PlaySound(EliminateSoundType::FishBiscuitBox2x2, Vec3(0), true, index);
  sounds->PlaySound(EliminateSoundType::Background, Vec3(0));
  sounds->StopSound(EliminateSoundType::None);
  sounds->StopSound(EliminateSoundType::Bomb, 3);
  EXPECT_EQ(Playing("level/FishBiscuitBox2x2Hit"), 1);
  EXPECT_EQ(sounds->GetNode()->ChildCount(), 2) << "that one and the music";
}

TEST_F(LevelSound, EachLevelTakesTheNextMusicAndWaitsToBeToldToPlayIt) {
  // Three copies of one track are enough, as the test follows the index and not the clip. The
  // index goes up by one per call and wraps at the size of the list: 1, 2, then 0.
  sounds->backgrounds.resize(3, sounds->backgrounds[0]);
  for (const int expected : {1, 2, 0}) {
    sounds->InitialSound();
    EXPECT_EQ(sounds->backgroundIndex, expected);
  }
  world.Step();
  EXPECT_EQ(Playing("music/level"), 0);
  sounds->PlayBackground();
  EXPECT_EQ(Playing("music/level"), 1);

  Play(true);
  sounds->ClearBackground();
  sounds->Clear();
  world.Step();
  EXPECT_EQ(sounds->GetNode()->ChildCount(), 0);
}

// Past 100000 s the clock starts again at 0, and every window with it.
TEST_F(LevelSound, AClockThatStartsAgainForgetsTheWindows) {
  // One step at this scale brings the clock to 99999.96 s. Three normal steps add 0.05 s and carry
  // it past 100000. A window kept from the old clock would lie far ahead of the new time and block
  // the sound.
  Time::SetScale(99999.96f / Time::kStep);
  world.Step();
  Time::SetScale(1);
  Play(true);
  EXPECT_EQ(Playing(), 1);
  world.Step(3);
  Play(true);
  EXPECT_EQ(Playing(), 2) << "0.05 s after the last one, but on the clock started again";
  world.Step(2);
  Play(true);
  EXPECT_EQ(Playing(), 2) << "the new clock keeps its windows";
}

TEST(ObstacleSound, DependsOnTheKindAndTheLifeThatWasHit) {
  using enum EliminateItemType;
  using Sound = EliminateSoundType;
  // In the numbered series the sound's number is the life plus one: ObstacleOne at life 3 gives
  // ObstacleFive4, Cookie1 at life 2 gives Cookie3. A life of -1 is valid input too, as the
  // Shooter, Cookie3 and UnderIce rows show. None stands for a pair that makes no sound.
  const std::tuple<EliminateItemType, int, Sound> cases[] = {{MoveBox3, 4, Sound::DogBox5},
                                                             {MoveBox3, 5, Sound::None},
                                                             {MoveBox1, 0, Sound::DogBox123},
                                                             {DogBox2, 0, Sound::DogBoxCollect},
                                                             {DogBox2, 2, Sound::DogBox123},
                                                             {Shooter, -1, Sound::RadarEmit},
                                                             {ShooterLeft2, 2, Sound::RadarCharge},
                                                             {LinkListener2, 1, Sound::LinkerListener},
                                                             {LinkListener2, 0, Sound::None},
                                                             {Cookie3, -1, Sound::Cookie1},
                                                             {Match1, 0, Sound::None},
                                                             {ShooterUp1, 0, Sound::RadarEmit},
                                                             {ShooterRight5, 1, Sound::RadarCharge},
                                                             {Cookie1, 2, Sound::Cookie3},
                                                             {UnderIce1, 0, Sound::UnderIce1},
                                                             {UnderIce, -1, Sound::UnderIce2},
                                                             {MysteryBag, 1, Sound::MysteryBag2},
                                                             {MysteryBag1, 1, Sound::None},
                                                             {Letter2x4, 0, Sound::None},
                                                             {Generator5, 0, Sound::Generator},
                                                             {ObstacleOne, 3, Sound::ObstacleFive4},
                                                             {DyeOnlyBag6, 0, Sound::Dye},
                                                             {UFO, 0, Sound::UFOExplode},
                                                             {UFO, 1, Sound::UFOCharge},
                                                             {Diaper2, 0, Sound::DiaperShow},
                                                             {FishBowlWithFish5, 0, Sound::FishBowClear},
                                                             {ObstacleColor, 0, Sound::None},
                                                             {ObstacleColorPupple3, 2, Sound::ColorBox3},
                                                             {ObstacleColorRed1, 3, Sound::None},
                                                             {UnderGrass2, 0, Sound::UnderGrassIndenpendence},
                                                             {Shell, 3, Sound::None},
                                                             {WaferBiscuitsListener, 0, Sound::WaferBiscuitsBomb},
                                                             {CookieBox, 2, Sound::CookieBox3},
                                                             {Flower, 2, Sound::None},
                                                             {FishBiscuitBox, 0, Sound::None}};
  for (const auto& [kind, life, sound] : cases) {
    EXPECT_EQ(EliminateSound::ObstacleSound(kind, life), sound) << ItemTypeName(kind) << " at life " << life;
  }
}

}  // namespace
}  // namespace EliminateModule
