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
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"

namespace engine {

// Stands outside the unnamed namespace below, where a friend declaration in namespace engine can
// name it; the members it binds need such access if they are not public.
struct RectTransformFields {
  static void Describe(RecordBuilder<RectTransform>& r) {
    r.Field("anchorMin", &RectTransform::anchorMin_).Field("anchorMax", &RectTransform::anchorMax_);
    r.Field("anchoredPosition", &RectTransform::anchoredPosition_).Field("sizeDelta", &RectTransform::sizeDelta_);
    r.Field("pivot", &RectTransform::pivot_);
  }
};

namespace {

// These constants register their types from their constructors during static initialisation, so
// code running in another file's static initialisers cannot count on them. In a static library, a
// linker may drop an object file that nothing refers to, and its registrations with it.
const RecordRegistration<RectTransform> rectTransform("RectTransform", RectTransformFields::Describe);
const RecordRegistration<Canvas> canvas("Canvas", UiFields::Canvas);
// A lambda has no special access to the class, so it can bind only members that are open to
// everyone; types with restricted members go through a named struct instead.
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
// The first Image is the describer, the one in angle brackets the class. That argument must match
// the registration's type, since it decides which RecordBuilder the function accepts.
const RecordRegistration<Image> image("Image", UiFields::Image<Image>);
const RecordRegistration<RawImage> rawImage("RawImage", UiFields::RawImage<RawImage>);
const RecordRegistration<Text> text("Text", UiFields::Text<Text>);
const RecordRegistration<Button> button("Button", UiFields::Button);
const RecordRegistration<Shadow> shadow("Shadow", UiFields::Shadow<Shadow>);
// Outline gets the same three fields as Shadow, recorded under its own type name.
const RecordRegistration<Outline> outline("Outline", UiFields::Shadow<Outline>);
const RecordRegistration<Slider> slider("Slider", UiFields::Slider);
const RecordRegistration<ScrollRect> scrollRect("ScrollRect", UiFields::ScrollRect<ScrollRect>);
const RecordRegistration<Scrollbar> scrollbar("Scrollbar", UiFields::Scrollbar);
const RecordRegistration<InputField> inputField("InputField", UiFields::InputField);

}  // namespace
}  // namespace engine
