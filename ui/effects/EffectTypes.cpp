// The mesh effects, registered so that object templates carry them with their settings.

#include "engine/assets/RecordBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/ui/UiFields.h"
#include "ui/effects/BlurEffectManager.h"
#include "ui/effects/GlassEffectPanel.h"
#include "ui/effects/ModifiedShadow.h"
#include "ui/effects/MultiVertImage.h"
#include "ui/effects/MyTextColorGradient.h"
#include "ui/effects/ScreenBlurEffect.h"
#include "ui/effects/ShrinkText.h"
#include "ui/effects/TextGradientColor.h"
#include "ui/effects/UIOutline.h"
#include "ui/effects/UIT_TextExtend.h"

// BoxOutline and CircleOutline name this struct as a friend, which lets it form pointers to their
// private count fields; a lambda in the unnamed namespace below could not. The friend declarations
// refer to a struct in the global namespace, so moving this one into a namespace would take the
// access away.
struct EffectFields {
  // A template because the two gradient components share no base that holds these settings: T just
  // needs members with the same three names.
  template <class T>
  static void Gradient(engine::RecordBuilder<T>& r) {
    r.Field("gradientColor", &T::gradientColor).Field("isVertical", &T::isVertical);
    r.Field("isMultiplyTextColor", &T::isMultiplyTextColor);
  }
  static void Box(engine::RecordBuilder<BoxOutline>& r) {
    engine::UiFields::Shadow(r);
    r.Field("m_halfSampleCountX", &BoxOutline::m_halfSampleCountX);
    r.Field("m_halfSampleCountY", &BoxOutline::m_halfSampleCountY);
  }
  static void Circle(engine::RecordBuilder<CircleOutline>& r) {
    engine::UiFields::Shadow(r);
    r.Field("m_circleCount", &CircleOutline::m_circleCount).Field("m_firstSample", &CircleOutline::m_firstSample);
    r.Field("m_sampleIncrement", &CircleOutline::m_sampleIncrement).Field("mlimitCount", &CircleOutline::mlimitCount);
    r.Field("m_effectDistance", &CircleOutline::m_effectDistance);
  }
};

namespace {

using BrimelFrame::UIOutline;
using engine::UiFields;

// These objects register their types from their constructors, during static initialization, so no
// start-up function has to list them. The strings are keys separate from the C++ names: correcting
// a spelling such as OutlineWidthMutiple in the string alone would change the key.
const engine::RecordRegistration<UIOutline> outline("BrimelFrame.UIOutline", [](auto& r) {
  r.Field("mOutlineColor", &UIOutline::mOutlineColor)
      .Field("OutlineWidth", &UIOutline::OutlineWidth)
      .Field("OutlineWidthMutiple", &UIOutline::OutlineWidthMutiple)
      .Field("RenderQueneOrder", &UIOutline::RenderQueneOrder)
      .Field("MUseSingleMat", &UIOutline::MUseSingleMat)
      .Field("InMask", &UIOutline::InMask);
});

const engine::RecordRegistration<UIT_TextExtend> textExtend("UIT_TextExtend", [](auto& r) {
  UiFields::Text(r);
  r.Field("m_characterSpacing", &UIT_TextExtend::m_characterSpacing);
});
// No extra field here: the line count ShrinkText keeps is a result of its last mesh build, not a
// setting.
const engine::RecordRegistration<ShrinkText> shrinkText("ShrinkText", UiFields::Text<ShrinkText>);
const engine::RecordRegistration<MultiVertImage> multiVertImage("MultiVertImage", UiFields::Image<MultiVertImage>);
const engine::RecordRegistration<UI::Extension::TextGradientColor> gradient(
    "UI.Extension.TextGradientColor", EffectFields::Gradient<UI::Extension::TextGradientColor>);
const engine::RecordRegistration<MyTextColorGradient> plainGradient("MyTextColorGradient",
                                                                    EffectFields::Gradient<MyTextColorGradient>);
const engine::RecordRegistration<ModifiedShadow> modifiedShadow("ModifiedShadow", UiFields::Shadow<ModifiedShadow>);
const engine::RecordRegistration<Outline8> outline8("Outline8", UiFields::Shadow<Outline8>);
// Box takes one fixed builder type, so it is passed without a template argument, unlike the
// gradient and shadow functions above.
const engine::RecordRegistration<BoxOutline> boxOutline("BoxOutline", EffectFields::Box);
const engine::RecordRegistration<CircleOutline> circleOutline("CircleOutline", EffectFields::Circle);


using BrimelFrame::UI::BlurEffectManager;
using BrimelFrame::UI::GlassEffectPanel;
using BrimelFrame::UI::ScreenBlurEffect;

// cur_iterate_num stays out although it is public, because OnRenderImage overwrites it in its blur
// loop; the pending-request flags are run state as well.
const engine::RecordRegistration<ScreenBlurEffect> screenBlur("BrimelFrame.UI.ScreenBlurEffect", [](auto& r) {
  r.Field("is_support", &ScreenBlurEffect::is_support).Field("blur_mat", &ScreenBlurEffect::blur_mat);
  r.Field("blur_size", &ScreenBlurEffect::blur_size).Field("blur_iteration", &ScreenBlurEffect::blur_iteration);
  r.Field("blur_spread", &ScreenBlurEffect::blur_spread);
  r.Field("blur_down_sample", &ScreenBlurEffect::blur_down_sample);
});
const engine::RecordRegistration<BlurEffectManager> blurManager("BrimelFrame.UI.BlurEffectManager", [](auto& r) {
  r.Field("ui_blur_effect", &BlurEffectManager::ui_blur_effect);
});
// Just the colour text and the fade time are settings; OnEnable derives the start and end colours
// from the text.
const engine::RecordRegistration<GlassEffectPanel> glass("BrimelFrame.UI.GlassEffectPanel", [](auto& r) {
  r.Field("m_colorStr", &GlassEffectPanel::m_colorStr).Field("m_AmDuring", &GlassEffectPanel::m_AmDuring);
});

}  // namespace
