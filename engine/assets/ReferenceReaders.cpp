/*
 * Turns the JSON of a reference field into resolved targets. ReadReferenceSpecs parses the whole
 * field before anything is looked up, so one malformed entry leaves the field as it was.
 * AssetReferenceReader then resolves each spec and hands the full list to setTargets in one call.
 */
#include "engine/assets/ReferenceReaders.h"

namespace engine {

bool ReadReferenceSpecs(const FieldInfo& field, const Json& value, const std::string& path, FieldIssues& issues,
                        std::vector<ReferenceSpec>& specs) {
  specs.clear();
  std::string problem;
  if (field.kind == FieldKind::Reference) {
    auto spec = ReferenceSpec::Parse(value, problem);
    if (!spec) {
      issues.push_back({path, problem});
      return false;
    }
    specs.push_back(std::move(*spec));
    return true;
  }
  if (!value.is_array()) {
    detail::AddIssue(issues, path, "a list", value);
    return false;
  }
  for (size_t i = 0; i < value.size(); ++i) {
    auto spec = ReferenceSpec::Parse(value[i], problem);
    if (!spec) {
      // For [null, 5] the issue is at index [1], and the spec of entry 0 is still in specs, so a
      // caller must not use the list after false.
      issues.push_back({path + "[" + std::to_string(i) + "]", problem});
      return false;
    }
    specs.push_back(std::move(*spec));
  }
  return true;
}

void AssetReferenceReader::Read(const FieldInfo& field, const Json& value, void* record, const std::string& path,
                                FieldIssues& issues) {
  std::vector<ReferenceSpec> specs;
  if (!ReadReferenceSpecs(field, value, path, issues, specs)) return;
  std::vector<std::shared_ptr<Object>> targets;
  for (const auto& spec : specs) {
    std::shared_ptr<Object> target;
    if (spec.kind == ReferenceSpec::Kind::Object) {
      issues.push_back({path, objectRefusal_});
      return;
    }
    if (spec.kind == ReferenceSpec::Kind::Asset) {
      target = findAsset_ ? findAsset_(spec.asset, field.accepts) : nullptr;
      if (!target) issues.push_back({path, "no asset \"" + spec.asset + "\" of the field's type"});
    }
    // An asset that was not found still takes its place as null, so later list entries keep their
    // index.
    targets.push_back(std::move(target));
  }
  // A single field has exactly one spec, so front() exists here. Its null target becomes an empty
  // list, while nulls in a list field stay.
  if (field.kind == FieldKind::Reference && targets.front() == nullptr) targets.clear();
  field.setTargets(record, targets);
}

}  // namespace engine
