/*
 * Builds textures, sprites, audio clips, materials, shaders, meshes and fonts from parsed JSON.
 * The decoders start from default values, let ReadMember overwrite those the file provides, check
 * what could break the object and only then add it to the result. Textures and sprites share
 * ReadSpriteCut, which reads and checks the cut, and MakeSprite, which builds from it. Textures
 * also fetch a companion file, and sprites another asset, through the context.
 */
#include "engine/assets/AssetMediaDecoders.h"

#include <cmath>
#include <map>

#include "engine/assets/AudioClip.h"
#include "engine/assets/EntryNames.h"
#include "engine/assets/Font.h"
#include "engine/assets/FontAsset.h"
#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/Shader.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"

namespace engine::media {
namespace {

// The part of a texture a sprite shows and how it is placed. The defaults alone are a valid cut:
// the whole texture with its pivot in the middle.
struct SpriteCut {
  std::optional<Rect> rect;  // the whole texture when absent
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
};

// Reads rect, pivot and pixelsPerUnit; an error text when they do not fit the texture.
std::string ReadSpriteCut(const Json& j, const Texture2D& texture, const std::string& path, SpriteCut& cut,
                          FieldIssues& warnings) {
  Rect rect{0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
  // A missing or unreadable rect leaves cut.rect empty, which stands for the whole texture.
  if (j.contains("rect") && ReadMember(j, "rect", rect, warnings, path)) cut.rect = rect;
  ReadMember(j, "pivot", cut.pivot, warnings, path);
  ReadMember(j, "pixelsPerUnit", cut.pixelsPerUnit, warnings, path);
  // The negated comparison refuses NaN as well as zero and negatives; isfinite refuses infinity.
  if (!(cut.pixelsPerUnit > 0) || !std::isfinite(cut.pixelsPerUnit)) return "pixelsPerUnit must be above 0";
  const Rect r = cut.rect.value_or(rect);
  // The whole test is negated so that a NaN in the rect fails it. Touching the edge is allowed: in
  // a texture 64 wide, x 48 with width 16 ends at 64 and fits, while width 17 ends at 65 and is
  // refused.
  if (!(r.x >= 0 && r.y >= 0 && r.width >= 0 && r.height >= 0 && r.x + r.width <= texture.Width() &&
        r.y + r.height <= texture.Height())) {
    return "the sprite rect lies outside its texture";
  }
  return {};
}

std::shared_ptr<Sprite> MakeSprite(const std::string& name, const Ref<Texture2D>& texture,
                                   const SpriteCut& cut) {
  const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  return std::make_shared<Sprite>(name, texture, cut.rect.value_or(whole), cut.pivot, cut.pixelsPerUnit);
}

}  // namespace

void DecodeTexture(const Json& j, const AssetFileContext& context, DecodedAsset& out) {
  int32_t width = 0, height = 0, mipmapCount = 1;
  TextureFormat format = TextureFormat::RGBA32;
  bool linear = false;
  ReadMember(j, "width", width, out.warnings);
  ReadMember(j, "height", height, out.warnings);
  ReadMember(j, "format", format, out.warnings);
  ReadMember(j, "mipmapCount", mipmapCount, out.warnings);
  ReadMember(j, "linear", linear, out.warnings);
  // Checked before the texture is created, so a file cannot ask for storage of arbitrary size.
  // Zero is accepted, and so is 16384 itself; 16385 is not.
  if (width < 0 || height < 0 || width > AssetDecoder::kMaxTextureSize || height > AssetDecoder::kMaxTextureSize) {
    out.error = "the texture size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range";
    return;
  }
  // The format comes from the file and may match no known one; a texel size of 0 marks that case.
  if (BytesPerTexel(format) == 0) {
    out.error = "unknown texture format " + std::to_string(static_cast<int32_t>(format));
    return;
  }
  auto texture = std::make_shared<Texture2D>(context.objectName, width, height, format, mipmapCount, linear);
  std::string dataFile;
  if (ReadMember(j, "data", dataFile, out.warnings) && !dataFile.empty()) {
    std::optional<std::string> texels;
    // The name comes from the file, so it is checked before it reaches the reader. A refused name,
    // a context without a reader and an absent file all end in the same error below.
    if (IsSafeEntryName(dataFile) && context.readFile) texels = context.readFile(dataFile);
    if (!texels) {
      out.error = "the texel file " + dataFile + " is missing";
      return;
    }
    // A file that is too short fails the whole asset. The texture was only held locally, so
    // nothing half filled gets out.
    if (!texture->LoadRawTextureData(*texels)) {
      out.error = "the texel file holds " + std::to_string(texels->size()) + " bytes, fewer than the " +
                  std::to_string(texture->RawDataSize()) + " the texture needs";
      return;
    }
  }
  // Used with its defaults when the file has no "sprite" member, so a decoded texture comes with a
  // sprite either way.
  SpriteCut cut;
  auto sprite = j.find("sprite");
  if (sprite != j.end()) {
    if (!sprite->is_object()) {
      // A "sprite" of the wrong type is only a warning and the default cut applies, whereas a cut
      // that is an object but does not fit fails the texture as well.
      detail::AddIssue(out.warnings, "sprite", "an object", *sprite);
    } else {
      out.error = ReadSpriteCut(*sprite, *texture, "sprite", cut, out.warnings);
      if (!out.error.empty()) return;
    }
  }
  // The order matters: a load without a type takes the first object and must get the texture,
  // while a load for Sprite passes over it to the second.
  out.objects.push_back(texture);
  out.objects.push_back(MakeSprite(context.objectName, Ref<Texture2D>(texture), cut));
}

void DecodeSprite(const Json& j, const AssetFileContext& context, DecodedAsset& out) {
  std::string textureName;
  ReadMember(j, "texture", textureName, out.warnings);
  Ref<Texture2D> texture;
  if (!textureName.empty() && context.findAsset) {
    // The filter is needed because a texture asset also holds a sprite. In a bundle this call
    // decodes the texture if necessary, and sprites naming the same one share it.
    auto found = context.findAsset(textureName, [](const Object& object) { return dynamic_cast<const Texture2D*>(&object) != nullptr; });
    texture = Ref<Texture2D>(std::dynamic_pointer_cast<Texture2D>(found));
  }
  // Covers an empty name, a context without a finder, an unknown asset and one that holds no
  // texture.
  if (!texture) {
    out.error = "the sprite's texture \"" + textureName + "\" is missing";
    return;
  }
  SpriteCut cut;
  // Here the cut's members lie at the top level of the file, hence the empty path; in a texture
  // file they lie under "sprite".
  out.error = ReadSpriteCut(j, *texture, {}, cut, out.warnings);
  if (out.error.empty()) out.objects.push_back(MakeSprite(context.objectName, texture, cut));
}

void DecodeAudio(const Json& j, const AssetFileContext& context, DecodedAsset& out) {
  float length = 0;
  int32_t frequency = 44100, channels = 2;
  ReadMember(j, "length", length, out.warnings);
  ReadMember(j, "frequency", frequency, out.warnings);
  ReadMember(j, "channels", channels, out.warnings);
  // A length of 0 is valid and is also the default. The negated comparison catches NaN along with
  // negative lengths.
  if (!(length >= 0) || !std::isfinite(length) || frequency <= 0 || channels <= 0) {
    out.error = "the clip's length, frequency or channel count is out of range";
    return;
  }
  out.objects.push_back(std::make_shared<AudioClip>(context.objectName, length, frequency, channels));
}

// Sets no error: members that cannot be read only add warnings. The shader is passed on by name
// without a lookup, so a name that matches no shader goes unnoticed here.
void DecodeMaterial(const Json& j, const AssetFileContext& context, DecodedAsset& out) {
  std::string shader;
  ReadMember(j, "shader", shader, out.warnings);
  auto material = std::make_shared<Material>(context.objectName, shader);
  // Starts from the material's own queue, so a file without "renderQueue" writes the same value
  // back.
  int32_t queue = material->RenderQueue();
  ReadMember(j, "renderQueue", queue, out.warnings);
  material->SetRenderQueue(queue);
  // This and the next three reads fill the material's own containers in place.
  ReadMember(j, "floats", material->Floats(), out.warnings);
  ReadMember(j, "colors", material->Colors(), out.warnings);
  ReadMember(j, "vectors", material->Vectors(), out.warnings);
  ReadMember(j, "keywords", material->Keywords(), out.warnings);
  out.objects.push_back(std::move(material));
}

// The shader takes the name in its file, falling back to the asset's name. Like materials, it sets
// no error.
void DecodeShader(const Json& j, const AssetFileContext& context, DecodedAsset& out) {
  std::string name = context.objectName;
  bool supported = true;
  int32_t queue = Shader::kGeometryQueue;
  ReadMember(j, "name", name, out.warnings);
  ReadMember(j, "supported", supported, out.warnings);
  ReadMember(j, "renderQueue", queue, out.warnings);
  out.objects.push_back(std::make_shared<Shader>(name, supported, queue));
}

void DecodeMesh(const Json& j, const AssetFileContext& context, DecodedAsset& out) {
  auto mesh = std::make_shared<Mesh>(context.objectName);
  ReadMember(j, "vertices", mesh->vertices, out.warnings);
  ReadMember(j, "normals", mesh->normals, out.warnings);
  ReadMember(j, "uv", mesh->uv, out.warnings);
  ReadMember(j, "triangles", mesh->triangles, out.warnings);
  const size_t count = mesh->vertices.size();
  // Normals and uv are optional, but if present they need one element per vertex: with 4 vertices,
  // 4 normals and no uv pass, while 3 uv fail.
  if ((!mesh->normals.empty() && mesh->normals.size() != count) || (!mesh->uv.empty() && mesh->uv.size() != count)) {
    out.error = "normals and uv must match the vertex count";
    return;
  }
  // Three indices make one triangle, so 6 are two triangles and 7 are refused. An empty list
  // passes.
  if (mesh->triangles.size() % 3 != 0) {
    out.error = "the triangle list is not made of index triples";
    return;
  }
  for (int32_t index : mesh->triangles) {
    // The sign is tested before the cast, which would make a negative index huge. With 4 vertices
    // the indices 0 to 3 are valid; with none, any index fails.
    if (index < 0 || static_cast<size_t>(index) >= count) {
      out.error = "the triangle index " + std::to_string(index) + " is out of range";
      return;
    }
  }
  out.objects.push_back(std::move(mesh));
}

void DecodeFont(const Json& j, const AssetFileContext& context, DecodedAsset& out) {
  int32_t fontSize = 16, lineHeight = 0;
  ReadMember(j, "fontSize", fontSize, out.warnings);
  ReadMember(j, "lineHeight", lineHeight, out.warnings);
  // A line height of 0, the default, is accepted; a font size of 0 is not.
  if (fontSize <= 0 || lineHeight < 0) {
    out.error = "the font size is out of range";
    return;
  }
  out.objects.push_back(std::make_shared<Font>(context.objectName, fontSize, lineHeight));
}

// The point size must be above 0, while a line height of 0 passes. The upper limit on both also
// shuts out infinity. The source font is kept as a name and not looked up.
void DecodeFontAsset(const Json& j, const AssetFileContext& context, DecodedAsset& out) {
  float pointSize = 36, lineHeight = 0;
  std::string sourceFont;
  ReadMember(j, "pointSize", pointSize, out.warnings);
  ReadMember(j, "lineHeight", lineHeight, out.warnings);
  ReadMember(j, "sourceFont", sourceFont, out.warnings);
  // Negated tests so that NaN is refused too.
  if (!(pointSize > 0 && pointSize < 1e6f) || !(lineHeight >= 0 && lineHeight < 1e6f)) {
    out.error = "the font asset's point size is out of range";
    return;
  }
  out.objects.push_back(std::make_shared<FontAsset>(context.objectName, pointSize, lineHeight, std::move(sourceFont)));
}

}  // namespace engine::media
