#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Synth.h"

// Every sound and tune of the game, by name ("level/Bomb" is the key "Bomb" of level.json). See docs/sounds.md.
// Nothing changes after construction, so any thread may call it.
class SoundLibrary {
 public:
  // Reads the recipes under `root` (data/sounds). A broken one throws an error that names its file and field.
  explicit SoundLibrary(std::filesystem::path root);

  // In seconds, without synthesising; nothing for an unknown name.
  std::optional<float> Duration(std::string_view name) const;
  // Mono, at kSampleRate. An unknown name throws.
  std::vector<int16_t> Render(std::string_view name) const;
  // The names that begin with `prefix`, sorted.
  std::vector<std::string> List(std::string_view prefix) const;

 private:
  std::map<std::string, Synth::Recipe, std::less<>> recipes_;
};
