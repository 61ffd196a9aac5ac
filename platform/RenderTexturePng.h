#pragma once
// Saves what a render texture holds as "<persistent data>/<name>.png".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"

namespace platform {

// True for a name that stays inside its folder: not empty, no "/" or "\", no "..", no control
// character.
bool IsPlainFileName(std::string_view name);

// Logs "正在保存PNG图片...." + name, reads the texture into a new 32-bit ARGB texture without mipmaps,
// writes the PNG atomically, logs the path and returns it. The headless engine draws nothing, so the
// read gives the cleared target (transparent black). A name that is not plain, a missing texture or a
// failed write is logged as an error and gives the empty text.
std::string SaveRenderTextureToPNG(const engine::Ref<engine::RenderTexture>& rt, std::string_view name);

}  // namespace platform
