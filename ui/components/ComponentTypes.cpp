// The small UI components, registered so that scenes and object templates carry them with their
// settings. Callbacks set by code (the drawing pad's, the page relay's listeners) are not settings.

#include "engine/assets/RecordBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "ui/components/AnimController.h"
#include "ui/components/AnimationEven.h"
#include "ui/components/AnimationYun.h"
#include "ui/components/ButtonAmTool.h"
#include "ui/components/ChatWidgets.h"
#include "ui/components/ClosePanel.h"
#include "ui/components/DrugBossMod.h"
#include "ui/components/EmptyComponents.h"
#include "ui/components/JieMianDianJiPanel.h"
#include "ui/components/OpenAndClose.h"
#include "ui/components/PageAnim.h"
#include "ui/components/RotateAm.h"
#include "ui/components/SafeArea.h"
#include "ui/components/ScalAmTool.h"
#include "ui/components/ScaleBGImg.h"
#include "ui/components/TimeDisable.h"
#include "ui/components/TransitionAm.h"
#include "ui/components/UIParticleSystemTweenHelper.h"
#include "ui/components/ZeroBeOneScalAm.h"
#include "ui/components/textDraw.h"

namespace {

using engine::RecordRegistration;
namespace UI = BrimelFrame::UI;
namespace Tool = BrimelFrame::Tool;

// Each registration is a namespace-scope constant, so its constructor runs during static
// initialization. The string is the type's registered name and is separate from the C++ name:
// renaming the class leaves it as it is. The lambda lists the fields by name and member pointer; a
// public member left out of it is not registered as a setting.
const RecordRegistration<UI::ClosePanel> closePanel("BrimelFrame.UI.ClosePanel", [](auto& r) {
  r.Field("m_UseClickToClosePanel", &UI::ClosePanel::m_UseClickToClosePanel)
      .Field("m_panelName", &UI::ClosePanel::m_panelName);
});
// No fields of its own: the class only overrides how the image fills its mesh.
const RecordRegistration<UI::RayCastImage> rayCastImage("BrimelFrame.UI.RayCastImage", [](auto&) {});
const RecordRegistration<UI::UIProfileTool> profileTool("BrimelFrame.UI.UIProfileTool", [](auto&) {});

// m_eventTrigger is listed like the other fields, but Start replaces its value with the trigger
// found on or added to the object.
const RecordRegistration<Tool::ButtonAmTool> buttonAmTool("BrimelFrame.Tool.ButtonAmTool", [](auto& r) {
  r.Field("m_PointUpScal", &Tool::ButtonAmTool::m_PointUpScal)
      .Field("m_PointDownScal", &Tool::ButtonAmTool::m_PointDownScal)
      .Field("m_AmDuring", &Tool::ButtonAmTool::m_AmDuring)
      .Field("_resetScalOnEnable", &Tool::ButtonAmTool::_resetScalOnEnable)
      .Field("m_eventTrigger", &Tool::ButtonAmTool::m_eventTrigger);
});
const RecordRegistration<Tool::ScalAmTool> scalAmTool("BrimelFrame.Tool.ScalAmTool", [](auto& r) {
  r.Field("m_AutoScal", &Tool::ScalAmTool::m_AutoScal)
      .Field("m_ScalBack", &Tool::ScalAmTool::m_ScalBack)
      .Field("m_moveBackInternal", &Tool::ScalAmTool::m_moveBackInternal)
      .Field("m_ScalTime", &Tool::ScalAmTool::m_ScalTime)
      .Field("m_StartScal", &Tool::ScalAmTool::m_StartScal)
      .Field("m_EndScal", &Tool::ScalAmTool::m_EndScal);
});

const RecordRegistration<Vostrelin::TimeDisable> timeDisable("Vostrelin.TimeDisable", [](auto& r) {
  r.Field("m_WatiTiDisable", &Vostrelin::TimeDisable::m_WatiTiDisable)
      .Field("m_Recycle", &Vostrelin::TimeDisable::m_Recycle);
});
// Nothing to store: the class has no data, only the OnPlayEnd hook that it offers to animation
// events.
const RecordRegistration<Vostrelin::TimeLineEvent> timeLineEvent("Vostrelin.TimeLineEvent", [](auto&) {});
const RecordRegistration<Vostrelin::TransitionAm> transitionAm("Vostrelin.TransitionAm", [](auto& r) {
  r.Field("m_image", &Vostrelin::TransitionAm::m_image)
      .Field("m_targetalpha", &Vostrelin::TransitionAm::m_targetalpha)
      .Field("m_moveSpeed", &Vostrelin::TransitionAm::m_moveSpeed);
});
const RecordRegistration<Vostrelin::ZeroBeOneScalAm> zeroBeOne("Vostrelin.ZeroBeOneScalAm", [](auto& r) {
  r.Field("m_scal", &Vostrelin::ZeroBeOneScalAm::m_scal);
});
// DecompositionMaskScaler adds no members to Behaviour, so the type name is all there is to
// register.
const RecordRegistration<Vostrelin::DecompositionMaskScaler> maskScaler("Vostrelin.DecompositionMaskScaler",
                                                                        [](auto&) {});
// isPointerDown and pointerX are public too but belong to a drag in progress, so only the turning
// speed and the transform to turn are settings.
const RecordRegistration<Vostrelin::DrugBossMod> drugBossMod("Vostrelin.DrugBossMod", [](auto& r) {
  r.Field("speed", &Vostrelin::DrugBossMod::speed).Field("modPos", &Vostrelin::DrugBossMod::modPos);
});
const RecordRegistration<Vostrelin::HeroSelectScaler> heroSelectScaler("Vostrelin.HeroSelectScaler", [](auto&) {});
const RecordRegistration<Vostrelin::PageAnim> pageAnim("Vostrelin.PageAnim", [](auto&) {});
// All six values are plain data that the class itself never uses, so each one is listed for
// templates to carry it to its readers.
const RecordRegistration<Vostrelin::ScalEularRecord> scalEularRecord("Vostrelin.ScalEularRecord", [](auto& r) {
  r.Field("m_Pos", &Vostrelin::ScalEularRecord::m_Pos)
      .Field("m_Eular", &Vostrelin::ScalEularRecord::m_Eular)
      .Field("m_Scal", &Vostrelin::ScalEularRecord::m_Scal)
      .Field("m_ScalReduceDuring", &Vostrelin::ScalEularRecord::m_ScalReduceDuring)
      .Field("m_ScalLargeDuring", &Vostrelin::ScalEularRecord::m_ScalLargeDuring)
      .Field("m_FlySpeed", &Vostrelin::ScalEularRecord::m_FlySpeed);
});
// The alias keeps the member pointers short. blink1 is the texture the eye rests on between
// blinks; blink2 and blink3 show only during one. blinkTimer_ is the handle of a running routine,
// made anew at run time, so it is not a setting.
const RecordRegistration<Vostrelin::UI::AnimController> animController("Vostrelin.UI.AnimController", [](auto& r) {
  using A = Vostrelin::UI::AnimController;
  r.Field("ani", &A::ani).Field("twoStates", &A::twoStates).Field("blinkEye", &A::blinkEye);
  r.Field("blink1", &A::blink1).Field("blink2", &A::blink2).Field("blink3", &A::blink3);
  r.Field("m_WaitTime", &A::m_WaitTime);
});

const RecordRegistration<SafeArea> safeArea("SafeArea", [](auto& r) {
  r.Field("rectTransform", &SafeArea::rectTransform).Field("OpenWXSafeArea", &SafeArea::OpenWXSafeArea);
});
const RecordRegistration<AreaRaw> areaRaw("AreaRaw", [](auto& r) { r.Field("rectTransform", &AreaRaw::rectTransform); });
const RecordRegistration<ScaleBGImg> scaleBGImg("ScaleBGImg", [](auto&) {});
// Only the parent of the effects is a setting; the effect list, the position in it and the load
// state are built up by the panel as it runs.
const RecordRegistration<JieMianDianJiPanel> tapPanel("JieMianDianJiPanel", [](auto& r) {
  r.Field("dianjiTs", &JieMianDianJiPanel::dianjiTs);
});
// comp is left out because Awake looks the Text up on the same object, which would overwrite a
// stored value.
const RecordRegistration<TextSizeScaler> textSizeScaler("TextSizeScaler", [](auto&) {});
const RecordRegistration<UIParticleSystemTweenHelper> particleFade("UIParticleSystemTweenHelper", [](auto& r) {
  r.Field("alpha", &UIParticleSystemTweenHelper::alpha);
});
// T may stay unset: ShowGame tests it before use, and TurnPlay does not need it.
const RecordRegistration<AnimationEven> animationEven("AnimationEven", [](auto& r) { r.Field("T", &AnimationEven::T); });
// A separate type with its own T; it answers to the event ShowObject, where AnimationEven answers
// to ShowGame and TurnPlay.
const RecordRegistration<AnimationYun> animationYun("AnimationYun", [](auto& r) { r.Field("T", &AnimationYun::T); });
// fixHeight uses both references without a null test, so a template has to set both of them.
const RecordRegistration<ChatDialog> chatDialog("ChatDialog", [](auto& r) {
  r.Field("textMsg", &ChatDialog::textMsg).Field("rectTransform", &ChatDialog::rectTransform);
});
// Init writes through dateTime without a null test, so the reference has to be set before the
// call.
const RecordRegistration<ChatTimeMarker> chatTimeMarker("ChatTimeMarker", [](auto& r) {
  r.Field("dateTime", &ChatTimeMarker::dateTime);
});
const RecordRegistration<textDraw> drawingPad("textDraw", [](auto& r) {
  r.Field("drawStepDis", &textDraw::drawStepDis)
      .Field("lineWidth", &textDraw::lineWidth)
      .Field("lineMat", &textDraw::lineMat)
      .Field("lineSmoothness", &textDraw::lineSmoothness)
      .Field("drawRect", &textDraw::drawRect);
});
const RecordRegistration<OpenAndClose> openAndClose("OpenAndClose", [](auto& r) {
  r.Field("obj1", &OpenAndClose::obj1)
      .Field("obj2", &OpenAndClose::obj2)
      .Field("openTime", &OpenAndClose::openTime)
      .Field("closeTime", &OpenAndClose::closeTime);
});
const RecordRegistration<RotateAm> rotateAm("RotateAm", [](auto& r) {
  r.Field("m_RoateAxisl", &RotateAm::m_RoateAxisl).Field("m_RotateSpeed", &RotateAm::m_RotateSpeed);
});

}  // namespace
