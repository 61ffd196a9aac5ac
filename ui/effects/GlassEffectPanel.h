#pragma once
// A frosted-glass background: each time it is shown it asks the UI camera's blur for one blurred
// copy of the screen and fades it in.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RawImage.h"
#include "support/lang/Delegate.h"

namespace BrimelFrame::UI {

class GlassEffectPanel : public engine::Behaviour {
 public:
  using CaptureOver = support::lang::Delegate<void()>;

  std::string m_colorStr = "#7E7E7E";
  float m_AmDuring = 0.28f;

  // Found on the object on first use.
  engine::Ref<engine::RawImage> mRawImg();
  // Called once, when the next copy has arrived.
  void AddOnCapTextureOver(CaptureOver callback) { *m_onCapTexureCallBack = std::move(callback); }
  const engine::Ref<engine::RenderTexture>& shownTexture() const { return blur_bg_rt; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnCopy(const engine::Ref<engine::RenderTexture>& texture);
  void ReleaseTexture();

  engine::Ref<engine::RawImage> m_rawImg;
  engine::Ref<engine::RenderTexture> blur_bg_rt;
  engine::Color m_startcol;
  engine::Color m_endCol;
  // Shared with the copy's handler, which calls it even when the panel is gone by then.
  std::shared_ptr<CaptureOver> m_onCapTexureCallBack = std::make_shared<CaptureOver>();
};

}  // namespace BrimelFrame::UI
