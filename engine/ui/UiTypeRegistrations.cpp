// Registers the UI toolkit's component types and their fields, so that object templates in bundles
// and built-in resources carry them and instantiation copies them.

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/RectTransform.h"

namespace engine {

struct RectTransformFields {
  static void Describe(RecordBuilder<RectTransform>& r) {
    r.Field("anchorMin", &RectTransform::anchorMin_).Field("anchorMax", &RectTransform::anchorMax_);
    r.Field("anchoredPosition", &RectTransform::anchoredPosition_).Field("sizeDelta", &RectTransform::sizeDelta_);
    r.Field("pivot", &RectTransform::pivot_);
  }
};

namespace {

const RecordRegistration<RectTransform> rectTransform("RectTransform", RectTransformFields::Describe);

}  // namespace
}  // namespace engine
