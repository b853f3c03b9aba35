/*
 * Reads and writes JSON through small cursors that point into a tree. A reader starts at the root
 * and hands out child readers, each linked to its parent, so that a failed check can walk back up
 * and name the exact place in a DataError. ParseJson reports failure by null instead. For writing,
 * Write owns the tree, lets the caller fill it through cursors, then turns it into text.
 */
#include "platform/base/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

constexpr int kMaxDepth = 100;

}  // namespace

std::shared_ptr<const Json> ParseJson(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    // The root is at depth 0, so a value inside 100 nested arrays passes and one inside 101
    // throws. The throw stops the parse at once and ends in the catch below as null.
    if (depth > kMaxDepth) throw DataError("nested too deeply");
    return true;
  };
  try {
    return std::make_shared<Json>(Json::parse(text, limitDepth, true, true));
  } catch (const std::exception&) {
    return nullptr;
  }
}

bool JsonIn::IsNull() const { return json_->is_null(); }
bool JsonIn::IsBool() const { return json_->is_boolean(); }
bool JsonIn::IsNumber() const { return json_->is_number(); }
bool JsonIn::IsString() const { return json_->is_string(); }
bool JsonIn::IsArray() const { return json_->is_array(); }
bool JsonIn::IsObject() const { return json_->is_object(); }

bool JsonIn::AsBool() const {
  if (!IsBool()) Fail("expected true or false");
  return json_->get<bool>();
}

int64_t JsonIn::AsInteger(int64_t min, int64_t max) const {
  constexpr double kBeyondInt64 = 0x1p63;
  const double number = AsNumber();
  const bool isSigned = json_->type() == Json::value_t::number_integer;
  // Unsigned values are compared before the conversion, which would wrap 2^63 to a negative
  // number. A float must lie inside 2^63 for its cast to be defined; 3.0 then passes as 3, while
  // 3.5 fails.
  const bool fits = json_->is_number_unsigned() ? json_->get<uint64_t>() <= uint64_t(max)
                                                : isSigned || std::abs(number) < kBeyondInt64;
  if (!fits || number != std::floor(number)) Fail("expected a whole number that fits");
  const auto value = json_->get<int64_t>();
  if (value < min || value > max) Fail("the number is out of range");
  return value;
}

double JsonIn::AsNumber() const {
  if (!IsNumber()) Fail("expected a number");
  return json_->get<double>();
}

const std::string& JsonIn::AsString() const {
  if (!IsString()) Fail("expected a text");
  return json_->get_ref<const std::string&>();
}

size_t JsonIn::Size() const {
  if (!IsArray()) Fail("expected a list");
  return json_->size();
}

JsonIn JsonIn::At(size_t index) const {
  if (index >= Size()) Fail("the list is too short");
  return Child((*json_)[index], {}, index);
}

void JsonIn::ForEachMember(const std::function<void(const std::string&, const JsonIn&)>& visit) const {
  if (!IsObject()) Fail("expected an object");
  for (const auto& [key, value] : json_->get_ref<const Json::object_t&>()) visit(key, Child(value, key, 0));
}

void JsonIn::Fail(std::string_view problem) const { throw DataError(fmt::format("{}: {}", Path(), problem)); }

JsonIn JsonIn::Child(const Json& json, std::string_view key, size_t index) const {
  JsonIn child(json, key, mode_);
  child.parent_ = this;
  child.index_ = index;
  child.scope = scope;
  return child;
}

// Gives, for example, "items.json: list[2].x": the first member follows the source name after a
// colon, deeper ones follow a dot.
std::string JsonIn::Path() const {
  if (!parent_) return std::string(key_);
  if (parent_->IsArray()) return fmt::format("{}[{}]", parent_->Path(), index_);
  return fmt::format("{}{}{}", parent_->Path(), parent_->parent_ ? "." : ": ", key_);
}

std::string JsonOut::Write(const std::function<void(JsonOut)>& fill) {
  Json json;
  fill(JsonOut(json));
  // Invalid UTF-8 is replaced instead of making dump throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonOut::SetBool(bool value) { *json_ = value; }
void JsonOut::SetInteger(int64_t value) { *json_ = value; }
void JsonOut::SetNumber(double value) { *json_ = value; }
void JsonOut::SetString(std::string_view value) { *json_ = value; }
void JsonOut::MakeArray() { *json_ = Json::array(); }
void JsonOut::MakeObject() { *json_ = Json::object(); }
// A null place turns into an array here, and into an object in Member, so MakeArray and MakeObject
// matter mainly where nothing may be added.
JsonOut JsonOut::Append() { return JsonOut(json_->emplace_back()); }
JsonOut JsonOut::Member(std::string_view key) { return JsonOut((*json_)[std::string(key)]); }
