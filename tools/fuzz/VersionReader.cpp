#include <fmt/format.h>

#include "shell/level/update/LevelManifest.h"
#include "shell/level/update/LevelUpdater.h"
#include "tools/fuzz/Readers.h"

namespace Fuzz {
namespace {

using namespace MatchGame;

// The server lists versions in JSON; the online parameter lists them joined by "$".
const LevelUpdater::Headers kListed = {{"1.0.0.1", "1a2b3c4d", 1200}, {"1.0.0.12", "CBF43926", 345678}};

std::string Joined(const LevelUpdater::Headers& headers) {
  std::string text;
  for (const LevelUpdateHeader& header : headers)
    text += (text.empty() ? "" : "$") + fmt::format("{}#{}#{}", header.version, header.hash, header.length);
  return text;
}

Verdict Read(const Mutator::Input& input) {
  const auto fromServer = FromJson<LevelUpdater::Headers>(input.bytes);
  const auto fromParameter = LevelUpdateUtils::ParseHeaderList(input.bytes);
  for (const LevelUpdateHeader& header : fromParameter.value_or(LevelUpdater::Headers{})) {
    // The hash names a file and the version is part of an address.
    if (!header.IsValid()) throw Fault("the online parameter passed an unsafe header");
  }
  return fromServer || fromParameter ? Verdict::Read : Verdict::Refused;
}

}  // namespace

Reader VersionReader() {
  return {{ToJson(kListed), Joined(kListed), ToJson(LevelUpdater::Headers{kListed[0]})}, {"[", "{\"a\":", "$"}, Read};
}

}  // namespace Fuzz
