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
// which have no objects of their own, may point at.
class AssetReferenceReader final : public ReferenceReader {
 public:
  using FindAsset =
      std::function<std::shared_ptr<Object>(std::string_view name, const std::function<bool(const Object&)>& accepts)>;

  explicit AssetReferenceReader(FindAsset findAsset) : findAsset_(std::move(findAsset)) {}

  void Read(const FieldInfo& field, const Json& value, void* record, const std::string& path,
            FieldIssues& issues) override;

 private:
  FindAsset findAsset_;
};

}  // namespace engine
