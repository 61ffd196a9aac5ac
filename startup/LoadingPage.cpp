/*
 * Sizes the loading page from the screen height alone: 1920 pixels high gives a width of 1920 /
 * 1.7777778, about 1080.
 */
#include "startup/LoadingPage.h"

#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"

namespace BrimelFrame::Startup {

void LoadingPage::Start() {
  const auto rect = sceneObject()->transform().Cast<engine::RectTransform>();
  if (!rect) return;
  const auto height = static_cast<float>(engine::Screen::height());
  rect->SetSizeDelta({height / kPortraitAspect, height});
}

}  // namespace BrimelFrame::Startup
