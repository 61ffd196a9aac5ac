// The list and page views, registered so that object templates carry them with their settings.

#include "engine/assets/RecordBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/ui/UiFields.h"
#include "ui/lists/PageScrollview.h"
#include "ui/lists/PageScrollviewXunHuanAddChangeScale.h"
#include "ui/lists/PageScrollviewXunHuanAddChangeScaleItem.h"
#include "ui/lists/ScrollView.h"
#include "ui/lists/ScrollViewEx.h"
#include "ui/lists/UICircularScrollView.h"

namespace {

using BrimelFrame::ScrollView;
using BrimelFrame::ScrollViewEx;
using BrimelFrame::UICircularScrollView;
using engine::RecordBuilder;

// Shared by both scroll views. It is a template so that the member pointers are taken through the
// concrete type being registered, and the scroll rect's own fields go in first.
template <class T>
void ListFields(RecordBuilder<T>& r) {
  engine::UiFields::ScrollRect(r);
  r.Field("poolSize", &T::poolSize).Field("defaultItemSize", &T::defaultItemSize);
  r.Field("itemTemplate", &T::itemTemplate).Field("m_layoutType", &T::m_layoutType);
}

// The settings common to both page views. Running state such as the current index, the timer and
// the stops is left out, so a new view begins with its class defaults.
template <class T>
void PageFields(RecordBuilder<T>& r) {
  r.Field("contentParTs", &T::contentParTs).Field("rect", &T::rect).Field("itemCount", &T::itemCount);
  r.Field("infoListNum", &T::infoListNum).Field("pageNum", &T::pageNum).Field("moveSpeed", &T::moveSpeed);
  r.Field("scroltype", &T::scroltype);
}

// These constants register in their constructors, during static initialisation, so no function has
// to be called. The names are plain strings: renaming a class or member in C++ leaves them
// unchanged.
const engine::RecordRegistration<ScrollView> scrollView("BrimelFrame.ScrollView", ListFields<ScrollView>);
const engine::RecordRegistration<ScrollViewEx> scrollViewEx("BrimelFrame.ScrollViewEx", ListFields<ScrollViewEx>);
// Registers only the fields listed here, without the scroll rect fields that ListFields adds.
const engine::RecordRegistration<UICircularScrollView> circular("BrimelFrame.UICircularScrollView", [](auto& r) {
  using V = UICircularScrollView;
  r.Field("m_Direction", &V::m_Direction).Field("pageNum", &V::pageNum).Field("m_Row", &V::m_Row);
  r.Field("m_HorSpacing", &V::m_HorSpacing).Field("m_VerSpacing", &V::m_VerSpacing);
  r.Field("m_CellSceneObject", &V::m_CellSceneObject).Field("itemSize", &V::itemSize);
  r.Field("leftPad", &V::leftPad).Field("topPad", &V::topPad).Field("m_IsClearList", &V::m_IsClearList);
});
// The generic lambda receives the concrete builder, from which PageFields deduces the view type.
const engine::RecordRegistration<PageScrollview> pageView("PageScrollview", [](auto& r) {
  PageFields(r);
  r.Field("isAutoScrol", &PageScrollview::isAutoScrol).Field("AutoTime", &PageScrollview::AutoTime);
});
// The item list and the completion callback are not registered, because Init fills them at run
// time.
const engine::RecordRegistration<PageScrollviewXunHuanAddChangeScale> carousel(
    "PageScrollviewXunHuanAddChangeScale", [](auto& r) {
      using C = PageScrollviewXunHuanAddChangeScale;
      PageFields(r);
      r.Field("minScale", &C::minScale).Field("maxScale", &C::maxScale);
      r.Field("color_Normal", &C::color_Normal).Field("color_change", &C::color_change);
    });
const engine::RecordRegistration<PageScrollviewXunHuanAddChangeScaleItem> carouselItem(
    "PageScrollviewXunHuanAddChangeScaleItem", [](auto& r) {
      r.Field("m_colorImg", &PageScrollviewXunHuanAddChangeScaleItem::m_colorImg);
      r.Field("m_ScaleTs", &PageScrollviewXunHuanAddChangeScaleItem::m_ScaleTs);
    });

}  // namespace
