/*
 * Fills objects from JSON and writes them back by matching member names to fields. A Field holds a
 * pointer to the variable, a table of functions for its type, and its position in the
 * preprocessor's text of the list, from which its name is cut whenever it is asked for. Reading
 * goes from FieldList::Read through Find to the ReadValue overload for the type, which reports
 * unfit data through JsonIn::Fail.
 */
#include "platform/base/Fields.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/base/Strings.h"

namespace {

// Takes one name off a list as the preprocessor spells it: "a, b, c".
std::string_view TakeName(std::string_view& names) {
  const std::string_view name = TakeUntil(names, ',');
  // With nothing but spaces the search gives npos, on which substr would throw, hence the cap at
  // the size.
  return name.substr(std::min(name.find_first_not_of(' '), name.size()));
}

// `parts` keeps what a shorter list does not name.
void ReadParts(const JsonIn& in, std::span<float> parts) {
  if (in.IsNumber()) return void(std::fill(parts.begin(), parts.end(), float(in.AsNumber())));
  if (in.Size() < 2 || in.Size() > parts.size()) in.Fail(fmt::format("expected up to {} numbers", parts.size()));
  for (size_t i = 0; i < in.Size(); ++i) ReadValue(in.At(i), parts[i]);
}

Json JsonOrText(std::string_view text) {
  // Text that is not JSON becomes a JSON string, so a cell may hold a bare name such as red, while
  // 12 becomes a number.
  const auto json = ParseJson(text);
  return json ? *json : Json(text);
}

}  // namespace

std::string_view NameAt(std::string_view names, size_t index) {
  for (size_t skipped = 0; skipped < index && !names.empty(); ++skipped) TakeUntil(names, ',');
  if (names.empty()) throw std::out_of_range(fmt::format("a list of names has no entry {}", index));
  return TakeName(names);
}

std::string_view Field::Name() const {
  std::string_view name = NameAt(names_, size_t(position_));
  if (name.ends_with('_')) name.remove_suffix(1);
  return name;
}

void Field::ReadCell(std::string_view cell, std::string_view source) const {
  if (cell.empty()) return;
  if (std::string* text = As<std::string>()) return void(*text = cell);
  Read(JsonIn(JsonOrText(cell), fmt::format("{}: {}", source, Name()), JsonIn::Mode::Authored));
}

// Keeps both pointers without copying what they point to: `names` must last, as the macros'
// literals do, and the list must not be used after the object that holds `value` is gone.
void FieldList::AddOne(const char* names, int position, void* value, const Field::Type* type) {
  Field& field = fields_.emplace_back();
  field.names_ = names;
  field.position_ = position;
  field.value_ = value;
  field.type_ = type;
}

// The first match wins, and FIELDS_OF adds the base's fields first, so a base's field hides a
// later one of the same name. The result points into `fields_`, so a later Add may invalidate it.
const Field* FieldList::Find(std::string_view name) const {
  const auto found = std::find_if(fields_.begin(), fields_.end(), [name](const Field& f) { return f.Name() == name; });
  return found == fields_.end() ? nullptr : &*found;
}

// Walks the members of the data, not the fields, so a field that the data leaves out keeps its
// value. An unknown member is an error in authored data and is skipped otherwise.
void FieldList::Read(const JsonIn& in) const {
  in.ForEachMember([this](const std::string& key, const JsonIn& value) {
    if (const Field* field = Find(key)) return field->Read(value);
    if (value.IsAuthored()) value.Fail("there is no such field");
  });
}

void FieldList::Write(JsonOut out) const {
  out.MakeObject();
  for (const Field& field : fields_) field.Write(out.Member(field.Name()));
}

void ReadValue(const JsonIn& in, bool& value) { value = in.AsBool(); }
void ReadValue(const JsonIn& in, float& value) { value = float(in.AsNumber()); }
void ReadValue(const JsonIn& in, double& value) { value = in.AsNumber(); }
// The span starts at x and runs on over the members after it, so a vector's parts must lie side by
// side in order.
void ReadValue(const JsonIn& in, Vec2& value) { ReadParts(in, {&value.x, 2}); }
void ReadValue(const JsonIn& in, Vec3& value) { ReadParts(in, {&value.x, 3}); }
void ReadValue(const JsonIn& in, Vec4& value) { ReadParts(in, {&value.x, 4}); }

void ReadValue(const JsonIn& in, std::string& value) {
  // A template's number parameter may well end up as a label.
  if (in.IsNumber() && in.IsAuthored()) return void(value = in.Raw().dump());
  value = in.IsNull() ? "" : in.AsString();
}

void ReadValue(const JsonIn& in, Color& value) {
  const auto color = Color::Parse(in.AsString());
  // Fail leaves by throwing, which the next line relies on, as `color` would be empty there.
  if (!color) in.Fail("expected a colour such as \"#ff8800\"");
  value = *color;
}

void ReadValue(const JsonIn& in, DateTime& value) {
  const auto time = DateTime::Parse(in.AsString());
  if (!time) in.Fail("expected a date and time");
  value = *time;
}

// The position in the list is the value: with "linear, in, out", the text "out" gives 2.
int ReadEnumName(const JsonIn& in, std::string_view names) {
  for (int value = 0; !names.empty(); ++value) {
    if (TakeName(names) == in.AsString()) return value;
  }
  in.Fail(fmt::format("unknown name \"{}\"", in.AsString()));
}

// Member names in JSON are text, so a map's key such as "12" is parsed once more to become a
// number.
void ReadKey(const JsonIn& member, const std::string& key, const std::function<void(const JsonIn&)>& read) {
  try {
    read(JsonIn(JsonOrText(key), "key", JsonIn::Mode::Authored));
  } catch (const DataError& error) {
    // The inner reader is labelled only "key", so the error is raised again by the member that the
    // key belongs to.
    member.Fail(error.what());
  }
}

void WriteValue(JsonOut out, float value) {
  // By way of its shortest text, so that 0.1f is not written as 0.10000000149011612.
  const std::string text = fmt::to_string(value);
  double widened = 0;
  std::from_chars(text.data(), text.data() + text.size(), widened);
  out.SetNumber(widened);
}

void WriteValue(JsonOut out, const std::string& value) { out.SetString(value); }
// Written in the form that DateTime::Parse reads, so that years 1 to 9999 come back exact to the
// tick.
void WriteValue(JsonOut out, DateTime value) { out.SetString(value.ToString()); }
