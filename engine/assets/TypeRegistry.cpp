/*
 * Holds record types under two keys, the registered name and the C++ type, and answers lookups by
 * either. Add is the one way in: the name map owns each record type, and the type map points at
 * the same object. The functions in detail reach a nested record through its C++ type alone, and
 * the hook that Add installs clears a component's reference fields.
 */
#include "engine/assets/TypeRegistry.h"

#include "engine/assets/SettingsAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/ReleasedComponentHook.h"

namespace engine {

TypeRegistry& TypeRegistry::Instance() {
  // Built on the first call, so registrations from static objects in other source files work in
  // whatever order those are initialised.
  static TypeRegistry registry;
  return registry;
}

namespace {
// A destroyed component lets go of the objects its registered reference fields hold.
void DropReferences(Component& component) {
  // The lookup uses the component's dynamic type, so a class that is not registered itself is left
  // alone even if its base is.
  const RecordType* type = TypeRegistry::Instance().Find(typeid(component));
  if (!type) return;
  void* record = type->RecordOf(component);
  if (!record) return;
  for (const FieldInfo& field : type->Fields())
    if (field.setTargets) field.setTargets(record, {});
}
}  // namespace

// Both keys are checked before either map changes, so a refused registration leaves the table as
// it was.
const RecordType& TypeRegistry::Add(std::unique_ptr<RecordType> type) {
  if (byName_.count(type->Name())) {
    throw support::lang::DuplicateKeyError("the record type " + type->Name() + " is already registered");
  }
  if (byType_.count(type->Type())) {
    throw support::lang::DuplicateKeyError("the C++ type of " + type->Name() + " is already registered as " +
                                           byType_.at(type->Type())->Name());
  }
  const RecordType* added = type.get();
  if (added->Kind() == RecordKind::Component) SetReleasedComponentHook(&DropReferences);
  byType_.emplace(type->Type(), added);
  // The owning map is filled last because type is empty after this move. The pointer in added
  // stays valid, as the record itself does not move.
  byName_.emplace(type->Name(), std::move(type));
  return *added;
}

const RecordType* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const RecordType* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const RecordType& TypeRegistry::Required(std::type_index type) const {
  const RecordType* found = Find(type);
  if (!found) throw support::lang::ArgumentError(std::string("the type ") + type.name() + " is not registered");
  return *found;
}

Ref<SettingsAsset> TypeRegistry::CreateSettings(std::string_view name) const {
  const RecordType* type = Find(name);
  return type ? Ref<SettingsAsset>(type->CreateAsset()) : Ref<SettingsAsset>();
}

std::string SettingsAsset::TypeName() const {
  // The dynamic type is looked up, so a derived asset gives its own registered name, or an empty
  // string when it has none.
  const RecordType* type = TypeRegistry::Instance().Find(typeid(*this));
  return type ? type->Name() : std::string();
}

namespace detail {

// A type that is not registered becomes an issue at path and false, where Required would throw.
bool ReadRecord(std::type_index type, const Json& j, void* record, const std::string& path, FieldIssues& issues) {
  const RecordType* found = TypeRegistry::Instance().Find(type);
  if (!found) {
    issues.push_back({path, std::string("the record type ") + type.name() + " is not registered"});
    return false;
  }
  return found->Read(j, record, path, issues, NestedReferenceReader());
}

// An unregistered type is written as JSON null, with no error raised.
OrderedJson WriteRecord(std::type_index type, const void* record) {
  const RecordType* found = TypeRegistry::Instance().Find(type);
  return found ? found->Write(record) : OrderedJson(nullptr);
}

std::string RecordTypeName(std::type_index type) {
  const RecordType* found = TypeRegistry::Instance().Find(type);
  return found ? found->Name() : std::string(type.name());
}

}  // namespace detail
}  // namespace engine
