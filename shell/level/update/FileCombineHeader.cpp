#include "shell/level/update/FileCombineHeader.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

namespace MatchGame {
namespace {

constexpr std::string_view kLibraryName = "Tumblesweet, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kHeaderClass = "MatchGame.FileCombineHeader";
constexpr std::string_view kFileClass = "MatchGame.FileInfo";
constexpr std::string_view kFileArrayClass = "MatchGame.FileInfo[]";
constexpr int32_t kMemberCount = 3;  // Of either class.

enum class Record : uint8_t {
  StreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  BinaryArray = 7,
  PrimitiveTyped = 8,
  Reference = 9,
  Null = 10,
  MessageEnd = 11,
  Library = 12,
  NullMultiple256 = 13,
  NullMultiple = 14,
  ArraySingleObject = 16,
};
enum class MemberType : uint8_t { Primitive, String, Object, SystemClass, Class, ObjectArray };
enum class ArrayShape : uint8_t { Single = 0, SingleOffset = 3 };
enum class Primitive : uint8_t { Int64 = 9 };

void Require(bool holds, const char* problem) {
  if (!holds) throw std::runtime_error(std::string("The package header is damaged: ") + problem);
}

class Writer {
 public:
  std::string Write(const FileCombineHeader& header) {
    const auto count = static_cast<int32_t>(header.files.size());
    nextId_ = kFirstFileId + count;
    Put(Record::StreamHeader, kRootId, -1, 1, 0);
    Put(Record::Library, kLibraryId, kLibraryName);

    Put(Record::ClassWithMembersAndTypes, kRootId, kHeaderClass, kMemberCount, "files", "length", "hash");
    Put(MemberType::Class, MemberType::Primitive, MemberType::String, kFileArrayClass, kLibraryId, Primitive::Int64,
        kLibraryId);
    Put(Record::Reference, kArrayId, header.length);
    PutString(header.hash);

    Put(Record::BinaryArray, kArrayId, ArrayShape::Single, 1, count, MemberType::Class, kFileClass, kLibraryId);
    for (int32_t i = 0; i < count; ++i) Put(Record::Reference, kFirstFileId + i);
    for (int32_t i = 0; i < count; ++i) PutFile(header.files[i], kFirstFileId + i);
    Put(Record::MessageEnd);
    return std::move(bytes_);
  }

 private:
  static constexpr int32_t kRootId = 1, kLibraryId = 2, kArrayId = 3, kFirstFileId = 4;

  void PutFile(const FileInfo& file, int32_t id) {
    if (id == kFirstFileId) {
      Put(Record::ClassWithMembersAndTypes, id, kFileClass, kMemberCount, "name", "hash", "length");
      Put(MemberType::String, MemberType::String, MemberType::Primitive, Primitive::Int64, kLibraryId);
    } else {
      Put(Record::ClassWithId, id, kFirstFileId);
    }
    PutString(file.name);
    PutString(file.hash);
    Put(file.length);
  }

  void PutString(const std::string& text) { text.empty() ? Put(Record::Null) : Put(Record::String, nextId_++, text); }

  template <class... Values>
  void Put(const Values&... values) {
    (PutOne(values), ...);
  }

  template <class T>
  void PutOne(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      // The length goes first, seven bits to a byte.
      const std::string_view text = value;
      size_t length = text.size();
      for (; length >= 0x80; length >>= 7) bytes_ += static_cast<char>(length | 0x80);
      bytes_ += static_cast<char>(length);
      bytes_ += text;
    } else {
      AppendLittleEndian(bytes_, static_cast<int64_t>(value), sizeof value);
    }
  }

  std::string bytes_;
  int32_t nextId_ = 0;
};

// The classes whose lengths a reading takes as records of their own where the class is described without member
// types.
enum Boxed : int { kNoneBoxed = 0, kHeaderBoxed = 1, kFileBoxed = 2, kBothBoxed = 3 };

// Reads all records into a table by id first, since a reference may point forwards, and then picks the header out.
class Reader {
 public:
  Reader(std::string_view bytes, int boxed) : rest_(bytes), boxed_(boxed) {}

  // The classes that were met described without member types, so far.
  int Untyped() const { return untyped_; }

  FileCombineHeader Read() {
    Require(Take<Record>() == Record::StreamHeader, "it is not a record stream");
    const Id root{Take<int32_t>()};
    Take<int32_t>();
    Require(Take<int32_t>() == 1 && Take<int32_t>() == 0, "unknown format version");
    for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord()) ReadValue(record, 0);

    const Instance& top = InstanceOf(root, kHeaderClass);
    FileCombineHeader header{.length = Length(top), .hash = Text(top, "hash")};
    for (const Value& element : Resolve<Array>(top.Member("files"))) {
      const Instance& file = InstanceOf(element, kFileClass);
      header.files.push_back({Text(file, "name"), Text(file, "hash"), Length(file)});
    }
    return header;
  }

 private:
  static constexpr int kMaxDepth = 3;  // Header, array, file, string.
  // No path is longer. It also bounds what many references to one string can cost.
  static constexpr size_t kMaxStringLength = 4096;

  enum class Id : int32_t {};
  // An object as it stands in the stream, by its place among those read. A writer may give several the same id.
  enum class Place : size_t {};
  // A reference is an id; an object that stands where it is used is a place.
  using Value = std::variant<std::monostate, int64_t, Id, Place>;
  using Array = std::vector<Value>;

  struct Class {
    std::string_view name;
    std::array<std::string_view, kMemberCount> members;
    // Written as the bare number, with no record of its own.
    std::array<bool, kMemberCount> isPrimitive{};
  };
  struct Instance {
    Class type;
    Array values;

    const Value& Member(std::string_view name) const {
      const auto found = std::find(type.members.begin(), type.members.end(), name);
      Require(found != type.members.end(), "a member is missing");
      return values.at(found - type.members.begin());
    }
  };
  using Entity = std::variant<std::string_view, Array, Instance>;

  std::string_view TakeBytes(size_t count) {
    Require(count <= rest_.size(), "it ends early");
    return std::exchange(rest_, rest_.substr(count)).substr(0, count);
  }

  template <class T>
  T Take() {
    return static_cast<T>(ReadLittleEndian(TakeBytes(sizeof(T))));
  }

  std::string_view TakeString() {
    size_t length = 0;
    for (int shift = 0;; shift += 7) {
      const auto byte = Take<uint8_t>();
      length |= size_t(byte & 0x7f) << shift;
      Require(shift <= 28 && length <= kMaxStringLength, "a string is too long");
      if (byte < 0x80) return TakeBytes(length);
    }
  }

  // A library record may stand before any other record.
  Record NextRecord() {
    auto record = Take<Record>();
    for (; record == Record::Library; record = Take<Record>()) {
      Take<Id>();
      TakeString();
    }
    return record;
  }

  Value ReadValue(Record record, int depth) {
    Require(depth <= kMaxDepth, "it nests too deeply");
    if (record == Record::Null) return {};
    if (record == Record::PrimitiveTyped) {
      SkipTypeDetails(MemberType::Primitive);
      return Take<int64_t>();
    }
    const auto id = Take<Id>();
    if (record == Record::Reference) return id;
    Entity entity = ReadEntity(record, id, depth);
    const Place place{entities_.size()};
    entities_.push_back(std::move(entity));
    if (!places_.emplace(id, place).second) repeated_.insert(id);
    return place;
  }

  Entity ReadEntity(Record record, Id id, int depth) {
    switch (record) {
      case Record::String: return TakeString();
      case Record::SystemClassWithMembers: return ReadInstance(Describe(id, ReadClass(false, false)), depth);
      case Record::ClassWithMembers: return ReadInstance(Describe(id, ReadClass(false, true)), depth);
      case Record::SystemClassWithMembersAndTypes: return ReadInstance(Describe(id, ReadClass(true, false)), depth);
      case Record::ClassWithMembersAndTypes: return ReadInstance(Describe(id, ReadClass(true, true)), depth);
      case Record::ClassWithId: {
        const Id described = Take<Id>();
        const auto found = classes_.find(described);
        Require(found != classes_.end(), "a class is reused before it is described");
        Require(!repeatedClasses_.contains(described), "an id is used twice");
        return ReadInstance(found->second, depth);
      }
      case Record::ArraySingleObject: return ReadElements(Take<uint32_t>(), depth);
      case Record::BinaryArray: return ReadElements(ReadArrayShape(), depth);
      default: Require(false, "an unexpected record"); return {};
    }
  }

  const Class& Describe(Id id, Class type) {
    const auto [place, isNew] = classes_.emplace(id, type);
    if (!isNew) repeatedClasses_.insert(id);
    return place->second;
  }

  // A system class names no library. Without member types the reader is to know them: the length is a primitive
  // 64-bit integer, written bare, unless this reading takes it as a record.
  Class ReadClass(bool hasTypes, bool hasLibrary) {
    Class type{TakeString()};
    Require(type.name == kHeaderClass || type.name == kFileClass, "it holds another class");
    Require(Take<int32_t>() == kMemberCount, "a class has other members");
    for (std::string_view& member : type.members) member = TakeString();
    if (hasTypes) {
      // The kinds of all members come first, then what each kind says further.
      const std::string_view types = TakeBytes(kMemberCount);
      for (size_t i = 0; i < kMemberCount; ++i) {
        type.isPrimitive[i] = MemberType(types[i]) == MemberType::Primitive;
        SkipTypeDetails(MemberType(types[i]));
      }
    } else {
      const int which = type.name == kHeaderClass ? kHeaderBoxed : kFileBoxed;
      untyped_ |= which;
      for (size_t i = 0; i < kMemberCount; ++i) type.isPrimitive[i] = type.members[i] == "length" && !(boxed_ & which);
    }
    if (hasLibrary) Take<Id>();
    return type;
  }

  void SkipTypeDetails(MemberType type) {
    Require(type <= MemberType::ObjectArray, "an unexpected member type");
    if (type == MemberType::Primitive) Require(Take<Primitive>() == Primitive::Int64, "an unexpected primitive");
    if (type == MemberType::SystemClass || type == MemberType::Class) TakeString();
    if (type == MemberType::Class) Take<Id>();
  }

  Instance ReadInstance(Class type, int depth) {
    Array values;
    while (values.size() < kMemberCount) {
      if (type.isPrimitive[values.size()]) {
        values.emplace_back(Take<int64_t>());
      } else {
        AppendValues(values, kMemberCount, depth);
      }
    }
    return {type, std::move(values)};
  }

  size_t ReadArrayShape() {
    const auto shape = Take<ArrayShape>();
    Require(shape == ArrayShape::Single || shape == ArrayShape::SingleOffset, "an unexpected kind of array");
    Require(Take<int32_t>() == 1, "an array has several dimensions");
    const auto length = Take<uint32_t>();
    Require(shape == ArrayShape::Single || Take<int32_t>() == 0, "an array does not start at 0");
    SkipTypeDetails(Take<MemberType>());
    return length;
  }

  // Nulls are read like any other element, and refused when the files are picked out. A run of them takes few bytes,
  // so the length is held to what the stream could at most describe.
  Array ReadElements(size_t length, int depth) {
    Require(length <= rest_.size(), "an array is longer than the stream");
    Array values;
    while (values.size() < length) AppendValues(values, length, depth);
    return values;
  }

  // One record, which may stand for a run of nulls.
  void AppendValues(Array& values, size_t limit, int depth) {
    const Record record = NextRecord();
    if (record != Record::NullMultiple256 && record != Record::NullMultiple)
      return values.push_back(ReadValue(record, depth + 1));
    const size_t count = record == Record::NullMultiple ? Take<uint32_t>() : Take<uint8_t>();
    Require(count <= limit - values.size(), "a run of nulls is too long");
    values.resize(values.size() + count);
  }

  // An id that several objects have names none of them.
  template <class T>
  const T& Resolve(const Value& value) const {
    const Entity* entity = nullptr;
    if (const auto* place = std::get_if<Place>(&value)) entity = &entities_.at(size_t(*place));
    if (const auto* id = std::get_if<Id>(&value)) {
      Require(!repeated_.contains(*id), "an id is used twice");
      const auto found = places_.find(*id);
      if (found != places_.end()) entity = &entities_.at(size_t(found->second));
    }
    Require(entity != nullptr && std::holds_alternative<T>(*entity), "a value is missing or of the wrong kind");
    return std::get<T>(*entity);
  }

  const Instance& InstanceOf(const Value& value, std::string_view className) const {
    const Instance& instance = Resolve<Instance>(value);
    Require(instance.type.name == className, "an object is of the wrong class");
    return instance;
  }

  std::string Text(const Instance& instance, std::string_view member) const {
    const Value& value = instance.Member(member);
    return std::string(std::holds_alternative<std::monostate>(value) ? "" : Resolve<std::string_view>(value));
  }

  static int64_t Length(const Instance& instance) {
    const auto* length = std::get_if<int64_t>(&instance.Member("length"));
    Require(length != nullptr, "a length is not a number");
    return *length;
  }

  std::string_view rest_;
  const int boxed_;
  int untyped_ = kNoneBoxed;
  std::map<Id, Class> classes_;
  std::set<Id> repeatedClasses_;
  std::vector<Entity> entities_;
  std::map<Id, Place> places_;  // The first object of each id.
  std::set<Id> repeated_;
};

}  // namespace

void AppendLittleEndian(std::string& bytes, int64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

uint64_t ReadLittleEndian(std::string_view bytes) {
  uint64_t value = 0;
  for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

std::string FileCombineHeader::Serialize() const { return Writer().Write(*this); }

// A writer that declares a length as an object gives it as a typed record even where the class is described without
// member types. The bare number comes first; a reading that fails is tried again with the lengths of the classes it
// met undescribed taken as records. Read as a bare number, a typed record leaves the top bytes of its value where the
// next record should start, and they are zero, which starts no record there, for any length a package can hold.
// A reading that takes the lengths of every class a failed one met as that one did would fail where it failed, and is
// not made.
FileCombineHeader FileCombineHeader::Deserialize(std::string_view bytes) {
  struct Failed {
    int boxed, met;
  };
  std::vector<Failed> failed;
  std::optional<std::runtime_error> firstFailure;
  for (int boxed = kNoneBoxed; boxed <= kBothBoxed; ++boxed) {
    const auto isSameAs = [boxed](const Failed& reading) { return ((boxed ^ reading.boxed) & reading.met) == 0; };
    if (std::ranges::any_of(failed, isSameAs)) continue;
    Reader reader(bytes, boxed);
    try {
      return reader.Read();
    } catch (const std::runtime_error& failure) {
      if (!firstFailure) firstFailure = failure;
      failed.push_back({boxed, reader.Untyped()});
    }
  }
  throw *firstFailure;
}

}  // namespace MatchGame
