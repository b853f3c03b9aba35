/*
 * Turns template JSON into a node tree in two passes over the same document. The first makes the
 * nodes, sets their own properties and attaches their components; the second walks the JSON again
 * and fills in the components' fields, which may refer to nodes anywhere in the tree. Only the
 * order of the keys links a JSON member to its component or child in the second pass, so both
 * passes must visit members in the same sequence.
 */
#include "platform/assets/TemplateReader.h"

#include "platform/scene/Component.h"

namespace {

// The lower left and the upper right anchor.
Vec4 ReadAnchors(const JsonIn& in) {
  static const std::pair<std::string_view, Vec4> kPresets[] = {
      {"center", {.5, .5, .5, .5}},  {"top", {.5, 1, .5, 1}},      {"bottom", {.5, 0, .5, 0}},
      {"left", {0, .5, 0, .5}},      {"right", {1, .5, 1, .5}},    {"topLeft", {0, 1, 0, 1}},
      {"topRight", {1, 1, 1, 1}},    {"bottomLeft", {0, 0, 0, 0}}, {"bottomRight", {1, 0, 1, 0}},
      {"fill", {0, 0, 1, 1}},        {"fillTop", {0, 1, 1, 1}},    {"fillBottom", {0, 0, 1, 0}},
      {"fillLeft", {0, 0, 0, 1}},    {"fillRight", {1, 0, 1, 1}},  {"fillWidth", {0, .5, 1, .5}},
      {"fillHeight", {.5, 0, .5, 1}}};
  if (in.IsString()) {
    for (const auto& [name, anchors] : kPresets) {
      if (name == in.AsString()) return anchors;
    }
    in.Fail("there is no such anchor");
  }
  Vec4 anchors{};
  ReadValue(in, anchors);
  // Two numbers give one point for both anchors: [.5, 1] becomes {.5, 1, .5, 1}, the same as
  // "top".
  return in.Size() == 2 ? Vec4(Vec2(anchors), Vec2(anchors)) : anchors;
}

// The cast is needed because isupper is undefined for negative values. An empty key counts as a
// property, since key[0] is then the terminating null.
bool NamesComponent(const std::string& key) { return std::isupper(uint8_t(key[0])); }

}  // namespace

std::unique_ptr<Node> TemplateReader::Read(const Json& json, std::string_view path) {
  const JsonIn in(json, path, JsonIn::Mode::Authored);
  std::unique_ptr<Node> root = ReadNode(in, path.substr(path.rfind('/') + 1), LayerMask::Default());
  ReadAllFields(*root, in);
  return root;
}

std::unique_ptr<Node> TemplateReader::ReadNode(const JsonIn& in, std::string_view name, LayerMask layer) {
  std::unique_ptr<Node> node(new Node);
  node->name = name;
  node->layer = layer;
  in.ForEachMember([&node](const std::string& key, const JsonIn& value) {
    if (key != "children") ReadProperty(*node, key, value);
  });
  // Children wait for a second loop because they start with this node's layer, which a "layer" key
  // anywhere in the object can still change.
  in.ForEachMember([&node](const std::string& key, const JsonIn& children) {
    if (key != "children") return;
    children.ForEachMember([&node](const std::string& childName, const JsonIn& child) {
      node->Adopt(ReadNode(child, childName, node->layer));
    });
  });
  return node;
}

void TemplateReader::ReadProperty(Node& node, const std::string& key, const JsonIn& in) {
  Node::Shape& shape = node.shape_;
  if (NamesComponent(key)) {
    const Node::Factory factory = Component::FindFactory(key);
    if (!factory) in.Fail("there is no such component");
    node.Attach(factory);
  } else if (key == "anchor") {
    const Vec4 anchors = ReadAnchors(in);
    node.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
  } else {
    FieldList properties;
    // Names and references pair up by position, so both lists must change together.
    properties.Add("position, rotation, scale, size, pivot, active, opacity, ignoresPointer, layer, tag, name",
                   shape.position, shape.rotation, shape.scale, shape.sizeDelta, shape.pivot, node.isActiveSelf_,
                   node.opacity, node.ignoresPointer, node.layer, node.tag, node.name);
    const Field* property = properties.Find(key);
    if (!property) in.Fail("a node has no such key");
    property->Read(in);
  }
}

void TemplateReader::ReadAllFields(Node& node, const JsonIn& in) {
  size_t nextComponent = 0;
  in.ForEachMember([&](const std::string& key, const JsonIn& value) {
    // Relies on components_ being in the order in which ReadNode met their keys.
    if (NamesComponent(key)) return ReadFields(*node.components_[nextComponent++], value);
    if (key != "children") return;
    int nextChild = 0;
    value.ForEachMember(
        [&](const std::string&, const JsonIn& child) { ReadAllFields(*node.Child(nextChild++), child); });
  });
}

void TemplateReader::ReadFields(Component& component, JsonIn in) {
  in.scope = component.GetNode();
  FieldList fields = FieldList::Of(component);
  fields.Add("enabled", component.enabled_);
  fields.Read(in);
  // This component's fields are complete by now, but components further on in the JSON have not
  // been read yet.
  component.OnTemplateRead();
}
