#include "engine/assets/RecordType.h"

#include "engine/assets/SettingsAsset.h"

namespace engine {

const FieldInfo* RecordType::FindField(std::string_view name) const {
  for (const auto& field : fields_) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

bool RecordType::Read(const Json& j, void* record, const std::string& path, FieldIssues& issues) const {
  if (!j.is_object()) {
    detail::AddIssue(issues, path, "an object of " + name_, j);
    return false;
  }
  for (const auto& field : fields_) {
    auto it = j.find(field.name);
    if (it != j.end()) field.read(*it, record, detail::MemberPath(path, field.name), issues);
  }
  return true;
}

OrderedJson RecordType::Write(const void* record) const {
  OrderedJson out = OrderedJson::object();
  for (const auto& field : fields_) out[field.name] = field.write(record);
  return out;
}

void RecordType::Copy(const void* from, void* to) const {
  for (const auto& field : fields_) field.copy(from, to);
}

std::shared_ptr<SettingsAsset> RecordType::CreateAsset() const { return createAsset_ ? createAsset_() : nullptr; }

void* RecordType::RecordOf(SettingsAsset& asset) const { return recordOf_ ? recordOf_(asset) : nullptr; }

}  // namespace engine
