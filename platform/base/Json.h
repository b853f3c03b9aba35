#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

class Node;
using Json = nlohmann::ordered_json;

// Bad or missing content. The message names the file and the field.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Null when the text is not JSON or nests too deeply. Comments are allowed.
std::shared_ptr<const Json> ParseJson(std::string_view text);

// A place in a JSON document that is being read. Asking for the wrong type throws a `DataError`.
class JsonIn {
 public:
  // Authored content refuses unknown members; saved and downloaded records pass over them.
  enum class Mode { Authored, Lenient };

  // `source` names the document in errors and must outlive the reader.
  JsonIn(const Json& json, std::string_view source, Mode mode) : json_(&json), key_(source), mode_(mode) {}

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool AsBool() const;
  int64_t AsInteger(int64_t min, int64_t max) const;
  double AsNumber() const;
  const std::string& AsString() const;

  // An element or member refers to this reader, and must not outlive it.
  size_t Size() const;
  JsonIn At(size_t index) const;
  void ForEachMember(const std::function<void(const std::string& key, const JsonIn& value)>& visit) const;

  const Json& Raw() const { return *json_; }
  bool IsAuthored() const { return mode_ == Mode::Authored; }
  // The name of the whole document.
  std::string_view Source() const { return parent_ ? parent_->Source() : key_; }
  [[noreturn]] void Fail(std::string_view problem) const;

  // The node that references by path start from.
  Node* scope = nullptr;

 private:
  JsonIn Child(const Json& json, std::string_view key, size_t index) const;
  std::string Path() const;

  const Json* json_;
  const JsonIn* parent_ = nullptr;
  std::string_view key_;
  size_t index_ = 0;
  Mode mode_;
};

// A place in a JSON document that is being written. It starts as null.
class JsonOut {
 public:
  static std::string Write(const std::function<void(JsonOut)>& fill);

  void SetBool(bool value);
  void SetInteger(int64_t value);
  void SetNumber(double value);
  void SetString(std::string_view value);
  void MakeArray();
  void MakeObject();
  // The answer is valid until the next element or member is added here.
  JsonOut Append();
  JsonOut Member(std::string_view key);

 private:
  explicit JsonOut(Json& json) : json_(&json) {}
  Json* json_;
};
