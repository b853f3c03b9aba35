#pragma once

#include <optional>
#include <string>

#include "platform/base/Json.h"

// The path of the asset that `name` means inside the asset `from`: a neighbour of that name, or else `name` itself.
std::optional<std::string> LocateJsonAsset(std::string_view name, std::string_view from);

// An existing asset with its parameters filled in and everything that it extends merged under it.
Json ExpandJsonAsset(const std::string& path);
