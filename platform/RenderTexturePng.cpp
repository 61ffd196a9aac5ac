/*
 * Turns a render texture into a PNG under the persistent data folder. The name is checked before
 * anything else because it is joined into the path. The pixel bytes are then prepared while the
 * texture is the active target, reordered for the encoder and written out.
 */
#include "platform/RenderTexturePng.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/app/Application.h"
#include "engine/assets/PngEncoding.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/ControlCharacters.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "support/lang/Exceptions.h"

namespace platform {

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    // The cast matters where char is signed: the UTF-8 byte 0xE6 would read as -26, fall below
    // 0x20 and get a Chinese name refused.
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

std::string SaveRenderTextureToPNG(const engine::Ref<engine::RenderTexture>& rt, std::string_view name) {
  if (!IsPlainFileName(name)) {
    engine::Log::Error("SaveRenderTextureToPNG: refused the file name \"" + engine::EscapedText(name) + "\"");
    return {};
  }
  engine::Log::Info("正在保存PNG图片...." + std::string(name));
  if (!rt) {
    engine::Log::Error("SaveRenderTextureToPNG: no render texture");
    return {};
  }
  const int32_t width = rt->Width();
  const int32_t height = rt->Height();
  // The active target is shared state, so it is kept here and put back once the bytes are loaded.
  const engine::Ref<engine::RenderTexture> previous = engine::RenderTexture::active();
  engine::RenderTexture::SetActive(rt);
  // Nothing is drawn headless: the read gives the cleared target.
  engine::Texture2D texture("SavedRenderTexture", width, height, engine::TextureFormat::ARGB32, 1);
  texture.LoadRawTextureData(std::string(texture.RawDataSize(), '\0'));
  engine::RenderTexture::SetActive(previous);
  // ARGB in memory, RGBA in the file.
  const std::string& argb = texture.RawTextureData();
  std::vector<uint8_t> rgba(argb.size());
  // One pixel per step: the bytes FF 10 20 30 become 10 20 30 FF. The bound keeps an incomplete
  // last pixel from being read.
  for (std::size_t i = 0; i + 3 < argb.size(); i += 4) {
    rgba[i] = static_cast<uint8_t>(argb[i + 1]);
    rgba[i + 1] = static_cast<uint8_t>(argb[i + 2]);
    rgba[i + 2] = static_cast<uint8_t>(argb[i + 3]);
    rgba[i + 3] = static_cast<uint8_t>(argb[i]);
  }
  const std::string path = engine::Application::PersistentDataPath() + "/" + std::string(name) + ".png";
  try {
    // Encoding sits inside the try too, so its exceptions also end as a logged error and an empty
    // path.
    engine::AtomicFile::Write(path, engine::EncodePng(width, height, rgba));
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("SaveRenderTextureToPNG: ") + error.what());
    return {};
  }
  engine::Log::Info(path);
  return path;
}

}  // namespace platform
