#pragma once
// Helpers for ReferenceReader implementations: the specs of a single or list field, read whole.

#include <string>
#include <vector>

#include "engine/assets/FieldInfo.h"
#include "engine/assets/ReferenceSpec.h"

namespace engine {

// The field's specs (one for a single reference); false, with an issue, when any does not parse
// or a list field is not given a list.
bool ReadReferenceSpecs(const FieldInfo& field, const Json& value, const std::string& path, FieldIssues& issues,
                        std::vector<ReferenceSpec>& specs);

// Resolves {"asset": name} through findAsset and refuses {"object": id}: what settings assets,
// which have no objects of their own, and nested records may point at.
class AssetReferenceReader final : public ReferenceReader {
 public:
  using FindAsset =
      std::function<std::shared_ptr<Object>(std::string_view name, const std::function<bool(const Object&)>& accepts)>;

  explicit AssetReferenceReader(FindAsset findAsset, std::string objectRefusal = "a settings asset has no objects to point at")
      : findAsset_(std::move(findAsset)), objectRefusal_(std::move(objectRefusal)) {}

  void Read(const FieldInfo& field, const Json& value, void* record, const std::string& path,
            FieldIssues& issues) override;
  ReferenceReader* Nested() override { return this; }

 private:
  FindAsset findAsset_;
  std::string objectRefusal_;
};

}  // namespace engine
