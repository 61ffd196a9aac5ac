#pragma once
// Turns the bytes of one asset file into its engine objects. Bundles and the built-in resources
// share it, so a file reads alike from both. The bytes are untrusted: a file that cannot be read
// gives no objects and an error text; members of the wrong type keep their defaults and are
// reported as warnings.
//
// File forms (JSON unless said otherwise):
//   text      the raw bytes
//   settings  {"type": "<registered settings type>", "value": {<fields>}}; a reference field holds
//             {"asset": "<asset name>"} or null
//   template  {<node>} (TemplateTree.h)  scene  {"name": "<scene name>", "objects": [<node>...]}
//   texture   {"width", "height", "format", "mipmapCount", "linear", "data": "<file of texels>",
//              "sprite": {"rect", "pivot", "pixelsPerUnit"}}; it also loads as that sprite
//   sprite    {"texture": "<texture asset name>", "rect", "pivot", "pixelsPerUnit"}
//   audio     {"length", "frequency", "channels"}
//   material  {"shader", "renderQueue", "floats", "colors", "vectors", "keywords"}
//   shader    {"name", "supported", "renderQueue"}
//   mesh      {"vertices", "normals", "uv", "triangles"}
//   font      {"fontSize", "lineHeight"}

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/assets/FieldCodec.h"
#include "engine/core/Object.h"

namespace engine {

class Texture2D;

struct AssetFileContext {
  // The name the objects get.
  std::string objectName;
  // The bytes of a companion file of the same container (a texture's texels); nullopt when absent.
  std::function<std::optional<std::string>(std::string_view file)> readFile;
  // An asset of the same container that accepts takes (a sprite's texture, an asset a settings
  // field points at); null when there is none.
  std::function<std::shared_ptr<Object>(std::string_view assetName, const std::function<bool(const Object&)>& accepts)>
      findAsset;
};

struct DecodedAsset {
  // The main object first, then the objects that come with it (a texture's sprite). Empty when the
  // file could not be read.
  std::vector<std::shared_ptr<Object>> objects;
  std::string error;
  FieldIssues warnings;
};

class AssetDecoder {
 public:
  // Largest width or height a texture may declare.
  static constexpr int32_t kMaxTextureSize = 16384;

  static DecodedAsset Decode(AssetKind kind, std::string bytes, const AssetFileContext& context);
};

}  // namespace engine
