/*
 * Renders the wanted sounds of the shipped content folders and writes them as WAV files under
 * sounds/. A sound that throws is reported on stderr and counted as one fault, and the loop goes
 * on with the next.
 */
#include <fmt/format.h>

#include <fstream>

#include "platform/assets/ContentFolder.h"
#include "tools/gallery/Rooms.h"

namespace Gallery {
namespace {

// A mono 16-bit PCM file, which every audio tool reads.
void SaveWav(const std::filesystem::path& file, const std::vector<int16_t>& samples) {
  const auto word = [](std::ostream& out, uint32_t value, int bytes) {
    // Puts the lowest byte first, as RIFF demands, whatever the byte order of the host: 300 in two
    // bytes becomes 44, then 1.
    for (int i = 0; i < bytes; ++i) out.put(char(value >> (8 * i)));
  };
  const uint32_t dataBytes = uint32_t(samples.size() * sizeof(int16_t));
  create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  // The RIFF size leaves out the 8 bytes up to its own end, so 36 of the 44 header bytes remain to
  // be added to the samples.
  word(out, 36 + dataBytes, 4);
  out << "WAVEfmt ";
  word(out, 16, 4);
  word(out, 1, 2);  // PCM
  word(out, 1, 2);  // One channel.
  word(out, kSampleRate, 4);
  word(out, kSampleRate * 2, 4);
  word(out, 2, 2);
  word(out, 16, 2);
  out << "data";
  word(out, dataBytes, 4);
  for (const int16_t sample : samples) word(out, uint16_t(sample), 2);
  if (!out) throw std::runtime_error(fmt::format("could not write {}", file.string()));
}

}  // namespace

int ShowSounds(const Visit& visit) {
  int faults = 0;
  for (const auto& folder : ContentFolder::Shipped()) {
    for (const std::string& name : folder->sounds.List("")) {
      if (!visit.Wants(name)) continue;
      try {
        SaveWav(visit.out / "sounds" / (name + ".wav"), folder->sounds.Render(name));
      } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        ++faults;
      }
    }
  }
  return faults;
}

}  // namespace Gallery
