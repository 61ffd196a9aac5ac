/*
 * Makes new scene objects from a template tree or from a live object, in two passes. The first
 * pass creates the objects and components but leaves the components unattached; the second fills
 * in references and attaches them. The split is needed because a reference may point at something
 * later in the tree, whose copy does not exist yet. TemplateBuilder finds copies by node index,
 * LiveCopier by the original's address. The order is Build or Copy, then one Complete, then Finish
 * for each root.
 */
#include "engine/assets/Instantiate.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "support/lang/Exceptions.h"
#include "support/lang/TypeName.h"

namespace engine {
namespace {

constexpr const char* kCloneSuffix = "(Clone)";

// __cxa_demangle allocates its result with malloc, so the pointer releases it with free. When it
// fails, the mangled name is returned as it is.
std::string Demangled(const char* name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && text ? std::string(text.get()) : std::string(name);
}

// A new object, dormant under parent (or inactive at the scene root) until the copy is complete.
Ref<SceneObject> MakeDormant(const std::string& name, const Ref<SceneObject>& parent) {
  Ref<SceneObject> object = SceneObject::Create(name);
  if (parent) {
    // The parent is dormant too, so the child stays inactive in the hierarchy even once its own
    // flag is on.
    object->transform()->SetParent(parent->transform(), false);
  } else {
    // Nothing above a root can hold it back, so its own flag is turned off until Finish sets the
    // real one.
    object->SetActive(false);
  }
  return object;
}

void SetLocals(Transform& transform, Vector3 position, Quaternion rotation, Vector3 scale) {
  transform.SetLocalPosition(position);
  transform.SetLocalRotation(rotation);
  transform.SetLocalScale(scale);
}

// Runs while the component is still unattached, so the flag has its final value before the object
// can wake. Components that are not behaviours are passed over.
void SetEnabledBeforeAttach(Component& component, bool enabled) {
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) behaviour->SetEnabled(enabled);
}

// Puts a finished copy in place and lets it wake.
void Finish(const Ref<SceneObject>& root, const Ref<Transform>& parent, bool active) {
  // The parent is set while the root is still inactive, so wake code already sees the final place
  // in the hierarchy.
  if (parent) root->transform()->SetParent(parent, false);
  root->SetActive(active, CallbackFailure::Rethrow);
}

// objects_ runs parallel to the tree's node list, so one index serves both. Several roots can be
// built before a single Complete, which lets references cross between them. The tree is held by
// reference and must outlive the builder.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(const TemplateTree& tree) : tree_(tree), objects_(tree.Nodes().size()) {}

  // Builds the node's subtree, dormant; name replaces the node's own name when given.
  Ref<SceneObject> Build(int32_t node, const std::string* name, const Ref<SceneObject>& parent) {
    const TemplateNode& description = tree_.Nodes()[static_cast<size_t>(node)];
    Ref<SceneObject> object = MakeDormant(name ? *name : description.name, parent);
    // A child can take its flag at once because the inactive root above holds it back; a root
    // waits for Finish.
    if (parent) object->SetActive(description.active);
    object->SetTag(description.tag);
    object->SetLayer(description.layer);
    SetLocals(*object->transform(), description.position, description.rotation, description.scale);
    auto& made = objects_[static_cast<size_t>(node)];
    made.object = object;
    // The transform fills slot 0, so component c of the description is found at c + 1, an offset
    // Complete relies on.
    made.components.push_back(std::static_pointer_cast<Component>(object->transform().Shared()));
    for (const auto& component : description.components) {
      std::shared_ptr<Component> copy = component.type->CreateComponent();
      component.type->Copy(component.type->RecordOf(*component.prototype), component.type->RecordOf(*copy));
      SetEnabledBeforeAttach(*copy, component.enabled);
      // A rect transform takes the plain one's place when attached; references find it already.
      if (std::dynamic_pointer_cast<Transform>(copy)) made.components.front() = copy;
      // Pushed even when the copy also replaced slot 0, since leaving it out would shift every
      // later component off its c + 1 place.
      made.components.push_back(copy);
    }
    for (int32_t child : description.children) Build(child, nullptr, object);
    return object;
  }

  // Fills the reference fields and attaches the components, once every object of the tree exists.
  void Complete() {
    const auto& nodes = tree_.Nodes();
    for (size_t n = 0; n < nodes.size(); ++n) {
      // Nodes outside the built roots have no object. With two roots in the tree, Instantiate
      // builds only the first, and the second's nodes are skipped here.
      if (!objects_[n].object.HasTarget()) continue;
      for (size_t c = 0; c < nodes[n].components.size(); ++c) {
        const TemplateComponent& description = nodes[n].components[c];
        const std::shared_ptr<Component>& component = objects_[n].components[c + 1];
        for (const auto& reference : description.references) {
          std::vector<std::shared_ptr<Object>> targets;
          // An unresolved target is passed on as null rather than dropped, so the other entries of
          // a list keep their positions.
          for (const auto& target : reference.targets) targets.push_back(Resolve(target, *reference.field));
          reference.field->setTargets(description.type->RecordOf(*component), targets);
        }
      }
    }
    // A separate loop, so that no component is attached while another still has references to
    // fill.
    for (size_t n = 0; n < nodes.size(); ++n) {
      if (!objects_[n].object.HasTarget()) continue;
      for (size_t c = 0; c < nodes[n].components.size(); ++c) {
        objects_[n].object->AttachComponent(objects_[n].components[c + 1], nodes[n].components[c].type->ComponentCallbacks());
      }
    }
  }

 private:
  struct Made {
    Ref<SceneObject> object;
    std::vector<std::shared_ptr<Component>> components;  // the transform first
  };

  // Finds the object a reference stands for. A negative node means an asset, which is shared and
  // not copied. Otherwise the scene object is tried first, then its components in order, and the
  // first one the field accepts wins: a Ref<Component> field gets the transform, as that is in
  // slot 0. The result is null when the node was not built or nothing on it fits.
  std::shared_ptr<Object> Resolve(const TemplateTarget& target, const FieldInfo& field) const {
    if (target.node < 0) return target.asset;
    const Made& made = objects_[static_cast<size_t>(target.node)];
    if (!made.object.HasTarget()) return nullptr;
    if (field.accepts(*made.object.Raw())) return made.object.Shared();
    for (const auto& component : made.components) {
      if (field.accepts(*component)) return component;
    }
    return nullptr;
  }

  const TemplateTree& tree_;
  std::vector<Made> objects_;
};

// Copies of a live subtree: objects first, then components, then field values through the map of
// originals to copies, then attachment.
class LiveCopier {
 public:
  // Copies one object, then its children by recursion. Each original is entered in copies_ with
  // its copy, and components are queued in pending_ without their field values, which may refer to
  // objects not reached yet.
  Ref<SceneObject> Copy(const SceneObject& original, const std::string& name, const Ref<SceneObject>& parent) {
    Ref<SceneObject> object = MakeDormant(name, parent);
    if (parent) object->SetActive(original.activeSelf());
    object->SetTag(original.tag());
    object->SetLayer(original.layer());
    const Transform& from = *original.transform();
    SetLocals(*object->transform(), from.localPosition(), from.localRotation(), from.localScale());
    copies_[&original] = object.Shared();
    copies_[original.transform().Raw()] = object->transform().Shared();
    for (const auto& component : original.GetComponents<Component>()) {
      // A plain transform is copied through its local values; a rect transform also has fields.
      if (typeid(*component.Raw()) == typeid(Transform)) continue;
      const Component& source = *component.Raw();
      // typeid on the reference gives the component's real class and not Component, so the lookup
      // is by the most derived type.
      const RecordType* type = TypeRegistry::Instance().Find(typeid(source));
      if (!type || type->Kind() != RecordKind::Component) {
        Log::Error("Instantiate: the component " + Demangled(typeid(source).name()) + " of '" +
                       original.GetName() + "' is of an unregistered type and is left out",
                   component.Raw());
        continue;
      }
      std::shared_ptr<Component> copy = type->CreateComponent();
      if (auto* behaviour = dynamic_cast<const Behaviour*>(component.Raw())) SetEnabledBeforeAttach(*copy, behaviour->enabled());
      // For a rect transform this replaces the entry made above for the plain transform, so
      // references reach the rect copy.
      copies_[component.Raw()] = copy;
      pending_.push_back({type, component.Shared(), copy, object});
    }
    for (int32_t i = 0; i < from.childCount(); ++i) {
      const SceneObject& child = *from.GetChild(i)->sceneObject();
      Copy(child, child.GetName(), object);
    }
    return object;
  }

  void Complete() {
    // An object without an entry is returned unchanged, which keeps assets and objects outside the
    // copied subtree shared.
    const ObjectRemap remap = [this](const std::shared_ptr<Object>& object) -> std::shared_ptr<Object> {
      auto it = copies_.find(object.get());
      return it == copies_.end() ? object : it->second;
    };
    for (const auto& p : pending_) p.type->Copy(p.type->RecordOf(*p.original), p.type->RecordOf(*p.copy), remap);
    for (const auto& p : pending_) p.object->AttachComponent(p.copy, p.type->ComponentCallbacks());
  }

  // Null when the original was not copied, as with a component of an unregistered type.
  std::shared_ptr<Object> CopyOf(const Object* original) const {
    auto it = copies_.find(original);
    return it == copies_.end() ? nullptr : it->second;
  }

 private:
  // A component waiting for its field values and attachment. The shared pointers keep both
  // original and copy alive until then.
  struct Pending {
    const RecordType* type;
    std::shared_ptr<Component> original;
    std::shared_ptr<Component> copy;
    Ref<SceneObject> object;
  };

  std::unordered_map<const Object*, std::shared_ptr<Object>> copies_;
  std::vector<Pending> pending_;
};

[[noreturn]] void ThrowMissingOriginal() {
  throw support::lang::ArgumentError("The Object you want to instantiate is null.");
}

// The caller supplies the copier so that it can still look up single copies afterwards. The root
// takes the original's own flag, whatever the state of the original's parents.
Ref<SceneObject> CopyLive(const SceneObject& original, const Ref<Transform>& parent, LiveCopier& copier) {
  Ref<SceneObject> root = copier.Copy(original, original.GetName() + kCloneSuffix, {});
  copier.Complete();
  Finish(root, parent, original.activeSelf());
  return root;
}

}  // namespace

// Builds only the first root of the tree and names it after the template, not after the root node.
// A template without roots counts as a missing original.
Ref<SceneObject> Instantiate(const Ref<ObjectTemplate>& original, const Ref<Transform>& parent) {
  if (!original) ThrowMissingOriginal();
  const TemplateTree& tree = original->Tree();
  if (tree.Roots().empty()) ThrowMissingOriginal();
  const std::string name = original->GetName() + kCloneSuffix;
  TemplateBuilder builder(tree);
  Ref<SceneObject> root = builder.Build(tree.Roots().front(), &name, {});
  builder.Complete();
  Finish(root, parent, tree.Nodes()[static_cast<size_t>(tree.Roots().front())].active);
  return root;
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent) {
  if (!original) ThrowMissingOriginal();
  LiveCopier copier;
  return CopyLive(*original, parent, copier);
}

namespace detail {

// The component must be on a scene object, because that whole object is copied with its children.
// The copier's map then gives the counterpart of the component.
Ref<Component> InstantiateComponent(const Ref<Component>& original, const Ref<Transform>& parent) {
  if (!original || !original->sceneObject()) ThrowMissingOriginal();
  LiveCopier copier;
  CopyLive(*original->sceneObject(), parent, copier);
  return Ref<Component>(std::dynamic_pointer_cast<Component>(copier.CopyOf(original.Raw())));
}

}  // namespace detail

std::vector<Ref<SceneObject>> InstantiateRoots(const TemplateTree& tree) {
  TemplateBuilder builder(tree);
  std::vector<Ref<SceneObject>> roots;
  for (int32_t root : tree.Roots()) roots.push_back(builder.Build(root, nullptr, {}));
  // Runs once, after the last root, because an earlier root may refer to a later one.
  builder.Complete();
  for (size_t i = 0; i < roots.size(); ++i) {
    // roots was filled in the order of tree.Roots(), so index i means the same root in both.
    Finish(roots[i], {}, tree.Nodes()[static_cast<size_t>(tree.Roots()[i])].active);
  }
  return roots;
}

}  // namespace engine
