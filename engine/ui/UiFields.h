/*
 * Binds the names of stored component fields to data members, one static function per component
 * type, each filling the RecordBuilder it is handed. Image, RawImage and Text first pass their
 * builder to Graphic, so the inherited fields land in the same record ahead of their own. The
 * functions hold no state and do nothing until a type registration uses them.
 */
#pragma once
// The stored fields of the UI toolkit's components, for the type registry. The describers are
// templates on the registered type, so that components derived from a toolkit type (a text with
// letter spacing, a list on the scroll rect) register the toolkit's fields with their own.

#include "engine/assets/RecordBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

// The functions carry the names of the component classes, and inside this struct those names hide
// the classes; that is why the types and member pointers are written with engine::. A bound member
// that is not public needs its class to grant this struct access.
struct UiFields {
  // T is the type being registered, while the pointers name members of the toolkit class, so T
  // must be that class or derive from it. The same holds for the other templates here.
  template <class T>
  static void Graphic(RecordBuilder<T>& r) {
    r.Field("color", &engine::Graphic::color_).Field("material", &engine::Graphic::material_);
    r.Field("raycastTarget", &engine::Graphic::raycastTarget_);
  }
  // Not a template, so it serves engine::Canvas alone; a derived canvas could not pass its own
  // builder.
  static void Canvas(RecordBuilder<engine::Canvas>& r) {
    r.Field("renderMode", &engine::Canvas::renderMode).Field("worldCamera", &engine::Canvas::worldCamera);
    r.Field("planeDistance", &engine::Canvas::planeDistance).Field("sortingOrder", &engine::Canvas::sortingOrder);
    r.Field("overrideSorting", &engine::Canvas::overrideSorting);
    r.Field("referencePixelsPerUnit", &engine::Canvas::referencePixelsPerUnit);
    r.Field("additionalShaderChannels", &engine::Canvas::additionalShaderChannels);
    // The registered name is a separate string without the member's underscore, so renaming the
    // member leaves the name as it was.
    r.Field("scaleFactor", &engine::Canvas::scaleFactor_);
  }
  template <class T>
  static void Image(RecordBuilder<T>& r) {
    // T is deduced from r, so Graphic adds color, material and raycastTarget to the record of T
    // and not to one of its own.
    Graphic(r);
    r.Field("sprite", &engine::Image::sprite_).Field("type", &engine::Image::type_);
    r.Field("fillMethod", &engine::Image::fillMethod_).Field("fillOrigin", &engine::Image::fillOrigin_);
    r.Field("fillClockwise", &engine::Image::fillClockwise_).Field("fillAmount", &engine::Image::fillAmount_);
    r.Field("preserveAspect", &engine::Image::preserveAspect_);
  }
  template <class T>
  static void RawImage(RecordBuilder<T>& r) {
    Graphic(r);
    r.Field("texture", &engine::RawImage::texture_).Field("uvRect", &engine::RawImage::uvRect_);
  }
  // A derived text calls this with its own builder and then adds its extra fields to it.
  template <class T>
  static void Text(RecordBuilder<T>& r) {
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
  // Does not go through Graphic: its record holds just these three fields. Outline is registered
  // through it as well.
  template <class T>
  static void Shadow(RecordBuilder<T>& r) {
    r.Field("effectColor", &engine::Shadow::effectColor_).Field("effectDistance", &engine::Shadow::effectDistance_);
    r.Field("useGraphicAlpha", &engine::Shadow::useGraphicAlpha_);
  }
  // Binds the data members themselves, not setters, so nothing here relates value to minValue and
  // maxValue.
  static void Slider(RecordBuilder<engine::Slider>& r) {
    r.Field("minValue", &engine::Slider::minValue_).Field("maxValue", &engine::Slider::maxValue_);
    r.Field("wholeNumbers", &engine::Slider::wholeNumbers_).Field("value", &engine::Slider::value_);
  }
  static void InputField(RecordBuilder<engine::InputField>& r) {
    r.Field("text", &engine::InputField::text_).Field("characterLimit", &engine::InputField::characterLimit_);
    r.Field("textComponent", &engine::InputField::textComponent_);
  }
  // Both scrollbars are reference fields, like content and viewport, and are recorded apart from
  // the Scrollbar's own value and size.
  template <class T>
  static void ScrollRect(RecordBuilder<T>& r) {
    r.Field("content", &engine::ScrollRect::content).Field("viewport", &engine::ScrollRect::viewport);
    r.Field("horizontal", &engine::ScrollRect::horizontal).Field("vertical", &engine::ScrollRect::vertical);
    r.Field("movementType", &engine::ScrollRect::movementType).Field("elasticity", &engine::ScrollRect::elasticity);
    r.Field("inertia", &engine::ScrollRect::inertia).Field("decelerationRate", &engine::ScrollRect::decelerationRate);
    r.Field("horizontalScrollbar", &engine::ScrollRect::horizontalScrollbar_);
    r.Field("verticalScrollbar", &engine::ScrollRect::verticalScrollbar_);
  }
  static void Scrollbar(RecordBuilder<engine::Scrollbar>& r) {
    r.Field("value", &engine::Scrollbar::value_).Field("size", &engine::Scrollbar::size_);
  }
  // Records which graphic is the target; that graphic's colour and material belong to its own
  // record.
  static void Button(RecordBuilder<engine::Button>& r) {
    r.Field("interactable", &engine::Button::interactable_).Field("targetGraphic", &engine::Button::targetGraphic_);
  }
};

}  // namespace engine
