/*
 * Turns the bytes of one asset into objects according to its kind. Text is wrapped as it is; the
 * other kinds are parsed as a JSON object and passed to one decoder, here or in the media
 * namespace. Decoders share one DecodedAsset, adding objects on success or setting the error text,
 * with warnings collected beside either. References to other assets are resolved during decoding
 * through the context's findAsset.
 */
#include "engine/assets/AssetDecoder.h"

#include "engine/assets/AssetMediaDecoders.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/ReferenceReaders.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {
namespace {

void DecodeSettings(const Json& j, const AssetFileContext& context, DecodedAsset& out) {
  auto type = j.find("type");
  if (type == j.end() || !type->is_string()) {
    out.error = "a settings asset names its type in \"type\"";
    return;
  }
  const std::string& typeName = type->get_ref<const std::string&>();
  const RecordType* record = TypeRegistry::Instance().Find(typeName);
  // An unregistered name and a record that creates no asset both end in the same error below, so
  // record is not null from there on.
  std::shared_ptr<SettingsAsset> asset = record ? record->CreateAsset() : nullptr;
  if (!asset) {
    out.error = "unknown settings type " + typeName;
    return;
  }
  auto value = j.find("value");
  AssetReferenceReader references(context.findAsset);
  // Without a "value" member the asset keeps the state CreateAsset gave it. Otherwise the fields
  // are read straight into the new asset, which is dropped if the read fails.
  if (value != j.end() && !record->Read(*value, record->RecordOf(*asset), "value", out.warnings, &references)) {
    out.error = "the settings value is not an object";
    return;
  }
  asset->SetName(context.objectName);
  out.objects.push_back(std::move(asset));
}

// Returns null when the parse fails, with the reason already in out.error, so callers need only
// skip adding their object.
std::shared_ptr<const TemplateTree> ParseTree(const std::vector<const Json*>& roots, const AssetFileContext& context,
                                              DecodedAsset& out) {
  auto tree = TemplateTree::Parse(roots, context.findAsset, out.error, out.warnings);
  return tree ? std::make_shared<const TemplateTree>(std::move(*tree)) : nullptr;
}

void DecodeTemplate(const Json& j, const AssetFileContext& context, DecodedAsset& out) {
  if (auto tree = ParseTree({&j}, context, out)) {
    out.objects.push_back(std::make_shared<ObjectTemplate>(context.objectName, std::move(tree)));
  }
}

void DecodeScene(const Json& j, const AssetFileContext& context, DecodedAsset& out) {
  std::string sceneName = context.objectName;
  // A scene has two names: the asset's own and the one in the file. If the latter cannot be read,
  // the asset's name serves for both, whatever the failed read left behind.
  if (!ReadMember(j, "name", sceneName, out.warnings)) sceneName = context.objectName;
  std::vector<const Json*> roots;
  if (auto objects = j.find("objects"); objects != j.end()) {
    if (!objects->is_array()) {
      out.error = "objects must be a list";
      return;
    }
    // The roots point into j, which Decode keeps until the decoder returns. A file without
    // "objects" goes on with no roots.
    for (const auto& object : *objects) roots.push_back(&object);
  }
  if (auto tree = ParseTree(roots, context, out)) {
    out.objects.push_back(std::make_shared<SceneAsset>(context.objectName, std::move(sceneName), std::move(tree)));
  }
}

}  // namespace

DecodedAsset AssetDecoder::Decode(AssetKind kind, std::string bytes, const AssetFileContext& context) {
  DecodedAsset out;
  // Handled before parsing, so text that happens to be JSON stays raw and empty bytes still give
  // an asset.
  if (kind == AssetKind::Text) {
    out.objects.push_back(std::make_shared<TextAsset>(context.objectName, std::move(bytes)));
    return out;
  }
  // The last argument turns parse exceptions off; malformed input comes back as a discarded value
  // and is refused below, as is a valid array or number.
  Json j = Json::parse(bytes, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    out.error = "the file is not a JSON object";
    return out;
  }
  switch (kind) {
    case AssetKind::Text: break;
    case AssetKind::Settings: DecodeSettings(j, context, out); break;
    case AssetKind::Template: DecodeTemplate(j, context, out); break;
    case AssetKind::Scene: DecodeScene(j, context, out); break;
    case AssetKind::Texture: media::DecodeTexture(j, context, out); break;
    case AssetKind::Sprite: media::DecodeSprite(j, context, out); break;
    case AssetKind::Audio: media::DecodeAudio(j, context, out); break;
    case AssetKind::Material: media::DecodeMaterial(j, context, out); break;
    case AssetKind::Shader: media::DecodeShader(j, context, out); break;
    case AssetKind::Mesh: media::DecodeMesh(j, context, out); break;
    case AssetKind::Font: media::DecodeFont(j, context, out); break;
    case AssetKind::FontAsset: media::DecodeFontAsset(j, context, out); break;
  }
  // Keeps the rule that a result with an error carries no objects. AssetBundle judges failure by
  // the empty list alone.
  if (!out.error.empty()) out.objects.clear();
  return out;
}

}  // namespace engine
