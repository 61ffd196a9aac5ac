// Registers the UI toolkit's component types and their fields, so that object templates in bundles
// and built-in resources carry them and instantiation copies them. Reference fields (sprites,
// fonts, textures, cameras, target graphics) point at assets or at objects of the same template.

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectTransformFields {
  static void Describe(RecordBuilder<RectTransform>& r) {
    r.Field("anchorMin", &RectTransform::anchorMin_).Field("anchorMax", &RectTransform::anchorMax_);
    r.Field("anchoredPosition", &RectTransform::anchoredPosition_).Field("sizeDelta", &RectTransform::sizeDelta_);
    r.Field("pivot", &RectTransform::pivot_);
  }
};

struct UiFields {
  template <class T>
  static void Graphic(RecordBuilder<T>& r) {
    r.Field("color", &engine::Graphic::color_).Field("material", &engine::Graphic::material_);
    r.Field("raycastTarget", &engine::Graphic::raycastTarget_);
  }
  static void Canvas(RecordBuilder<engine::Canvas>& r) {
    r.Field("renderMode", &engine::Canvas::renderMode).Field("worldCamera", &engine::Canvas::worldCamera);
    r.Field("planeDistance", &engine::Canvas::planeDistance).Field("sortingOrder", &engine::Canvas::sortingOrder);
    r.Field("overrideSorting", &engine::Canvas::overrideSorting);
    r.Field("referencePixelsPerUnit", &engine::Canvas::referencePixelsPerUnit);
    r.Field("additionalShaderChannels", &engine::Canvas::additionalShaderChannels);
    r.Field("scaleFactor", &engine::Canvas::scaleFactor_);
  }
  static void Image(RecordBuilder<engine::Image>& r) {
    Graphic(r);
    r.Field("sprite", &engine::Image::sprite_).Field("type", &engine::Image::type_);
    r.Field("fillMethod", &engine::Image::fillMethod_).Field("fillOrigin", &engine::Image::fillOrigin_);
    r.Field("fillClockwise", &engine::Image::fillClockwise_).Field("fillAmount", &engine::Image::fillAmount_);
    r.Field("preserveAspect", &engine::Image::preserveAspect_);
  }
  static void RawImage(RecordBuilder<engine::RawImage>& r) {
    Graphic(r);
    r.Field("texture", &engine::RawImage::texture_).Field("uvRect", &engine::RawImage::uvRect_);
  }
  static void Text(RecordBuilder<engine::Text>& r) {
    Graphic(r);
    r.Field("text", &engine::Text::text_).Field("font", &engine::Text::font_);
    r.Field("fontSize", &engine::Text::fontSize_).Field("fontStyle", &engine::Text::fontStyle_);
    r.Field("lineSpacing", &engine::Text::lineSpacing_).Field("alignment", &engine::Text::alignment_);
    r.Field("supportRichText", &engine::Text::supportRichText_);
    r.Field("resizeTextForBestFit", &engine::Text::resizeTextForBestFit_);
    r.Field("resizeTextMinSize", &engine::Text::resizeTextMinSize_);
    r.Field("resizeTextMaxSize", &engine::Text::resizeTextMaxSize_);
    r.Field("horizontalOverflow", &engine::Text::horizontalOverflow_);
    r.Field("verticalOverflow", &engine::Text::verticalOverflow_);
  }
  static void Button(RecordBuilder<engine::Button>& r) {
    r.Field("interactable", &engine::Button::interactable_).Field("targetGraphic", &engine::Button::targetGraphic_);
  }
};

namespace {

const RecordRegistration<RectTransform> rectTransform("RectTransform", RectTransformFields::Describe);
const RecordRegistration<Canvas> canvas("Canvas", UiFields::Canvas);
const RecordRegistration<CanvasScaler> canvasScaler("CanvasScaler", [](auto& r) {
  r.Field("uiScaleMode", &CanvasScaler::uiScaleMode).Field("scaleFactor", &CanvasScaler::scaleFactor);
  r.Field("referenceResolution", &CanvasScaler::referenceResolution);
  r.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
  r.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  r.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
});
const RecordRegistration<CanvasGroup> canvasGroup("CanvasGroup", [](auto& r) {
  r.Field("alpha", &CanvasGroup::alpha).Field("interactable", &CanvasGroup::interactable);
  r.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts).Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
});
const RecordRegistration<Image> image("Image", UiFields::Image);
const RecordRegistration<RawImage> rawImage("RawImage", UiFields::RawImage);
const RecordRegistration<Text> text("Text", UiFields::Text);
const RecordRegistration<Button> button("Button", UiFields::Button);

}  // namespace
}  // namespace engine
