#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>

#include "shell/level/update/FileCombineHeader.h"

// Level packages (".levels"): the header's length in 8 bytes, the header, then the files' bytes back to back.
//
// Each operation runs on a thread of its own and reports on the main thread: progress from 0 to 1, then exactly one
// completion, whose error is empty on success. An empty path throws std::invalid_argument.
namespace MatchGame::FileCombine {

using Path = std::filesystem::path;
using OnProgress = std::function<void(float)>;
using OnCompleted = std::function<void(const std::string& error, const std::optional<FileCombineHeader>&)>;

inline constexpr size_t kBufferSize = 4096;

// Nothing is written unless every entry's name and length is sound.
void DeCombineFileAsync(const Path& inFile, const Path& outDirectory, OnProgress onDeCombine,
                        OnCompleted onDeCombineCompleted, size_t bufferSize = kBufferSize);

// Packs the files under a folder that `filter` accepts, named relative to it.
void CombineFilesAsync(const Path& inDirectory, const Path& outFile, OnProgress onCombine,
                       OnCompleted onCombineCompleted, size_t bufferSize = kBufferSize,
                       std::function<bool(const Path&)> filter = {});
// Packs the files under their bare names.
void CombineFilesAsync(const std::vector<Path>& inFiles, const Path& outFile, OnProgress onCombine,
                       OnCompleted onCombineCompleted, size_t bufferSize = kBufferSize);

// Throws when the source ends early or the target cannot be written.
void CopySteam(std::istream& source, std::ostream& target, std::span<char> buffer, int64_t length);

// Where an entry goes below the unpack folder. Throws for a name that would lead out of it.
Path EntryPath(std::string name);

}  // namespace MatchGame::FileCombine
