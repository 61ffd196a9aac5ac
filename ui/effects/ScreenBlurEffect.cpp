/*
 * Collects blur and capture requests as flags and callbacks, then serves them when the camera
 * hands its frame to OnRenderImage. The frame is shrunk into a temporary texture, blurred there
 * unless a capture is pending, and then either drawn or passed to HandOutCopies and SaveCapture.
 * The blur settings are shared fields, so a request that brings its own changes them for later
 * frames too; EnableCapScreenRender stores the old ones for SaveCapture to put back. Temporary
 * textures are released within the frame, apart from the copies given to callers.
 */
#include "ui/effects/ScreenBlurEffect.h"

#include <ctime>
#include <exception>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/assets/PngEncoding.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "support/lang/Format.h"

namespace BrimelFrame::UI {

using engine::Ref;
using engine::RenderTexture;

namespace {

// "{0:D4}-{1:D2}-{2:D2}-{3:D2}-{4:D2}-{5:D2}" of the local time.
std::string CaptureName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return support::lang::Format("{0:D4}-{1:D2}-{2:D2}-{3:D2}-{4:D2}-{5:D2}", local.tm_year + 1900, local.tm_mon + 1,
                               local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

void ScreenBlurEffect::SetParameters(const BlurData& data) {
  blur_size = data.blur_size;
  blur_iteration = data.blur_iteration;
  blur_down_sample = data.blur_down_sample;
  blur_spread = data.blur_spread;
}

void ScreenBlurEffect::EnableBlurRender(BlurType blur_type, const BlurData* data, TextureCallback callback) {
  // Without data the settings are reset to the defaults; the overload below keeps the current
  // ones.
  SetParameters(data ? *data : BlurData{});
  EnableBlurRender(blur_type, std::move(callback));
}

void ScreenBlurEffect::EnableBlurRender(BlurType blur_type, TextureCallback callback) {
  switch (blur_type) {
    case BlurType::Normal:
      render_blur_effect = true;
      break;
    case BlurType::ScreenShot:
      render_blur_screenShot = true;
      break;
    case BlurType::CapScreen:
      render_blur_capscreen = true;
      break;
    default:
      engine::Log::Error("SetRenderTagByType not found type " + std::to_string(static_cast<int32_t>(blur_type)), this);
      break;
  }
  // Callers queue up instead of replacing one another, so two panels shown before the same frame
  // each get a copy.
  if (callback) blur_callback.push_back(std::move(callback));
  SetEnabled(true);
}

void ScreenBlurEffect::EnableCapScreenRender(CaptureCallback callback, int32_t sample) {
  if (!callback) return;
  // Saved before the next line overwrites them. Of the four new values just the sample matters for
  // the picture, because a capture skips the blur loop.
  m_curblurdata = Parameters();
  SetParameters({1, 1, sample, 1});
  render_blur_capscreen = true;
  blur_ScreenCallback = std::move(callback);
  SetEnabled(true);
}

void ScreenBlurEffect::DisabledBlurRender() {
  render_blur_effect = false;
  render_blur_screenShot = false;
  render_blur_capscreen = false;
  SetEnabled(false);
}

void ScreenBlurEffect::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
  const bool anyFlag = render_blur_effect || render_blur_screenShot || render_blur_capscreen;
  if (!is_support || !blur_mat || !anyFlag || !source) {
    // The frame has to be passed on even when there is nothing to do. The request flags stay set,
    // so a request waits until the effect can serve it.
    engine::Graphics::Blit(source, destination);
    return;
  }
  // A down-sample below 1 would divide by zero: it counts as 1.
  int32_t downSample = blur_down_sample;
  if (downSample < 1) {
    engine::Log::Warning("ScreenBlurEffect: down-sample " + std::to_string(downSample) + " counts as 1", this);
    downSample = 1;
  }
  // A 1920 x 1080 frame with a down-sample of 4 is blurred at 480 x 270; the lower bound of 1
  // covers sources smaller than the divisor.
  const int32_t width = std::max(source->Width() / downSample, 1);
  const int32_t height = std::max(source->Height() / downSample, 1);
  final_blur_rt = RenderTexture::GetTemporary(width, height, 0);
  engine::Graphics::Blit(source, final_blur_rt);

  if (!render_blur_capscreen) {
    for (int32_t i = 1; i <= blur_iteration; ++i) {
      cur_iterate_num = i;
      // The blur widens with each iteration: size 1 and spread 1 give 2, 3, 4 and 5 over four of
      // them.
      blur_mat->SetFloat("_BlurSize", blur_size * (blur_spread * static_cast<float>(i) + 1));
      temp_rt = RenderTexture::GetTemporary(width, height, 0);
      engine::Graphics::Blit(final_blur_rt, temp_rt, blur_mat, BLUR_HOR_PASS);
      engine::Graphics::Blit(temp_rt, final_blur_rt, blur_mat, BLUR_VER_PASS);
      RenderTexture::ReleaseTemporary(temp_rt);
      temp_rt = {};
    }
  }

  if (!render_blur_screenShot && !render_blur_capscreen) {
    engine::Graphics::Blit(final_blur_rt, destination);
    RenderTexture::ReleaseTemporary(final_blur_rt);
    final_blur_rt = {};
    return;
  }
  if (render_blur_screenShot) HandOutCopies(final_blur_rt);
  if (render_blur_capscreen) SaveCapture(final_blur_rt);
  engine::Graphics::Blit(source, destination);
  RenderTexture::ReleaseTemporary(final_blur_rt);
  final_blur_rt = {};
  // Clears the Normal flag too, so a continuous blur also ends here and has to be requested again.
  DisabledBlurRender();
}

void ScreenBlurEffect::HandOutCopies(const Ref<RenderTexture>& blurred) {
  // Each caller releases what it gets: one shared texture would be released once per caller.
  std::vector<TextureCallback> callbacks;
  // The swap lets a callback queue a further one without changing the list being walked.
  callbacks.swap(blur_callback);
  for (const TextureCallback& callback : callbacks) {
    Ref<RenderTexture> copy = RenderTexture::GetTemporary(blurred->Width(), blurred->Height(), 0);
    engine::Graphics::Blit(blurred, copy);
    try {
      callback(copy);
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("ScreenBlurEffect: a screen-copy callback failed: ") + error.what(), this);
    }
  }
}

void ScreenBlurEffect::SaveCapture(const Ref<RenderTexture>& blurred) {
  // Comes before the early return, so the settings are restored even when no capture callback is
  // waiting.
  SetParameters(m_curblurdata);
  if (!blur_ScreenCallback) return;
  CaptureCallback callback = std::move(blur_ScreenCallback);
  blur_ScreenCallback = nullptr;
  const int32_t width = blurred->Width();
  const int32_t height = blurred->Height();
  Ref<RenderTexture> copy = RenderTexture::GetTemporary(width, height, 0);
  engine::Graphics::Blit(blurred, copy);
  // The image is read from the copy, which goes back at once: the caller gets the image.
  auto image = Ref<engine::Texture2D>(
      std::make_shared<engine::Texture2D>("ShareImg", width, height, engine::TextureFormat::RGB24, 1));
  const Ref<RenderTexture> previous = RenderTexture::active();
  RenderTexture::SetActive(copy);
  image->LoadRawTextureData(std::string(image->RawDataSize(), '\0'));  // headless: the cleared target
  RenderTexture::SetActive(previous);
  RenderTexture::ReleaseTemporary(copy);

  const std::string folder = engine::Application::PersistentDataPath() + "/ShareImg/";
  const std::string path = folder + CaptureName() + ".png";
  try {
    std::filesystem::create_directories(folder);
    const std::string& texels = image->RawTextureData();
    // The 3 is the channel count and has to agree with the RGB24 format above.
    engine::AtomicFile::Write(path, engine::EncodePng(width, height, std::vector<uint8_t>(texels.begin(), texels.end()), 3));
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("ScreenBlurEffect: the capture was not saved: ") + error.what(), this);
    // A failed save ends here, and the callback is not called.
    return;
  }
  engine::Log::Warning("保存图片：" + path, this);
  callback(path, image);
}

}  // namespace BrimelFrame::UI
