#pragma once

#include <string>
#include <string_view>
#include <vector>

// The rows of an RFC 4180 text, without blank lines or a byte order mark. A quote that is never closed throws.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text);
