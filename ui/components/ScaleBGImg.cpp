/*
 * Sizes a background once, in two steps: Awake looks up the canvas rect, and Start compares the
 * screen's shape with 16:9 and applies one uniform scale from the canvas size.
 */
#include "ui/components/ScaleBGImg.h"

#include "engine/app/Screen.h"
#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"

namespace {

constexpr float kWideRatio = 1.7777778f;
constexpr float kReferenceHeight = 1920;
constexpr float kReferenceWidth = 1080;

}  // namespace

void ScaleBGImg::Awake() {
  rectTransform = transform().Cast<engine::RectTransform>();
  if (auto canvas = engine::SceneObject::Find("Canvas")) canvasRT = canvas->transform().Cast<engine::RectTransform>();
}

void ScaleBGImg::Start() {
  if (!canvasRT) {
    MyDebuger::LogError("ScaleBGImg: no active \"Canvas\" with a UI rect; '" + GetName() + "' keeps its scale");
    return;
  }
  const float ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
  const engine::Rect canvas = canvasRT->rect();
  // The axis with the larger need decides. A canvas of 1080 x 2400 on a screen of that shape gives
  // 2400 / 1920 = 1.25; taking the width would give 1 and leave bands above and below.
  const float scale = ratio > kWideRatio ? canvas.height / kReferenceHeight : canvas.width / kReferenceWidth;
  transform()->SetLocalScale(engine::Vector3(scale, scale, 1));
}
