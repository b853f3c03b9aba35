#include <chrono>
#include <thread>

#include "platform/io/Files.h"
#include "platform/scene/World.h"
#include "shell/level/update/Dispatcher.h"
#include "shell/level/update/FileCombine.h"
#include "tools/fuzz/Readers.h"

namespace Fuzz {
namespace {

namespace fs = std::filesystem;
using namespace MatchGame;

constexpr auto kLongestUnpack = std::chrono::seconds(20);
// How the unpacker reports that it could not start its worker, which no package should cause.
constexpr std::string_view kStartFailure = "解压文件失败。";

// The folder that the reader has to itself: the package, and the folder it is unpacked to.
struct Place {
  fs::path folder = World::Current().Settings().dataFolder / "fuzz-packages";
  fs::path package = folder / "content.levels", out = folder / "content";
};

// Steps the world as fast as it will go until the completion is heard.
std::string Await(std::optional<std::string>& error) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestUnpack;
  while (!error) {
    if (std::chrono::steady_clock::now() > deadline) throw Fault("an unpack never completed");
    World::Current().Step();
    std::this_thread::yield();
  }
  return *error;
}

FileCombine::OnCompleted Completion(std::optional<std::string>& error) {
  return [&error](const std::string& text, const auto&) {
    if (error) throw Fault("an unpack completed twice");
    error = text;
  };
}

// Packed by the game's own packer from a folder like the one the server's packages hold.
std::string Packed(const Place& place, const std::vector<std::pair<std::string, std::string>>& files) {
  fs::remove_all(place.folder);
  for (const auto& [name, contents] : files) ReplaceFile(place.folder / "in" / name, contents);
  std::optional<std::string> error;
  FileCombine::CombineFilesAsync(place.folder / "in", place.package, {}, Completion(error));
  if (!Await(error).empty()) throw std::runtime_error("Cannot pack the samples: " + *error);
  std::string bytes = ReadFile(place.package).value_or("");
  fs::remove_all(place.folder);
  return bytes;
}

// Written by another runtime's serialiser, in the styles that lay the header out most differently from the game's.
std::string Serialised(const std::string& style) {
  const auto bytes = ReadFile(fs::path(PACKAGE_FIXTURES) / (style + ".levels"));
  if (!bytes) throw std::runtime_error("Cannot read the sample package " + style);
  return *bytes;
}

std::vector<std::string> Samples(const Place& place) {
  const auto level = [](int number) { return BuiltInLevel(number).value_or(""); };
  return {Packed(place, {{"main/1.txt", level(1)},
                         {"main/2.txt", level(2)},
                         {"a/2.txt", level(3)},
                         {"version.json", "{\"major\":1}"}}),
          Packed(place, {{"main/7.txt", level(7)}}),
          Packed(place, {{"empty.txt", ""}, {"b/c/d.txt", "d"}}),
          Serialised("types-when-needed-simple"),
          Serialised("types-always-xsd-string-simple"),
          Serialised("boxed-lengths-types-when-needed")};
}

Verdict Read(const Place& place, const Mutator::Input& input) {
  fs::remove_all(place.out);
  if (!ReplaceFile(place.package, input.bytes)) throw std::runtime_error("Cannot write the package");
  std::optional<std::string> error;
  FileCombine::DeCombineFileAsync(place.package, place.out, {}, Completion(error));
  const bool isRefused = !Await(error).empty();
  if (error->starts_with(kStartFailure)) throw Fault("an unpack could not start: " + *error);
  for (const fs::directory_entry& entry : fs::directory_iterator(place.folder)) {
    if (entry.path() != place.package && entry.path() != place.out)
      throw Fault("an unpack wrote outside its folder: " + entry.path().string());
  }
  if (isRefused && fs::exists(place.out)) throw Fault("a refused package left files behind: " + *error);
  return isRefused ? Verdict::Refused : Verdict::Read;
}

}  // namespace

Reader PackageReader() {
  Dispatcher::Initialize();
  const Place place;
  return {
      Samples(place), {"\x09\x01\x00\x00\x00", "\x0d\x01"}, [place](const auto& input) { return Read(place, input); }};
}

}  // namespace Fuzz
