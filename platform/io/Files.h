#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes a file beside `path` and renames it into place, so that a crash leaves the old contents or the new ones and
// never a mixture. Missing folders are created. On failure the old file is untouched, and `errno` says why.
bool ReplaceFile(const std::filesystem::path& path, std::string_view contents);

// Where a program's saves and downloads go, by the XDG base directory rules: its own folder, so named, below the user's
// data and cache folders. The folders need not exist yet.
std::filesystem::path DefaultDataFolder(std::string_view appFolder);
std::filesystem::path DefaultCacheFolder(std::string_view appFolder);

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

// Whether files can be made in the folder, which is created when missing.
bool IsWritableFolder(const std::filesystem::path& folder);
