#pragma once

#include "platform/scene/Node.h"

// Builds the dormant node tree of a template from its expanded JSON.
class TemplateReader {
 public:
  static std::unique_ptr<Node> Read(const Json& json, std::string_view path);

 private:
  // All nodes exist before any field is read, since fields refer to nodes.
  static std::unique_ptr<Node> ReadNode(const JsonIn& in, std::string_view name, LayerMask layer);
  static void ReadProperty(Node& node, const std::string& key, const JsonIn& in);
  static void ReadAllFields(Node& node, const JsonIn& in);
  static void ReadFields(Component& component, JsonIn in);
};
