#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

// Removes and answers what stands before the first `separator` (or all of it); the separator goes too.
std::string_view TakeUntil(std::string_view& text, char separator);

// Removes and answers the first character of UTF-8 text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
// Writes a character as UTF-8.
void AppendCodePoint(std::string& text, char32_t code);

// A class's name without its namespaces.
const std::string& ClassName(const std::type_info& type);
