#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/assets/ArtLibrary.h"
#include "platform/base/Event.h"
#include "platform/base/Fields.h"

class Font;
class Node;

// How many art units make one world unit.
inline constexpr float kArtUnitsPerWorldUnit = 100;

// A picture under data/art.
struct Sprite : ArtInfo {
  std::string name;
};

// A sound under data/sounds.
struct AudioClip {
  std::string name;
  float duration = 0;
};

// A field that names another template, which is not built until it is used.
struct TemplateName {
  std::string path;

  explicit operator bool() const { return !path.empty(); }
  Node* Instantiate(Node* parent = nullptr) const;
};

// A field that holds a record too large to copy with every clone. In data: the record itself, or the name of one.
template <class T>
using Shared = std::shared_ptr<const T>;

// The content under data/, loaded by name and kept for the life of the world. A JSON asset "a/b/c" is the file
// a/b/c.json, or else the member "c" of a/b.json. `Find...` answers null for an unknown name and `Load...` throws;
// both throw a `DataError` for content that is there but broken.
namespace Assets {

// A dormant node tree to `Clone` or to look at. Its components take no steps.
const Node* FindTemplate(std::string_view path);
const Node* LoadTemplate(std::string_view path);
Node* Instantiate(std::string_view path, Node* parent = nullptr);

const Sprite* FindSprite(std::string_view name);
const Sprite* LoadSprite(std::string_view name);
const AudioClip* FindSound(std::string_view name);
const AudioClip* LoadSound(std::string_view name);
// Every font falls back to the others for glyphs it lacks. An unknown name gives the standard font.
const Font* LoadFont(std::string_view name = "");

// A whole file, named with its extension: "Excel/Common_Sheet1.csv".
std::optional<std::string> FindText(std::string_view file);

// A JSON asset with its `extends` and parameters worked out.
std::shared_ptr<const Json> FindJson(std::string_view path);

// The JSON assets (members included) and the pictures whose names begin with `prefix`, and the files in a folder.
std::vector<std::string> ListJson(std::string_view prefix);
std::vector<std::string> ListSprites(std::string_view prefix);
std::vector<std::string> ListFiles(std::string_view folder);

// Runs `load` at the start of a later frame. Loads keep their order and are spread over frames by count, never by
// the time they take, so that a run can be repeated. For example:
//   Assets::LoadLater({this, [this, path] { OnLoaded(Assets::FindTemplate(path)); }});
void LoadLater(Handler<> load);

// Lets go of the shared records that nothing outside the store holds any more; a later use reads them again. Answers
// how many went.
size_t UnloadUnused();

// A JSON asset read into a record.
template <class T>
std::optional<T> FindRecord(std::string_view path) {
  const auto json = FindJson(path);
  if (!json) return std::nullopt;
  T record{};
  ReadValue(JsonIn(*json, path, JsonIn::Mode::Authored), record);
  return record;
}
[[noreturn]] void ThrowMissing(std::string_view kind, std::string_view name);
template <class T>
T LoadRecord(std::string_view path) {
  std::optional<T> record = FindRecord<T>(path);
  if (!record) ThrowMissing("record", path);
  return std::move(*record);
}

// Reads the record that `in` holds, names or extends; a named one is read once and shared.
std::shared_ptr<void> ReadShared(const JsonIn& in, std::type_index type, std::shared_ptr<void> (*read)(const JsonIn&));

}  // namespace Assets

// Assets as fields: a name, or null.
void ReadValue(const JsonIn& in, const Sprite*& sprite);
void ReadValue(const JsonIn& in, const AudioClip*& clip);
void ReadValue(const JsonIn& in, const Font*& font);
void ReadValue(const JsonIn& in, TemplateName& name);

template <class T>
void ReadValue(const JsonIn& in, std::shared_ptr<T>& shared) {
  using Record = std::remove_const_t<T>;
  shared = std::static_pointer_cast<T>(Assets::ReadShared(in, typeid(Record), [](const JsonIn& body) {
    const auto record = std::make_shared<Record>();
    ReadValue(body, *record);
    return std::shared_ptr<void>(record);
  }));
}
