#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/level/LevelText.h"

namespace EliminateModule {

// Entry `symbolIndex` of the separator table.
char SeparatorAt(int symbolIndex);

int ReadNumber(std::string_view text);
float ReadReal(std::string_view text);
// As `WordToNumber`, digits included; a character that would stand for a negative number is refused, since no
// writer makes one.
int ReadLetter(char letter);
std::vector<int> ReadLetters(std::string_view text);
std::string WriteLetters(const std::vector<int>& numbers);
constexpr char WriteFlag(bool flag) { return flag ? '1' : '0'; }

// A field of fixed character positions.
class CharacterReader {
 public:
  explicit CharacterReader(std::string_view text) : text_(text) {}

  bool Flag() { return Next() == '1'; }
  int Letter() { return ReadLetter(Next()); }
  int Digit();

 private:
  char Next();

  std::string_view text_;
};

// The fields of one record's text.
class RecordReader {
 public:
  RecordReader(std::string_view text, int symbolIndex);

  // A field that must be there.
  std::string_view operator[](size_t field) const;
  // A missing field reads like an empty one.
  std::string_view Optional(size_t field) const { return Has(field) ? fields_[field] : ""; }
  bool Has(size_t field) const { return field < fields_.size(); }

  template <class T = int>
  T Number(size_t field) const {
    return T(ReadNumber((*this)[field]));
  }
  int NumberOr(size_t field, int whenEmpty) const { return Optional(field).empty() ? whenEmpty : Number(field); }

  // The entries of a list field; none when the field has fewer than `minLength` characters.
  std::vector<std::string_view> Entries(size_t field, size_t minLength = 1) const;

  // A `minLength` of 0 demands at least one number.
  template <class T = int>
  std::vector<T> Numbers(size_t field, size_t minLength = 1) const {
    std::vector<T> numbers;
    for (std::string_view entry : Entries(field, minLength)) numbers.push_back(T(ReadNumber(entry)));
    return numbers;
  }

  template <class T>
  std::vector<T> Records(size_t field, T (*read)(std::string_view, int), size_t minLength = 1) const {
    std::vector<T> records;
    for (std::string_view entry : Entries(field, minLength)) records.push_back(read(entry, ChildIndex()));
    return records;
  }

  int ChildIndex() const { return symbolIndex_ + 2; }

 private:
  int symbolIndex_;
  std::vector<std::string_view> fields_;
};

// Builds one record's text, a field at a time.
class RecordWriter {
 public:
  explicit RecordWriter(int symbolIndex) : symbolIndex_(symbolIndex) {}

  RecordWriter& Field(std::string_view text);
  RecordWriter& Flag(bool flag) { return Field(flag ? "1" : "0"); }
  RecordWriter& Letters(const std::vector<int>& numbers) { return Field(WriteLetters(numbers)); }
  RecordWriter& Entries(const std::vector<std::string>& entries);

  template <class T>
  RecordWriter& Number(T number) {
    return Field(std::to_string(int(number)));
  }

  template <class List>
  RecordWriter& Numbers(const List& numbers) {
    std::vector<std::string> entries;
    for (auto number : numbers) entries.push_back(std::to_string(int(number)));
    return Entries(entries);
  }

  // An absent record writes an empty text, and is left out of the list unless `keepAbsent`.
  template <class List, class Write>
  RecordWriter& Records(const List& records, Write write, bool keepAbsent = false) {
    std::vector<std::string> entries;
    for (const auto& record : records) {
      std::string entry = write(record, ChildIndex());
      if (keepAbsent || !entry.empty()) entries.push_back(std::move(entry));
    }
    return Entries(entries);
  }

  int ChildIndex() const { return symbolIndex_ + 2; }
  const std::string& Text() const { return text_; }

 private:
  int symbolIndex_;
  bool isFirstField_ = true;
  std::string text_;
};

}  // namespace EliminateModule
