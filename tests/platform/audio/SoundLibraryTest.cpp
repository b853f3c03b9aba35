/*
 * Renders sounds through SoundLibrary and checks measured properties of the samples, such as peak,
 * power, zero crossings and length, instead of comparing with stored audio. Two tests read the
 * library in data/sounds, while the others write recipes of a few lines to a file test.json and
 * reach them under names that start with "test/". Seconds and sample counts are tied together by
 * kSampleRate throughout. Broken recipes are expected to fail while the library is being built,
 * before anything is rendered.
 */
#include "platform/audio/SoundLibrary.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The folder is found from the running binary, so the working directory does not matter, but
// data/sounds has to lie beside the binary's own folder.
SoundLibrary GameSounds() { return SoundLibrary(fs::canonical("/proc/self/exe").parent_path() / "../data/sounds"); }

// A library of the one file "test.json".
SoundLibrary LibraryOf(std::string_view json) {
  // The folder object ends with this function while the library lives on, so a test must not count
  // on the file still being there when it renders.
  const TemporaryFolder folder;
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the library reads the folder.
  std::ofstream(folder / "test.json") << json;
  return SoundLibrary(folder.Path());
}

// Samples are widened to int before std::abs, so -32768 gives 32768. No samples give 0.
int Peak(std::span<const int16_t> samples) {
  int peak = 0;
  for (const int sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Counts the upward crossings of zero, one for each cycle of a plain tone, and divides by the
// length in seconds: 1046 rises in 2 s give 523. The samples must not be empty, and a wave that
// crosses zero more than once a cycle would read too high.
float Hertz(const std::vector<int16_t>& samples) {
  int rises = 0;
  for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  return float(rises) * kSampleRate / samples.size();
}

TEST(SoundLibrary, EveryEffectIsAudibleUnclippedAndEndsInSilence) {
  const SoundLibrary library = GameSounds();
  // Keeps the loop below from passing merely because the folder was read as nearly empty.
  EXPECT_GE(library.List("level/").size(), 163u);
  for (const std::string& name : library.List("")) {
    if (library.Duration(name) > 10) continue;
    SCOPED_TRACE(name);
    const std::vector<int16_t> samples = library.Render(name);
    // Rounding to whole samples may cost one. A wrong length ends the whole test here.
    ASSERT_NEAR(samples.size(), *library.Duration(name) * kSampleRate, 1);
    EXPECT_GT(Peak(samples), 1500);
    EXPECT_LT(Peak(samples), 26000);
    // A sound that starts or stops far from zero would click.
    EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 50);
  }
}

TEST(SoundLibrary, TunesAreLongAndLoopWithoutAClickOrAGap) {
  const SoundLibrary library = GameSounds();
  for (const char* name : {"music/map", "music/level"}) {
    SCOPED_TRACE(name);
    const std::vector<int16_t> samples = library.Render(name);
    // Asserted first because taking the last hundredth of a second below needs at least that many
    // samples.
    ASSERT_GE(samples.size(), 30u * kSampleRate);
    EXPECT_LT(Peak(samples), 26000);
    const auto ending = std::span(samples).last(kSampleRate / 100);
    int steepest = 0;
    // The steepest step inside the ending is the measure for the jump at the seam: with a steepest
    // step of 300, the last and first samples may differ by up to 600.
    for (size_t i = 1; i < ending.size(); ++i) steepest = std::max(steepest, std::abs(ending[i] - ending[i - 1]));
    // An ending that had faded out would be heard as a gap at each repeat.
    EXPECT_GT(Peak(ending), 100);
    EXPECT_LE(std::abs(samples.front() - samples.back()), 2 * steepest);
  }
}

// The sum is a double because one square can reach 2^30, so two of them would already overflow an
// int. The samples must not be empty.
double Rms(std::span<const int16_t> samples) {
  double energy = 0;
  for (const int sample : samples) energy += double(sample) * sample;
  return std::sqrt(energy / double(samples.size()));
}

TEST(SoundLibrary, TheEarDecidesHowLoudASoundIs) {
  const SoundLibrary library = LibraryOf(R"({
    "low": {"layers": [{"notes": "C3", "length": 0.5, "decay": 0}]},
    "high": {"layers": [{"notes": "C6", "length": 0.5, "decay": 0}]}})");
  // Bass is heard the less, so a low note gets more power to sound as loud as a high one.
  EXPECT_GT(Rms(library.Render("test/low")), 2 * Rms(library.Render("test/high")));
}

TEST(SoundLibrary, NoiseKeepsToABandAroundItsNote) {
  const SoundLibrary library = LibraryOf(R"({
    "a": {"layers": [{"notes": "C6", "wave": "noise", "resonance": 1.6, "length": 0.5, "decay": 0}]}})");
  const std::vector<int16_t> samples = library.Render("test/a");
  // A hiss far above the note shows as steep steps from one sample to the next.
  double energy = 0, steps = 0;
  for (size_t i = 1; i < samples.size(); ++i) {
    energy += double(samples[i]) * samples[i];
    steps += std::pow(double(samples[i]) - samples[i - 1], 2);
  }
  // For a sine of frequency f, the mean squared step divided by the mean square is (2 sin(pi f /
  // rate))^2, and 1046.5 Hz is C6. At a rate of 44100, say, that is about 0.022, so the limit is
  // 0.044, while white noise would give about 2.
  const double ofATone = std::pow(2 * std::sin(std::numbers::pi * 1046.5 / kSampleRate), 2);
  EXPECT_LT(steps / energy, 2 * ofATone);
}

TEST(SoundLibrary, AVariationMovesAlongTheScaleAndStretchesTime) {
  const SoundLibrary library = LibraryOf(R"({
    "a": {"step": 0.25, "layers": [{"notes": "A4 - -", "length": 0.5, "decay": 0}]},
    "c": {"extends": "test/a", "transpose": 2, "stretch": 2}})");
  // The length of 0.5 s and two held steps of 0.25 s make 1 s, which the variation's stretch
  // doubles.
  EXPECT_EQ(library.Duration("test/a"), 1);
  EXPECT_EQ(library.Duration("test/c"), 2);
  EXPECT_NEAR(Hertz(library.Render("test/a")), 440, 2);
  // Two steps along the scale lead from A over B to C5 at 523 Hz. Two semitones would end at B,
  // near 494 Hz.
  EXPECT_NEAR(Hertz(library.Render("test/c")), 523, 2);
  EXPECT_EQ(library.Duration("test/b"), std::nullopt);
  EXPECT_THROW(library.Render("test/b"), std::runtime_error);
}

TEST(SoundLibrary, SwingDelaysTheRecipesOffbeatsInEveryLayer) {
  // Each note rings 0.25 s, so a recipe ends 0.25 s after its last note starts.
  const SoundLibrary library = LibraryOf(R"({
    "sameStep": {"step": 0.25, "swing": 0.2, "layers": [{"notes": "A4 A4"}]},
    "doubleStep": {"step": 0.25, "swing": 0.2, "layers": [{"notes": "A4 A4", "step": 0.5}]},
    "halfStep": {"step": 0.25, "swing": 0.2, "layers": [{"notes": "A4 A4 A4", "step": 0.125}]}})");
  // The delay is the swing times the recipe's step, 0.2 * 0.25 = 0.05 s, and the second note falls
  // on an offbeat.
  EXPECT_FLOAT_EQ(*library.Duration("test/sameStep"), 0.25f + 0.05f + 0.25f);
  // The second note starts at 0.5 s, which is on the recipe's beat, so nothing is added.
  EXPECT_FLOAT_EQ(*library.Duration("test/doubleStep"), 0.5f + 0.25f);
  // The third note starts at 2 * 0.125 = 0.25 s, an offbeat of the recipe although it is an even
  // step of the layer.
  EXPECT_FLOAT_EQ(*library.Duration("test/halfStep"), 0.25f + 0.05f + 0.25f);
}

TEST(SoundLibrary, ABrokenRecipeNamesItsFileAndField) {
  // Each recipe is paired with a part of the message that it must produce.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a": {"layers": [{"notes": "H4"}]}})", "test.json: a: layers: notes: \"H4\""},
      {R"({"a": {"layers": [{"notes": "C4 D4 | E4"}]}})", "should have 2 steps"},
      {R"({"a": {"layers": [{"notes": "C4", "lenght": 1}]}})", "test.json: a: layers: lenght: unknown field"},
      {R"({"a": {"layers": [{"notes": "C4", "voice": "tuba"}]}})", "voice: no voice \"tuba\""},
      {R"({"a": {"layers": [{"notes": "C4"}], "volume": "loud"}})", "test.json: a: volume"},
      {R"({"a": {"extends": "test/a"}})", "extends itself"},
      {R"({"a": )", "test.json"},
  };
  for (const auto& [json, complaint] : cases) {
    EXPECT_THAT([&] { LibraryOf(json); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
}

}  // namespace
