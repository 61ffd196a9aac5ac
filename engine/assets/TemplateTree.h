#pragma once
// The object trees of an object template or a scene, read from content and checked once, so that
// instantiating is only copying. A node is a scene object to be: name, active flag, tag, layer, local
// position, rotation and scale, components and children. A component is a registered component
// type with a prototype holding its field values; its reference fields are kept apart, as targets
// that are either a node of the tree (resolved to the copy when instantiated) or an asset.
//
// Node JSON:
//   {"name": "Icon", "id": 3, "active": true, "tag": "MainCamera", "layer": 5,
//    "position": {...}, "rotation": {...}, "scale": {...},
//    "components": [{"type": "<registered component>", "enabled": true, "fields": {...}}],
//    "children": [<node>...]}
// A reference field holds {"object": <id>} (the node's object, or its first component of the
// field's type), {"asset": "<name>"} or null; a list field a list of them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/FieldInfo.h"
#include "engine/assets/RecordType.h"
#include "engine/assets/ReferenceReaders.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Component;

struct TemplateTarget {
  int32_t node = -1;  // an index into Nodes(), or -1
  std::shared_ptr<Object> asset;
};

struct TemplateReference {
  const FieldInfo* field = nullptr;
  std::vector<TemplateTarget> targets;  // none (empty) or one for a single reference
};

struct TemplateComponent {
  const RecordType* type = nullptr;
  std::shared_ptr<Component> prototype;
  bool enabled = true;
  std::vector<TemplateReference> references;
};

struct TemplateNode {
  std::string name;
  bool active = true;
  std::string tag = "Untagged";
  int32_t layer = 0;
  Vector3 position = Vector3::Zero();
  Quaternion rotation = Quaternion::Identity();
  Vector3 scale = Vector3::One();
  std::vector<TemplateComponent> components;
  std::vector<int32_t> children;
};

class TemplateTree {
 public:
  static constexpr int32_t kMaxDepth = 128;

  // roots are the JSON nodes of the tree's roots. nullopt with error set when a node is not an
  // object, a component type is unknown, an id repeats or a reference names no node; members of the
  // wrong type are warnings and keep their defaults.
  static std::optional<TemplateTree> Parse(const std::vector<const Json*>& roots,
                                           const AssetReferenceReader::FindAsset& findAsset, std::string& error,
                                           FieldIssues& warnings);

  // Pre-order: every node comes before its children.
  const std::vector<TemplateNode>& Nodes() const { return nodes_; }
  const std::vector<int32_t>& Roots() const { return roots_; }

 private:
  std::vector<TemplateNode> nodes_;
  std::vector<int32_t> roots_;
};

}  // namespace engine
