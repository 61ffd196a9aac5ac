/*
 * Walks a record type's field list to read a record from JSON, write it back or copy it, leaving
 * the work on each member to the functions its FieldInfo holds. Read splits fields by kind: values
 * go through the field's own codec, references through the caller's ReferenceReader. Codecs are
 * given no reader, so Read leaves the nested one in a thread-local slot for the length of the
 * call.
 */
#include "engine/assets/RecordType.h"

#include "engine/assets/RecordBuilder.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/scene/Component.h"
#include "support/lang/ScopeGuard.h"

namespace engine {
namespace {

// The reader that the record being read hands to the records nested in its value fields, which
// the field codecs read without one.
thread_local ReferenceReader* nestedReferences = nullptr;

}  // namespace

namespace detail {

ReferenceReader* NestedReferenceReader() { return nestedReferences; }

}  // namespace detail

const FieldInfo* RecordType::FindField(std::string_view name) const {
  for (const auto& field : fields_) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

bool RecordType::Read(const Json& j, void* record, const std::string& path, FieldIssues& issues,
                      ReferenceReader* references) const {
  if (!j.is_object()) {
    detail::AddIssue(issues, path, "an object of " + name_, j);
    return false;
  }
  ReferenceReader* const outer = nestedReferences;
  // A value field can hold another record whose own Read overwrites this slot. The guard puts the
  // outer reader back on return, so the fields after a nested record see the right one again.
  nestedReferences = references ? references->Nested() : nullptr;
  const support::lang::ScopeGuard restore([outer] { nestedReferences = outer; });
  for (const auto& field : fields_) {
    auto it = j.find(field.name);
    // A member missing from j keeps the record's value; a member of j that matches no field is
    // passed over without an issue.
    if (it == j.end()) continue;
    const std::string fieldPath = detail::MemberPath(path, field.name);
    if (field.kind == FieldKind::Value) {
      field.read(*it, record, fieldPath, issues);
    } else if (references) {
      references->Read(field, *it, record, fieldPath, issues);
    } else {
      issues.push_back({fieldPath, "references are not read here"});
    }
  }
  return true;
}

OrderedJson RecordType::Write(const void* record) const {
  OrderedJson out = OrderedJson::object();
  for (const auto& field : fields_) out[field.name] = field.write(record);
  return out;
}

void RecordType::Copy(const void* from, void* to, const ObjectRemap& remap) const {
  // Calling an empty std::function throws, so the identity stands in when no remap is given.
  static const ObjectRemap kSame = [](const std::shared_ptr<Object>& object) { return object; };
  for (const auto& field : fields_) field.copy(from, to, remap ? remap : kSame);
}

namespace detail {

OrderedJson WriteReference(const std::shared_ptr<Object>& target) {
  // Readers look targets up by asset name, so an empty, dead or non-asset target is written as
  // null.
  if (target && target->IsAlive() && dynamic_cast<const Asset*>(target.get())) {
    return OrderedJson{{"asset", target->GetName()}};
  }
  return nullptr;
}

}  // namespace detail

std::shared_ptr<SettingsAsset> RecordType::CreateAsset() const {
  // The cast is unchecked, so kind_ has to rule out other kinds first.
  return kind_ == RecordKind::Settings ? std::static_pointer_cast<SettingsAsset>(Create()) : nullptr;
}

std::shared_ptr<Component> RecordType::CreateComponent() const {
  return kind_ == RecordKind::Component ? std::static_pointer_cast<Component>(Create()) : nullptr;
}

}  // namespace engine
