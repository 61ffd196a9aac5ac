#include "platform/RenderTexturePng.h"

#include <png.h>

#include <exception>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/ControlCharacters.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "support/lang/Exceptions.h"

namespace platform {
namespace {

struct PngWriter {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

[[noreturn]] void RaiseError(png_structp, png_const_charp message) { throw std::runtime_error(message); }
void IgnoreWarning(png_structp, png_const_charp) {}

}  // namespace

std::vector<uint8_t> EncodePng(int32_t width, int32_t height, const std::vector<uint8_t>& rgba) {
  if (width < 1 || height < 1 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    throw support::lang::ArgumentError("EncodePng: the texels do not match the size");
  }
  std::vector<uint8_t> out;
  PngWriter writer;
  // libpng reports errors through the handler; throwing from it (instead of its longjmp) unwinds
  // through C frames that hold no resources of ours, and the writer frees what libpng allocated.
  writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, RaiseError, IgnoreWarning);
  if (writer.png == nullptr) throw std::runtime_error("png_create_write_struct failed");
  writer.info = png_create_info_struct(writer.png);
  if (writer.info == nullptr) throw std::runtime_error("png_create_info_struct failed");
  png_set_write_fn(writer.png, &out, AppendBytes, NoFlush);
  png_set_IHDR(writer.png, writer.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(writer.png, writer.info);
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  for (int32_t row = 0; row < height; ++row) {
    png_write_row(writer.png, rgba.data() + stride * static_cast<std::size_t>(row));
  }
  png_write_end(writer.png, nullptr);
  return out;
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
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
  engine::Texture2D texture("SavedRenderTexture", width, height, engine::TextureFormat::ARGB32, 1);
  texture.LoadRawTextureData(std::string(texture.RawDataSize(), '\0'));
  // ARGB in memory, RGBA in the file.
  const std::string& argb = texture.RawTextureData();
  std::vector<uint8_t> rgba(argb.size());
  for (std::size_t i = 0; i + 3 < argb.size(); i += 4) {
    rgba[i] = static_cast<uint8_t>(argb[i + 1]);
    rgba[i + 1] = static_cast<uint8_t>(argb[i + 2]);
    rgba[i + 2] = static_cast<uint8_t>(argb[i + 3]);
    rgba[i + 3] = static_cast<uint8_t>(argb[i]);
  }
  const std::string path = engine::Application::PersistentDataPath() + "/" + std::string(name) + ".png";
  try {
    engine::AtomicFile::Write(path, EncodePng(width, height, rgba));
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("SaveRenderTextureToPNG: ") + error.what());
    return {};
  }
  engine::Log::Info(path);
  return path;
}

}  // namespace platform
