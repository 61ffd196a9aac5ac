/*
 * Maps asset kinds to and from the names used in bundle descriptions and the extensions of
 * resource files, by searching two constant tables from the front. The two vocabularies differ: a
 * template is named "template" but has the extension "prefab". Lookups compare exactly, so "TXT"
 * or ".txt" finds nothing.
 */
#include "engine/assets/AssetKind.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// A new kind needs a row here and at least one in kExtensions, or its lookups come back empty.
constexpr std::array<std::pair<AssetKind, std::string_view>, 12> kNames{{
    {AssetKind::Text, "text"},
    {AssetKind::Settings, "settings"},
    {AssetKind::Template, "template"},
    {AssetKind::Scene, "scene"},
    {AssetKind::Sprite, "sprite"},
    {AssetKind::Texture, "texture"},
    {AssetKind::Audio, "audio"},
    {AssetKind::Material, "material"},
    {AssetKind::Shader, "shader"},
    {AssetKind::Mesh, "mesh"},
    {AssetKind::Font, "font"},
    {AssetKind::FontAsset, "fontasset"},
}};

// The first extension of each kind is the one files are written with.
constexpr std::array<std::pair<std::string_view, AssetKind>, 20> kExtensions{{
    {"bytes", AssetKind::Text},    {"txt", AssetKind::Text},      {"json", AssetKind::Text},
    {"xml", AssetKind::Text},      {"csv", AssetKind::Text},      {"html", AssetKind::Text},
    {"htm", AssetKind::Text},      {"yaml", AssetKind::Text},     {"fnt", AssetKind::Text},
    {"asset", AssetKind::Settings}, {"prefab", AssetKind::Template}, {"scene", AssetKind::Scene},
    {"sprite", AssetKind::Sprite}, {"texture", AssetKind::Texture}, {"audio", AssetKind::Audio},
    {"mat", AssetKind::Material},  {"shader", AssetKind::Shader}, {"mesh", AssetKind::Mesh},
    {"font", AssetKind::Font},     {"fontasset", AssetKind::FontAsset},
}};

}  // namespace

// The view points at a string literal, so it stays valid for the whole run. A value outside the
// table gives an empty view.
std::string_view AssetKindName(AssetKind kind) {
  for (const auto& [k, name] : kNames) {
    if (k == kind) return name;
  }
  return {};
}

std::optional<AssetKind> AssetKindFromName(std::string_view name) {
  for (const auto& [kind, n] : kNames) {
    if (n == name) return kind;
  }
  return std::nullopt;
}

std::optional<AssetKind> AssetKindFromExtension(std::string_view extension) {
  for (const auto& [e, kind] : kExtensions) {
    if (e == extension) return kind;
  }
  return std::nullopt;
}

// The first matching row wins, so the round trip can change an extension: "json" gives Text, and
// Text gives "bytes".
std::string_view AssetKindExtension(AssetKind kind) {
  for (const auto& [extension, k] : kExtensions) {
    if (k == kind) return extension;
  }
  return {};
}

}  // namespace engine
