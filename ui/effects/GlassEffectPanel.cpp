/*
 * Fades a blurred screen copy in behind the UI: OnEnable makes the image transparent and queues a
 * request with the blur effect, whose handler later passes the texture to OnCopy. The panel owns
 * that texture from then on and must give it back on hiding, on destruction or before taking
 * another. If the panel is gone when the copy arrives, the handler releases the texture itself and
 * still runs the waiting callback.
 */
#include "ui/effects/GlassEffectPanel.h"

#include "engine/core/Log.h"
#include "engine/math/ColorUtility.h"
#include "runtime/tween/RefTarget.h"
#include "runtime/tween/UiTweens.h"
#include "ui/effects/BlurEffectManager.h"

namespace BrimelFrame::UI {

using engine::Ref;
using engine::RenderTexture;

Ref<engine::RawImage> GlassEffectPanel::mRawImg() {
  if (!m_rawImg) m_rawImg = GetComponent<engine::RawImage>();
  return m_rawImg;
}

void GlassEffectPanel::OnEnable() {
  engine::Color parsed;
  // Text that does not parse leaves the previous end colour in place.
  if (engine::ColorUtility::TryParseHtmlString(m_colorStr, parsed)) m_endCol = parsed;
  m_startcol = m_endCol;
  m_startcol.a = 0;
  if (const Ref<engine::RawImage> image = mRawImg()) {
    // A fade left from an earlier showing would otherwise go on overwriting the colour set here.
    runtime::tween::Kill(image);
    image->SetColor(m_startcol);
  }
  const Ref<BlurEffectManager> manager = BlurEffectManager::Instance();
  if (!manager || !manager->ui_blur_effect) {
    engine::Log::Error("GlassEffectPanel: no blur effect to ask for a copy", this);
    return;
  }
  // The handler may come after the panel is gone: it holds the panel by engine handle.
  const Ref<GlassEffectPanel> self(this);
  manager->ui_blur_effect->EnableBlurRender(
      BlurType::ScreenShot, [self, pending = m_onCapTexureCallBack](Ref<RenderTexture> texture) {
        if (self) {
          self->OnCopy(texture);
        } else {
          RenderTexture::ReleaseTemporary(texture);
        }
        // Emptied before the call, so a callback that registers a successor through
        // AddOnCapTextureOver does not have it erased.
        CaptureOver callback = std::move(*pending);
        *pending = nullptr;
        if (callback) callback();
      });
}

void GlassEffectPanel::OnCopy(const Ref<RenderTexture>& texture) {
  // A second copy (shown again before the first arrived) replaces the first without leaking it.
  ReleaseTexture();
  blur_bg_rt = texture;
  if (const Ref<engine::RawImage> image = mRawImg()) {
    image->SetTexture(texture);
    if (m_AmDuring <= 0) {
      image->SetColor(m_endCol);
    } else {
      runtime::tween::Color(image, m_endCol, m_AmDuring);
    }
  }
}

void GlassEffectPanel::ReleaseTexture() {
  if (!blur_bg_rt) return;
  RenderTexture::ReleaseTemporary(blur_bg_rt);
  blur_bg_rt = {};
}

void GlassEffectPanel::OnDisable() { ReleaseTexture(); }

void GlassEffectPanel::OnDestroy() { ReleaseTexture(); }

}  // namespace BrimelFrame::UI
