#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

// Every piece, the empty ones too: an empty text has one. They point into `text`.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
    pieces.push_back(text.substr(0, end));
  pieces.push_back(text);
  return pieces;
}

inline std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// Nothing unless the whole text, to the letter, is one decimal number that fits.
template <class Number>
std::optional<Number> ParseExactNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// The same, with blanks around the number allowed.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  return ParseExactNumber<Number>(TrimBlanks(text));
}
