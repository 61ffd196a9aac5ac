#pragma once
// The blur image effect of the UI camera. Normal blurs the camera's output every frame; ScreenShot
// hands one blurred copy of the next frame to each caller waiting for one; CapScreen saves one
// capture of the next frame as a PNG under "<persistent data>/ShareImg/". The one-shot uses draw
// the frame unblurred and switch the effect off again.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Ref.h"
#include "engine/render/CameraMessages.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"
#include "support/lang/Delegate.h"

namespace BrimelFrame::UI {

enum class BlurType : int32_t { Normal = 0, ScreenShot = 1, CapScreen = 2 };

struct BlurData {
  float blur_size = 1;
  int32_t blur_iteration = 4;
  int32_t blur_down_sample = 4;
  float blur_spread = 1;
};

class ScreenBlurEffect : public engine::Behaviour, public engine::ImageEffect {
 public:
  // Each receiver owns the texture it is given and releases it (RenderTexture::ReleaseTemporary).
  using TextureCallback = support::lang::Delegate<void(engine::Ref<engine::RenderTexture>)>;
  // The saved file's path and the image read from the frame.
  using CaptureCallback = support::lang::Delegate<void(std::string, engine::Ref<engine::Texture2D>)>;

  static constexpr int32_t BLUR_HOR_PASS = 0;
  static constexpr int32_t BLUR_VER_PASS = 1;

  bool is_support = true;
  engine::Ref<engine::Material> blur_mat;
  float blur_size = 1;
  int32_t blur_iteration = 4;
  float blur_spread = 1;
  int32_t blur_down_sample = 4;
  int32_t cur_iterate_num = 1;

  // data without a value: the defaults (1, 4, 4, 1).
  void EnableBlurRender(BlurType blur_type, const BlurData* data, TextureCallback callback = nullptr);
  void EnableBlurRender(BlurType blur_type, TextureCallback callback = nullptr);
  void EnableCapScreenRender(CaptureCallback callback, int32_t sample = 1);
  void DisabledBlurRender();

  bool rendersBlur() const { return render_blur_effect; }
  bool takesScreenShot() const { return render_blur_screenShot; }
  bool capturesScreen() const { return render_blur_capscreen; }

  void OnRenderImage(const engine::Ref<engine::RenderTexture>& source,
                     const engine::Ref<engine::RenderTexture>& destination) override;

 private:
  void SetParameters(const BlurData& data);
  BlurData Parameters() const { return {blur_size, blur_iteration, blur_down_sample, blur_spread}; }
  // A copy of the blurred frame of its own for each caller.
  void HandOutCopies(const engine::Ref<engine::RenderTexture>& blurred);
  void SaveCapture(const engine::Ref<engine::RenderTexture>& blurred);

  bool render_blur_effect = false;
  bool render_blur_screenShot = false;
  bool render_blur_capscreen = false;
  engine::Ref<engine::RenderTexture> final_blur_rt;
  engine::Ref<engine::RenderTexture> temp_rt;
  std::vector<TextureCallback> blur_callback;
  CaptureCallback blur_ScreenCallback;
  BlurData m_curblurdata;
};

}  // namespace BrimelFrame::UI
