/*
 * Two components fit their rect to the safe area through the same helpers: OwnRect picks the rect,
 * then AnchorToSafeArea sets its anchors. AreaRaw stops there, in Awake; SafeArea does it in Start
 * and may then lower the top edge as well.
 */
#include "ui/components/SafeArea.h"

#include "engine/app/Screen.h"
#include "framework/MyDebuger.h"
#include "ui/components/SafeAreaAnchors.h"

namespace {

constexpr float kTallScreenTopDrop = -63;

// The rect set in the template, else the object's own.
engine::Ref<engine::RectTransform> OwnRect(const engine::Ref<engine::RectTransform>& given,
                                           const engine::Behaviour& component) {
  // A rect that is already set wins, so a repeated call keeps the one found earlier.
  if (given) return given;
  auto own = component.transform().Cast<engine::RectTransform>();
  if (!own) MyDebuger::LogError("'" + component.GetName() + "' has no UI rect to fit to the safe area");
  return own;
}

}  // namespace

void SafeArea::Start() { NormalSafeArea(); }

void SafeArea::NormalSafeArea() {
  rectTransform = OwnRect(rectTransform, *this);
  if (!rectTransform) return;
  AnchorToSafeArea(rectTransform);
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  const engine::Rect area = engine::Screen::safeArea();
  const bool noCutOut = area.width == width && area.height == height;
  if (noCutOut && height / width >= 2) {
    // The offset is negative, which moves the top edge down: 63 units at 1080 x 2160 (ratio 2),
    // about 77 at 1080 x 2400.
    rectTransform->SetOffsetMax(engine::Vector2(0, (height / width - 1) * kTallScreenTopDrop));
  }
}

void AreaRaw::Awake() {
  rectTransform = OwnRect(rectTransform, *this);
  if (rectTransform) AnchorToSafeArea(rectTransform);
}
