#pragma once
// The description a bundle archive carries as "bundle.json":
//   {"name": "ui", "dependencies": ["common"], "assets": [{"name": "Icon", "type": "texture",
//    "file": "assets/Icon.texture"}]}

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetKind.h"

namespace engine {

struct BundleAssetEntry {
  std::string name;
  AssetKind kind = AssetKind::Text;
  std::string file;
};

struct BundleDescription {
  static constexpr const char* kFileName = "bundle.json";

  std::string name;
  std::vector<std::string> dependencies;
  std::vector<BundleAssetEntry> assets;

  // nullopt with error naming the member when the text is not a good description: a name is
  // missing, an asset name repeats, a type is unknown or a file name is unsafe.
  static std::optional<BundleDescription> Parse(std::string_view text, std::string& error);
  // Indented JSON in the member order above.
  std::string ToJson() const;
};

}  // namespace engine
