/*
 * Turns the nested text records of a level into typed values and back. A record at index n
 * separates its fields with symbol n and the entries of a list field with symbol n + 1, so records
 * inside that list start at n + 2, and reader and writer must be given the same index. Malformed
 * text ends in a LevelFormatError.
 */
#include "engine/level/RecordText.h"

#include <fmt/format.h>

#include "platform/base/Parsing.h"

namespace EliminateModule {
namespace {

template <class T>
T ParseWhole(std::string_view text) {
  const std::optional<T> value = ParseExactNumber<T>(text);
  // The message quotes at most 20 characters, so a long broken field cannot flood it.
  if (!value) throw LevelFormatError(fmt::format("\"{:.20}\" is not a number", text));
  return *value;
}

}  // namespace

char SeparatorAt(int symbolIndex) {
  if (symbolIndex < 0 || symbolIndex >= std::ssize(kSplitSymbol)) throw LevelFormatError("records nest too deeply");
  return kSplitSymbol[symbolIndex];
}

int ReadNumber(std::string_view text) { return ParseWhole<int>(text); }

float ReadReal(std::string_view text) { return ParseWhole<float>(text); }

int ReadLetter(char letter) {
  const int number = WordToNumber(letter);
  if (number < 0) throw LevelFormatError(fmt::format("character {} stands for no number", int(uint8_t(letter))));
  return number;
}

std::vector<int> ReadLetters(std::string_view text) {
  std::vector<int> numbers;
  for (char letter : text) numbers.push_back(ReadLetter(letter));
  return numbers;
}

std::string WriteLetters(const std::vector<int>& numbers) {
  std::string text;
  for (int number : numbers) text += NumberToWord(number);
  return text;
}

int CharacterReader::Digit() {
  const char digit = Next();
  // The view covers one local character, which outlives the call that reads it.
  return ReadNumber({&digit, 1});
}

char CharacterReader::Next() {
  if (text_.empty()) throw LevelFormatError("a field is too short");
  const char next = text_.front();
  text_.remove_prefix(1);
  return next;
}

RecordReader::RecordReader(std::string_view text, int symbolIndex)
    : symbolIndex_(symbolIndex), fields_(Split(text, SeparatorAt(symbolIndex))) {}

std::string_view RecordReader::operator[](size_t field) const {
  if (!Has(field)) {
    throw LevelFormatError(fmt::format("a record joined by '{}' lacks field {}", SeparatorAt(symbolIndex_), field));
  }
  return fields_[field];
}

std::vector<std::string_view> RecordReader::Entries(size_t field, size_t minLength) const {
  // Fetched before the length check, so a list nested too deeply throws even when its field is
  // empty.
  const char separator = SeparatorAt(symbolIndex_ + 1);
  if ((*this)[field].size() < minLength) return {};
  return Split(fields_[field], separator);
}

RecordWriter& RecordWriter::Field(std::string_view text) {
  // A flag, not an empty text_, marks the first field: an empty first field must still be followed
  // by a separator, or the later fields would shift by one.
  if (!isFirstField_) text_ += SeparatorAt(symbolIndex_);
  isFirstField_ = false;
  text_ += text;
  return *this;
}

RecordWriter& RecordWriter::Entries(const std::vector<std::string>& entries) {
  const char separator = SeparatorAt(symbolIndex_ + 1);
  return Field(fmt::format("{}", fmt::join(entries, std::string_view(&separator, 1))));
}

}  // namespace EliminateModule
