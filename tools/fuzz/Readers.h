#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/fuzz/Mutator.h"

// The game's readers of outside data, each behind the entry point that the game itself calls, and the good inputs
// that their mutations start from.
namespace Fuzz {

enum class Verdict { Read, Refused };

// What a reader did with an input that it must never do, short of crashing.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Reader {
  std::vector<std::string> samples;
  std::vector<std::string> openers;  // What the format nests with.
  // Throws Fault, or whatever the reader let escape.
  std::function<Verdict(const Mutator::Input&)> read;
};

// Each needs a world, and works in its data folder.
Reader LevelReader();
Reader PackageReader();
Reader VersionReader();
Reader ReplyReader();
Reader SaveReader();

struct NamedReader {
  const char* name;
  Reader (*make)();
};
// The readers by the names that the tool and the tests know them by.
inline constexpr NamedReader kReaders[] = {{"levels", &LevelReader},
                                           {"packages", &PackageReader},
                                           {"versions", &VersionReader},
                                           {"replies", &ReplyReader},
                                           {"saves", &SaveReader}};

// Throws std::invalid_argument for an unknown name.
Reader MakeReader(std::string_view name);

// An input as a coverage-guided fuzzer keeps it, in one file: a byte that names the good input that it grew from
// (which picks the request or the save key that it answers), then the bytes.
std::string ToCorpusEntry(const Mutator::Input& input);
Mutator::Input FromCorpusEntry(std::string_view entry, size_t samples);

// The text that the build compiles from shipped map `number`, the first being 1.
std::optional<std::string> BuiltInLevel(int number);

struct Tally {
  int64_t read = 0, refused = 0;
  std::vector<std::string> faults;  // "input N: what happened"
};

// What `input` did to the reader: empty when it read or refused it as a reader should, else what went wrong.
std::string Check(const Reader& reader, const Mutator::Input& input, Tally& tally);

// Inputs `first` to `first + count` of the mutator. `onFault` hears each input that broke the reader.
Tally Drive(const Reader& reader, const Mutator& mutator, uint64_t first, uint64_t count,
            const std::function<void(uint64_t index, const Mutator::Input&, const std::string& what)>& onFault = {},
            const std::function<void(uint64_t index, const Mutator::Input&)>& onInput = {});

}  // namespace Fuzz
