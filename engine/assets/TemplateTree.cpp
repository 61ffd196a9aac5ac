/*
 * Parses JSON object nodes into a flat list where roots and children are indices, with a prototype
 * for each component. TreeParser walks the nodes depth first, and value fields are read straight
 * into the prototype. TemplateReferenceReader instead files the component's reference fields as
 * lists of targets beside it. Assets are looked up at once, while object ids are queued until
 * ResolveIds runs after the last root. Structural errors end the parse; a field that does not read
 * is only a warning.
 */
#include "engine/assets/TemplateTree.h"

#include <map>

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Where an {"object": id} target waits for its node: ids are resolved once every node is known,
// because a reference may point forward. Kept by index, as the node list still grows.
struct PendingId {
  // The four indices lead to one target: the node in the tree, the component in the node, the
  // reference in the component and the target in the reference.
  size_t node;
  size_t component;
  size_t reference;
  size_t target;
  int64_t id;
  std::string path;
};

int64_t IdOf(const Json& j) {
  // j must be an integer. Oversized ids become -1 just as in ReferenceSpec::Parse, so a node's id
  // and a reference to it give the same key.
  return j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX) ? -1 : j.get<int64_t>();
}

// Collects the reference fields of the component being read.
class TemplateReferenceReader final : public ReferenceReader {
 public:
  explicit TemplateReferenceReader(AssetReferenceReader::FindAsset findAsset)
      : findAsset_(findAsset), nested_(std::move(findAsset), "a nested record points at assets only") {}
  // Read below ignores the record pointer and files each reference under the current component, so
  // nested records need a reader that writes into the record itself.
  ReferenceReader* Nested() override { return &nested_; }

  // The component being read: its node, its index there and its reference list.
  void Begin(size_t node, size_t component, std::vector<TemplateReference>* references) {
    node_ = node;
    component_ = component;
    // Points into ParseComponent's local component, so it is good only until that component is
    // moved into its node. Begin must run before each component's fields are read.
    references_ = references;
  }
  std::vector<PendingId>& Pending() { return pending_; }

  void Read(const FieldInfo& field, const Json& value, void*, const std::string& path, FieldIssues& issues) override {
    std::vector<ReferenceSpec> specs;
    if (!ReadReferenceSpecs(field, value, path, issues, specs)) return;
    TemplateReference reference{&field, {}};
    for (const auto& spec : specs) {
      TemplateTarget target;
      if (spec.kind == ReferenceSpec::Kind::Asset) {
        target.asset = findAsset_ ? findAsset_(spec.asset, field.accepts) : nullptr;
        if (!target.asset) issues.push_back({path, "no asset \"" + spec.asset + "\" of the field's type"});
      } else if (spec.kind == ReferenceSpec::Kind::Object) {
        // Both sizes are the positions that the reference and the target get when they are pushed
        // below. With one reference already filed, the third entry of a list is queued as
        // reference 1, target 2.
        pending_.push_back({node_, component_, references_->size(), reference.targets.size(), spec.object, path});
      }
      reference.targets.push_back(std::move(target));
    }
    // Only an explicit null empties a single reference. An asset that was not found keeps an empty
    // target, and an object's target must stay because the queue holds its index.
    if (field.kind == FieldKind::Reference && specs.front().kind == ReferenceSpec::Kind::None) reference.targets.clear();
    references_->push_back(std::move(reference));
  }

 private:
  // Must stay declared before nested_: members are initialised in declaration order, and the
  // constructor copies findAsset here before moving it into nested_.
  AssetReferenceReader::FindAsset findAsset_;
  AssetReferenceReader nested_;
  size_t node_ = 0;
  size_t component_ = 0;
  std::vector<TemplateReference>* references_ = nullptr;
  std::vector<PendingId> pending_;
};

class TreeParser {
 public:
  TreeParser(std::vector<TemplateNode>& nodes, AssetReferenceReader::FindAsset findAsset, FieldIssues& warnings)
      : nodes_(nodes), references_(std::move(findAsset)), warnings_(warnings) {}

  // The node's index, or -1 with the error set.
  int32_t ParseNode(const Json& j, const std::string& path, int32_t depth) {
    // Bounds the recursion, and so the call stack, whatever the depth of the input.
    if (depth > TemplateTree::kMaxDepth) {
      return Fail(path + ": the tree is deeper than " + std::to_string(TemplateTree::kMaxDepth) + " levels");
    }
    if (!j.is_object()) return Fail(path + " must be an object");
    const size_t index = nodes_.size();
    // Takes the node's place before its children are parsed, so a root with two leaf children gets
    // index 0 and they get 1 and 2.
    nodes_.emplace_back();
    // Filled as a local and stored at the end, because parsing children grows nodes_ and could
    // invalidate a reference into it.
    TemplateNode node;
    node.name = "GameObject";
    ReadMember(j, "name", node.name, warnings_, path);
    ReadMember(j, "active", node.active, warnings_, path);
    ReadTagAndLayer(j, path, node);
    ReadMember(j, "position", node.position, warnings_, path);
    ReadMember(j, "rotation", node.rotation, warnings_, path);
    ReadMember(j, "scale", node.scale, warnings_, path);
    if (auto id = j.find("id"); id != j.end()) {
      if (!id->is_number_integer()) return Fail(detail::MemberPath(path, "id") + " must be an integer");
      // One map serves all roots, so an id must be unique across them and a reference can lead
      // from one root to another.
      if (!ids_.emplace(IdOf(*id), static_cast<int32_t>(index)).second) {
        return Fail(detail::MemberPath(path, "id") + ": " + id->dump() + " repeats");
      }
    }
    if (auto components = j.find("components"); components != j.end()) {
      if (!components->is_array()) return Fail(detail::MemberPath(path, "components") + " must be a list");
      for (size_t i = 0; i < components->size(); ++i) {
        if (!ParseComponent((*components)[i], path + ".components[" + std::to_string(i) + "]", index, node)) return -1;
      }
    }
    std::vector<int32_t> children;
    if (auto list = j.find("children"); list != j.end()) {
      if (!list->is_array()) return Fail(detail::MemberPath(path, "children") + " must be a list");
      for (size_t i = 0; i < list->size(); ++i) {
        const int32_t child = ParseNode((*list)[i], path + ".children[" + std::to_string(i) + "]", depth + 1);
        if (child < 0) return -1;
        children.push_back(child);
      }
    }
    node.children = std::move(children);
    nodes_[index] = std::move(node);
    return static_cast<int32_t>(index);
  }

  // Points every {"object": id} target at its node; false with the error set for an unknown id.
  bool ResolveIds() {
    for (const auto& pending : references_.Pending()) {
      auto it = ids_.find(pending.id);
      if (it == ids_.end()) {
        Fail(pending.path + ": no object has the id " + std::to_string(pending.id));
        return false;
      }
      // Works only after the parse has ended: until its ParseNode returns, a node's slot is a
      // placeholder without the components these indices count on.
      nodes_[pending.node].components[pending.component].references[pending.reference].targets[pending.target].node =
          it->second;
    }
    return true;
  }

  const std::string& Error() const { return error_; }

 private:
  int32_t Fail(std::string error) {
    error_ = std::move(error);
    // The failure value of ParseNode; the text stays in error_ for Parse to pass on.
    return -1;
  }

  // A tag or layer that the engine would refuse is a warning and keeps the default.
  void ReadTagAndLayer(const Json& j, const std::string& path, TemplateNode& node) {
    // Read into a copy, so a refused tag leaves the node's default alone; the layer below is
    // handled the same way.
    std::string tag = node.tag;
    if (ReadMember(j, "tag", tag, warnings_, path)) {
      if (tag.empty()) {
        warnings_.push_back({detail::MemberPath(path, "tag"), "a tag cannot be empty"});
      } else {
        node.tag = std::move(tag);
      }
    }
    int32_t layer = node.layer;
    if (ReadMember(j, "layer", layer, warnings_, path)) {
      if (layer < 0 || layer >= SceneObject::kLayerCount) {
        warnings_.push_back({detail::MemberPath(path, "layer"), "a layer is from 0 to 31"});
      } else {
        node.layer = layer;
      }
    }
  }

  bool ParseComponent(const Json& j, const std::string& path, size_t nodeIndex, TemplateNode& node) {
    // Fail returns -1, so the comparison is false: one expression sets the error and gives this
    // function's failure value.
    if (!j.is_object()) return Fail(path + " must be an object") >= 0;
    std::string typeName;
    ReadMember(j, "type", typeName, warnings_, path);
    const RecordType* type = TypeRegistry::Instance().Find(typeName);
    // The kind is checked before CreateComponent, which gives null for other kinds, since the
    // prototype is dereferenced below.
    if (!type || type->Kind() != RecordKind::Component) {
      return Fail(path + ".type: \"" + typeName + "\" is not a registered component type") >= 0;
    }
    TemplateComponent component;
    component.type = type;
    component.prototype = type->CreateComponent();
    ReadMember(j, "enabled", component.enabled, warnings_, path);
    if (auto fields = j.find("fields"); fields != j.end()) {
      // The component is not in the node yet; the current size is the index it gets when it is
      // pushed below.
      references_.Begin(nodeIndex, node.components.size(), &component.references);
      // The result is not needed: when "fields" is not an object, Read adds a warning and the
      // prototype keeps its defaults.
      type->Read(*fields, type->RecordOf(*component.prototype), detail::MemberPath(path, "fields"), warnings_,
                 &references_);
    }
    node.components.push_back(std::move(component));
    return true;
  }

  std::vector<TemplateNode>& nodes_;
  TemplateReferenceReader references_;
  FieldIssues& warnings_;
  std::map<int64_t, int32_t> ids_;
  std::string error_;
};

}  // namespace

std::optional<TemplateTree> TemplateTree::Parse(const std::vector<const Json*>& roots,
                                                const AssetReferenceReader::FindAsset& findAsset, std::string& error,
                                                FieldIssues& warnings) {
  TemplateTree tree;
  // The parser fills tree.nodes_ through a reference, so on an error the half-built tree is simply
  // dropped with this function's locals.
  TreeParser parser(tree.nodes_, findAsset, warnings);
  for (size_t i = 0; i < roots.size(); ++i) {
    // The name starts every path in messages: a lone root gives "root.children[0]", while the
    // second of several gives "objects[1].children[0]".
    const int32_t root = parser.ParseNode(*roots[i], roots.size() == 1 ? "root" : "objects[" + std::to_string(i) + "]", 0);
    if (root < 0) {
      error = parser.Error();
      return std::nullopt;
    }
    tree.roots_.push_back(root);
  }
  if (!parser.ResolveIds()) {
    error = parser.Error();
    return std::nullopt;
  }
  return tree;
}

}  // namespace engine
