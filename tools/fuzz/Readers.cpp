/*
 * Runs inputs through a reader and sorts the outcomes into read, refused and fault. Drive makes
 * each input from its index and hands it to Check, which turns exceptions into text, so one fault
 * does not end the run.
 */
#include "tools/fuzz/Readers.h"

#include <fmt/format.h>

#include "platform/scene/World.h"

namespace Fuzz {

Reader MakeReader(std::string_view name) {
  for (const NamedReader& reader : kReaders) {
    if (reader.name == name) return reader.make();
  }
  throw std::invalid_argument(fmt::format("There is no reader called {}", name));
}

std::string ToCorpusEntry(const Mutator::Input& input) { return char(input.sample) + input.bytes; }

Mutator::Input FromCorpusEntry(std::string_view entry, size_t samples) {
  if (entry.empty() || samples == 0) return {};
  // The byte is taken as unsigned and wrapped, so whatever a fuzzer puts there names a real
  // sample: 7 with 3 samples gives 1.
  return {.bytes = std::string(entry.substr(1)), .sample = uint8_t(entry[0]) % samples};
}

std::string Check(const Reader& reader, const Mutator::Input& input, Tally& tally) {
  // Compared with the count afterwards, so faults of earlier inputs are not blamed on this one.
  const int faultCount = World::Current().FaultCount();
  try {
    // An input whose read throws is counted in neither.
    ++(reader.read(input) == Verdict::Read ? tally.read : tally.refused);
    if (World::Current().FaultCount() != faultCount) throw Fault("the game counted a fault");
  } catch (const Fault& error) {
    return error.what();
  } catch (const std::exception& error) {
    return fmt::format("let {} escape: {}", typeid(error).name(), error.what());
  }
  return {};
}

Tally Drive(const Reader& reader, const Mutator& mutator, uint64_t first, uint64_t count,
            const std::function<void(uint64_t, const Mutator::Input&, const std::string&)>& onFault,
            const std::function<void(uint64_t, const Mutator::Input&)>& onInput) {
  Tally tally;
  for (uint64_t index = first; index < first + count; ++index) {
    const Mutator::Input input = mutator.Make(index);
    if (onInput) onInput(index, input);
    const std::string fault = Check(reader, input, tally);
    if (fault.empty()) continue;
    tally.faults.push_back(fmt::format("input {}: {}", index, fault));
    if (onFault) onFault(index, input, fault);
  }
  return tally;
}

}  // namespace Fuzz
