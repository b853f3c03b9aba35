/*
 * Resolves a JSON asset that builds on others into one plain document. Each file in the chain gets
 * its own expansion, which settles its parameters, fills them into its body, expands the base with
 * those same values and lays the body over the result. Objects with an `extends` deeper inside are
 * expanded likewise, but with only the parameters they list. The names that a file takes travel
 * back to whatever extends it, so that a parameter which nothing takes can be reported.
 */
#include "platform/assets/JsonExpander.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "platform/assets/AssetStore.h"

namespace {

constexpr int kMaxDepth = 32;

using Names = std::set<std::string>;
using Values = std::map<std::string, Json>;

const Json::object_t& MembersOf(const Json& object) { return object.get_ref<const Json::object_t&>(); }
Json::object_t& MembersOf(Json& object) { return object.get_ref<Json::object_t&>(); }

// Works out one asset, given the parameter values that whatever extends it has set.
class Expansion {
 public:
  Expansion(std::string path, Values values, int depth)
      : path_(std::move(path)),
        raw_(*AssetStore::Current().FindRawJson(path_)),
        values_(std::move(values)),
        depth_(depth) {}

  // Adds to `known` the parameters that it or its bases declare or use.
  Json Run(Names& known) {
    // A chain that leads back to itself would never end, so its length is bounded instead of
    // searching it for cycles. Depths 0 to 32 are allowed.
    if (depth_ > kMaxDepth) Fail("it extends itself");
    if (!raw_.is_object()) return raw_;
    const Json& declared = Declared();
    // Every default is worked out now, even one the body never uses, because `values_` is handed
    // to the base below and must be complete by then.
    for (const auto& [name, value] : MembersOf(declared)) Value(name);

    Json body = Json::object();
    for (const auto& [key, value] : MembersOf(raw_)) {
      if (key != "params") body[Interpolate(key)] = Substitute(value);
    }
    const bool extends = body.contains("extends");
    Json result = Extend(std::move(body), values_, used_);
    // With a base, each declared parameter must be used here or taken further down, which catches
    // a misspelt name. Without one, an unused declaration is accepted.
    if (extends) RequireKnown(declared, used_);
    // For whoever extends this file a declared name counts as taken, but not for the check above,
    // which looks at `used_` alone.
    for (const auto& [name, value] : MembersOf(declared)) known.insert(name);
    known.merge(used_);
    return result;
  }

 private:
  [[noreturn]] void Fail(std::string_view problem) const { throw DataError(fmt::format("{}: {}", path_, problem)); }

  const Json& Declared() const {
    static const Json kNone = Json::object();
    const auto found = raw_.find("params");
    if (found != raw_.end() && !found->is_object()) Fail("\"params\" must be an object");
    return found == raw_.end() ? kNone : *found;
  }

  void RequireKnown(const Json& parameters, const Names& known) const {
    for (const auto& [name, value] : MembersOf(parameters)) {
      if (!known.contains(name)) Fail(fmt::format("nothing takes the parameter \"{}\"", name));
    }
  }

  // A value set from outside wins over the default and need not be declared here. A default is
  // worked out when first asked for, so defaults may refer to each other in any order. The
  // returned reference survives later additions, since a map does not move its entries.
  const Json& Value(const std::string& name) {
    if (const auto found = values_.find(name); found != values_.end()) return found->second;
    if (!Declared().contains(name)) Fail(fmt::format("there is no parameter \"{}\"", name));
    // A finished parameter is answered from `values_` and never gets here again, so a name already
    // pending means a circle. If a is "$b" and b is "$a", working out a asks for b, which asks for
    // a once more.
    if (!pending_.insert(name).second) Fail(fmt::format("the parameter \"{}\" needs itself", name));
    Json value = Substitute(Declared()[name]);
    // A value travels into other files, where a neighbour's bare name would mean nothing.
    ExpandInside(value);
    return values_[name] = std::move(value);
  }

  const Json& Use(std::string_view name) { return Value(*used_.emplace(name).first); }

  std::string Interpolate(std::string_view text) {
    std::string out;
    for (size_t sign; (sign = text.find('$')) != std::string_view::npos;) {
      out += text.substr(0, sign);
      text.remove_prefix(sign);
      // Only "${" with a closing brace is a reference. "$$" gives a single sign, and any other
      // sign stands for itself: with n = 3, "$$5 ${n}" becomes "$5 3".
      const size_t close = text.starts_with("${") ? text.find('}') : std::string_view::npos;
      if (close == std::string_view::npos) {
        out += '$';
        text.remove_prefix(text.starts_with("$$") ? 2 : 1);
      } else {
        const Json& value = Use(text.substr(2, close - 2));
        out += value.is_string() ? value.get<std::string>() : value.dump();
        text.remove_prefix(close + 1);
      }
    }
    return out += text;
  }

  Json Substitute(const Json& json) {
    if (json.is_string()) {
      const std::string_view text = json.get_ref<const std::string&>();
      // A string that is nothing but a reference keeps the type of the value: with size = 12,
      // "$size" becomes the number 12, but "${size}" the text "12". A digit after the sign, as in
      // "$5", leaves it plain text.
      const bool isWholeValue = text.size() > 1 && text[0] == '$' && std::isalpha(uint8_t(text[1]));
      return isWholeValue ? Use(text.substr(1)) : Json(Interpolate(text));
    }
    if (!json.is_structured()) return json;
    Json out(json.type());
    if (json.is_array()) {
      for (const Json& element : json) out.push_back(Substitute(element));
    } else {
      MembersOf(out).reserve(json.size());
      for (const auto& [key, value] : MembersOf(json)) out[Interpolate(key)] = Substitute(value);
    }
    return out;
  }

  // Works out every `extends` at or below `json`.
  void ExpandInside(Json& json) {
    if (!json.is_structured()) return;
    if (!json.contains("extends")) {
      for (Json& inner : json) ExpandInside(inner);
      return;
    }
    Json parameters = json.value("params", Json::object());
    if (!parameters.is_object()) Fail("\"params\" must be an object");
    // The object itself serves as the body below, so parameters left in it would end up as a
    // member of the result.
    json.erase("params");
    ExpandInside(parameters);
    Names known;
    json = Extend(std::move(json), {MembersOf(parameters).begin(), MembersOf(parameters).end()}, known);
    RequireKnown(parameters, known);
  }

  Json Extend(Json body, const Values& values, Names& known) {
    Json result = Json::object();
    if (const auto base = body.find("extends"); base != body.end()) {
      const auto path = base->is_string() ? LocateJsonAsset(base->get<std::string>(), path_) : std::nullopt;
      if (!path) Fail(fmt::format("it extends {}, which does not exist", base->dump()));
      result = Expansion(*path, values, depth_ + 1).Run(known);
      body.erase(base);
    }
    ExpandInside(body);
    Merge(result, std::move(body), false);
    return result;
  }

  // `over` wins. Objects are merged member by member, arrays and plain values are replaced whole,
  // and a null removes the member from the base.
  void Merge(Json& base, Json over, bool areChildren) const {
    if (!over.is_object()) return void(base = std::move(over));
    if (!base.is_object()) base = Json::object();
    for (auto& [path, value] : MembersOf(over)) {
      std::string key = path;
      Json& parent = areChildren ? Descend(base, key) : base;
      if (value.is_null()) {
        parent.erase(key);
      } else {
        // The keys of a `children` object are paths to nodes, and inside a node ordinary members
        // follow again. So a node that is itself called "children" gets no special treatment.
        Merge(parent[key], std::move(value), !areChildren && key == "children");
      }
    }
  }

  // Follows all but the last step of `path` through the children, and leaves that step in it.
  Json& Descend(Json& children, std::string& path) const {
    const size_t slash = path.find('/');
    if (slash == std::string::npos) return children;
    const auto child = children.find(path.substr(0, slash));
    if (child == children.end() || !child->is_object())
      Fail(fmt::format("there is no node on the way to \"{}\"", path));
    path.erase(0, slash + 1);
    // For "panel/title" this goes on in the children of "panel", adding an empty object if it has
    // none, with "title" left as the path.
    return Descend(*child->emplace("children", Json::object()).first, path);
  }

  const std::string path_;
  const Json& raw_;
  Values values_;
  const int depth_;
  Names used_, pending_;
};

}  // namespace

std::optional<std::string> LocateJsonAsset(std::string_view name, std::string_view from) {
  const AssetStore& store = AssetStore::Current();
  const std::string neighbour = fmt::format("{}{}", from.substr(0, from.rfind('/') + 1), name);
  // An asset may extend its namesake: inside "skins/button" the neighbour "button" would be the
  // asset itself, so the search goes on to the plain path "button".
  if (neighbour != from && store.FindRawJson(neighbour)) return neighbour;
  if (store.FindRawJson(name)) return std::string(name);
  return std::nullopt;
}

Json ExpandJsonAsset(const std::string& path) {
  Names known;
  return Expansion(path, {}, 0).Run(known);
}
