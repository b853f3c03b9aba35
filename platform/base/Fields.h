#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/DateTime.h"
#include "platform/base/Json.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"

// Lists, in a public section, the fields that templates, sheets and saved records fill. The key is the field's name
// without a trailing underscore. A list too long for one line may simply go on over several.
//
//   struct LifeData { int num = 5; DateTime UnlimitedTime; FIELDS(num, UnlimitedTime) };
//   class Spinner : public Component { public: float speed = 90; FIELDS_OF(Component, speed) };
//
// A field may be a number, bool, string, enum, vector (Vec2...), Color, DateTime, another record, an optional, array,
// vector or map of these, a `Ref` to a node or component of the same template, or an asset (see Assets.h). Any other
// type joins by an overload of `ReadValue`, and of `WriteValue` if it is saved.
#define FIELDS(...) \
  void Describe(FieldList& fieldList) { fieldList.Add(#__VA_ARGS__, __VA_ARGS__); }
#define FIELDS_OF(Base, ...)                  \
  void Describe(FieldList& fieldList) {       \
    Base::Describe(fieldList);                \
    fieldList.Add(#__VA_ARGS__, __VA_ARGS__); \
  }

// The same list inside a `Describe` of one's own, for a class that keeps a long one out of its header.
#define ADD_FIELDS(...) fieldList.Add(#__VA_ARGS__, __VA_ARGS__)

// Lets data name the values of an enum that counts up from 0. Goes in the enum's namespace. Any enum reads numbers.
#define ENUM_NAMES(Type, ...) \
  constexpr std::string_view EnumNames(Type) { return #__VA_ARGS__; }
// Declares such an enum together with its names.
#define NAMED_ENUM(Type, ...)      \
  enum class Type { __VA_ARGS__ }; \
  ENUM_NAMES(Type, __VA_ARGS__)

// Entry `index` of a list of names as the preprocessor spells it: "a, b, c". Throws past its end.
std::string_view NameAt(std::string_view names, size_t index);
// The name of a value of an enum that has names.
template <class T>
requires requires(T value) { EnumNames(value); }
std::string_view EnumName(T value) { return NameAt(EnumNames(value), size_t(value)); }

class FieldList;

// Which object of a copy stands for which object of its original.
using Counterparts = std::vector<std::pair<const Object*, Object*>>;

class Field {
 public:
  std::string_view Name() const;
  void Read(const JsonIn& in) const { type_->read(in, value_); }
  void Write(JsonOut out) const { type_->write(out, value_); }
  // Reads a sheet cell: a text field takes it as it stands, any other as JSON or a name. An empty cell changes nothing.
  void ReadCell(std::string_view cell, std::string_view source) const;
  // Takes the value of the same field of another object; references into the original are turned to the copy.
  void CopyFrom(const Field& original, const Counterparts& counterparts) const {
    type_->copy(original.value_, value_, counterparts);
  }
  void Relink(const Counterparts& counterparts) const { type_->copy(value_, value_, counterparts); }
  // Null when the field has another type.
  template <class T>
  T* As() const {
    return *type_->id == typeid(T) ? static_cast<T*>(value_) : nullptr;
  }

 private:
  friend class FieldList;
  struct Type {
    const std::type_info* id;
    void (*read)(const JsonIn&, void*);
    void (*write)(JsonOut, const void*);
    void (*copy)(const void*, void*, const Counterparts&);
  };
  template <class T>
  static const Type kTypeOf;

  const char* names_ = nullptr;
  int position_ = 0;
  void* value_ = nullptr;
  const Type* type_ = nullptr;
};

// The fields of one object.
class FieldList {
 public:
  template <class Record>
  static FieldList Of(const Record& record) {
    FieldList list;
    const_cast<Record&>(record).Describe(list);
    return list;
  }

  template <class... T>
  void Add(const char* names, T&... values) {
    fields_.reserve(fields_.size() + sizeof...(T));
    int position = 0;
    (AddOne(names, position++, &values, &Field::kTypeOf<T>), ...);
  }

  std::span<const Field> All() const { return fields_; }
  const Field* Find(std::string_view name) const;
  void Read(const JsonIn& in) const;
  void Write(JsonOut out) const;

 private:
  void AddOne(const char* names, int position, void* value, const Field::Type* type);
  std::vector<Field> fields_;
};

template <class T>
concept IsRecord = !std::is_base_of_v<Object, T> && requires(T record, FieldList list) {
  record.Describe(list);
};
template <class T>
concept IsMap = requires {
  typename T::key_type;
  typename T::mapped_type;
};

// Reading. A vector may be one number for all its parts; a colour is a text such as "#ff8800".

void ReadValue(const JsonIn& in, bool& value);
void ReadValue(const JsonIn& in, float& value);
void ReadValue(const JsonIn& in, double& value);
void ReadValue(const JsonIn& in, std::string& value);
void ReadValue(const JsonIn& in, Vec2& value);
void ReadValue(const JsonIn& in, Vec3& value);
void ReadValue(const JsonIn& in, Vec4& value);
void ReadValue(const JsonIn& in, Color& value);
void ReadValue(const JsonIn& in, DateTime& value);
int ReadEnumName(const JsonIn& in, std::string_view names);
// Reads a member's name as if it were a number or text.
void ReadKey(const JsonIn& member, const std::string& key, const std::function<void(const JsonIn&)>& read);
// Follows a path from the reader's scope to the first node or component there that `accepts` takes.
Object* ReadReference(const JsonIn& in, bool (*accepts)(Object*));

template <std::integral T>
void ReadValue(const JsonIn& in, T& value) {
  constexpr uint64_t kMax = std::min<uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<int64_t>::max());
  value = T(in.AsInteger(std::numeric_limits<T>::min(), int64_t(kMax)));
}
template <class T>
requires std::is_enum_v<T>
void ReadValue(const JsonIn& in, T& value) {
  if constexpr (requires { std::string_view(EnumNames(value)); }) {
    if (in.IsString()) return void(value = T(ReadEnumName(in, EnumNames(value))));
  }
  std::underlying_type_t<T> number{};
  ReadValue(in, number);
  value = T(number);
}
template <IsRecord T>
void ReadValue(const JsonIn& in, T& value) {
  FieldList::Of(value).Read(in);
}
template <class T>
void ReadValue(const JsonIn& in, Ref<T>& value) {
  value = static_cast<T*>(ReadReference(in, [](Object* object) { return dynamic_cast<T*>(object) != nullptr; }));
}
template <class T>
void ReadValue(const JsonIn& in, std::optional<T>& value) {
  if (in.IsNull()) return value.reset();
  ReadValue(in, value.emplace());
}
template <class T>
void ReadValue(const JsonIn& in, std::vector<T>& values) {
  values.clear();
  for (size_t i = 0, count = in.IsNull() ? 0 : in.Size(); i < count; ++i) {
    T value{};
    ReadValue(in.At(i), value);
    values.push_back(std::move(value));
  }
}
template <class T, size_t N>
void ReadValue(const JsonIn& in, std::array<T, N>& values) {
  if (in.Size() != N) in.Fail("expected " + std::to_string(N) + " entries");
  for (size_t i = 0; i < N; ++i) ReadValue(in.At(i), values[i]);
}
template <IsMap T>
void ReadValue(const JsonIn& in, T& map) {
  map.clear();
  if (in.IsNull()) return;
  in.ForEachMember([&map](const std::string& name, const JsonIn& member) {
    if constexpr (std::is_same_v<typename T::key_type, std::string>) {
      ReadValue(member, map[name]);
    } else {
      typename T::key_type key{};
      ReadKey(member, name, [&key](const JsonIn& keyIn) { ReadValue(keyIn, key); });
      ReadValue(member, map[key]);
    }
  });
}

// Writing. Enums are written as numbers; what has no written form, such as a reference or an asset, as null.

void WriteValue(JsonOut out, float value);
void WriteValue(JsonOut out, const std::string& value);
void WriteValue(JsonOut out, DateTime value);

template <class T>
void WriteValue(JsonOut out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out.SetBool(value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    out.SetInteger(int64_t(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    out.SetNumber(value);
  } else if constexpr (IsRecord<T>) {
    FieldList::Of(value).Write(out);
  } else if constexpr (IsMap<T>) {
    out.MakeObject();
    for (const auto& [key, entry] : value) {
      if constexpr (std::is_same_v<typename T::key_type, std::string>) {
        WriteValue(out.Member(key), entry);
      } else {
        WriteValue(out.Member(std::to_string(int64_t(key))), entry);
      }
    }
  } else if constexpr (requires { value.has_value(); }) {
    if (value) WriteValue(out, *value);
  } else if constexpr (requires { value.begin(); }) {
    out.MakeArray();
    for (const typename T::value_type& entry : value) WriteValue(out.Append(), entry);
  }
}

// Copying.

template <class T>
void RelinkValue(Ref<T>& reference, const Counterparts& counterparts) {
  const Object* target = Object::Find(reference.Id());
  for (const auto& [original, copy] : counterparts) {
    if (original == target) return void(reference = static_cast<T*>(copy));
  }
}
template <class T>
void RelinkValue([[maybe_unused]] T& value, [[maybe_unused]] const Counterparts& counterparts) {
  if constexpr (IsRecord<T>) {
    const FieldList fields = FieldList::Of(value);
    for (const Field& field : fields.All()) field.Relink(counterparts);
  } else if constexpr (IsMap<T>) {
    for (auto& entry : value) RelinkValue(entry.second, counterparts);
  } else if constexpr (requires { value.has_value(); }) {
    if (value) RelinkValue(*value, counterparts);
  } else if constexpr (requires {
                         requires std::is_class_v<typename T::value_type>;
                         value.begin();
                       }) {
    for (auto& entry : value) RelinkValue(entry, counterparts);
  }
}

template <class T>
const Field::Type Field::kTypeOf = {
    &typeid(T), [](const JsonIn& in, void* value) { ReadValue(in, *static_cast<T*>(value)); },
    [](JsonOut out, const void* value) { WriteValue(out, *static_cast<const T*>(value)); },
    [](const void* from, void* to, const Counterparts& counterparts) {
      if (from != to) *static_cast<T*>(to) = *static_cast<const T*>(from);
      RelinkValue(*static_cast<T*>(to), counterparts);
    }};

template <class T>
std::string ToJson(const T& value) {
  return JsonOut::Write([&value](JsonOut out) { WriteValue(out, value); });
}

// Reads saved or downloaded text. Answers nothing when it is not JSON of that shape.
template <class T>
std::optional<T> FromJson(std::string_view text) {
  const auto json = ParseJson(text);
  if (!json) return std::nullopt;
  try {
    T value{};
    ReadValue(JsonIn(*json, "text", JsonIn::Mode::Lenient), value);
    return value;
  } catch (const DataError&) {
    return std::nullopt;
  }
}
