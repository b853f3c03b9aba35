// A coverage-guided fuzz target of one reader, named by FUZZ_READER at build time. See docs/tools.md.
//
// An input is a corpus entry (see ToCorpusEntry). Half of the changes are the fuzzer's own and half are those of the
// blind mutator, which knows what the formats nest with, the numbers at their boundaries and the good inputs to splice.

#include <cstdio>
#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/fuzz/Readers.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

// Everything lives until the process ends: the fuzzer calls in for each input, and may stop anywhere.
struct Target {
  TemporaryFolder folder;
  World world{WorldSettings{.dataFolder = folder.Path(), .cacheFolder = folder / "cache"}};
  Fuzz::Reader reader = Fuzz::MakeReader(FUZZ_READER);
  Mutator mutator{reader.samples, reader.openers, 1};
};

Target* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The readers log every refusal, and the leaderboard replies trace to the standard output.
  Log::SetSink([](Log::Level, std::string_view) {});
  if (!std::freopen("/dev/null", "w", stdout)) return 1;
  target = new Target;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Mutator::Input input =
      Fuzz::FromCorpusEntry({reinterpret_cast<const char*>(data), size}, target->reader.samples.size());
  Fuzz::Tally tally;
  const std::string fault = Fuzz::Check(target->reader, input, tally);
  if (!fault.empty()) {
    std::fprintf(stderr, "%s (from sample %zu): %s\n", FUZZ_READER, input.sample, fault.c_str());
    std::abort();
  }
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  if (seed % 2 == 0 || size == 0 || maxSize < 2) return LLVMFuzzerMutate(data, size, maxSize);
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  target->mutator.Damage(bytes, seed);
  const size_t length = std::min(bytes.size(), maxSize - 1);
  std::copy_n(bytes.data(), length, data + 1);
  return 1 + length;
}
