#pragma once
// The kinds of asset file a bundle or the built-in resources hold. A bundle description names the
// kind of each asset; a built-in resource file tells it by its extension.

#include <optional>
#include <string_view>

namespace engine {

enum class AssetKind { Text, Settings, Template, Scene, Sprite, Texture, Audio, Material, Shader, Mesh, Font, FontAsset };

// "text", "settings", "template", "scene", "sprite", "texture", "audio", "material", "shader",
// "mesh", "font", "fontasset".
std::string_view AssetKindName(AssetKind kind);
std::optional<AssetKind> AssetKindFromName(std::string_view name);

// Built-in resource files: "bytes", "txt", "json", "xml", "csv", "html", "htm", "yaml", "fnt" are
// text; "asset" settings; "prefab" template; "scene"; "sprite"; "texture"; "audio"; "mat";
// "shader"; "mesh"; "font"; "fontasset". Case-sensitive, without the dot.
std::optional<AssetKind> AssetKindFromExtension(std::string_view extension);
// The extension a file of this kind is written with ("bytes" for text).
std::string_view AssetKindExtension(AssetKind kind);

}  // namespace engine
