#include <gmock/gmock.h>

#include "platform/base/Log.h"
#include "tests/support/TestWorld.h"
#include "tools/fuzz/Readers.h"

namespace {

// A short stretch of what the fuzz tool runs by the million.
constexpr uint64_t kInputs = 2000;

class Fuzzing : public testing::TestWithParam<Fuzz::NamedReader> {
 protected:
  Fuzzing() {
    // Refusals are logged, and the leaderboard replies trace to the standard output.
    Log::SetSink([](Log::Level, std::string_view) {});
    testing::internal::CaptureStdout();
  }
  ~Fuzzing() override {
    testing::internal::GetCapturedStdout();
    Log::SetSink({});
  }

  TestWorld world;
};

TEST_P(Fuzzing, DamagedInputsAreReadOrRefusedAndNothingElse) {
  const Fuzz::Reader reader = GetParam().make();
  const Fuzz::Tally tally = Fuzz::Drive(reader, Mutator(reader.samples, reader.openers, 1), 0, kInputs);
  EXPECT_THAT(tally.faults, testing::IsEmpty());
  EXPECT_GT(tally.read, 0);
  EXPECT_GT(tally.refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Readers, Fuzzing, testing::ValuesIn(Fuzz::kReaders),
                         [](const auto& reader) { return std::string(reader.param.name); });

}  // namespace
