// The framework's small scene components, registered so that scenes and object templates carry
// them with their public settings.

#include "engine/assets/TypeRegistry.h"
#include "framework/tool/DrawCircleCheck.h"
#include "framework/tool/DrawPaper.h"
#include "framework/tool/DuQuNewHangUpGuanQiaTest.h"
#include "framework/tool/FPSCounter.h"
#include "framework/tool/RecyclcCompent.h"
#include "framework/tool/TestCollectionBuff.h"
#include "framework/tool/TestSliderUpMove.h"

namespace {

using BrimelFrame::Tool::FPSCounter;
using BrimelFrame::Tool::RecyclcCompent;

// Constructing this object does the registering, during static initialisation. Nothing refers to
// it by name, so the linker must be made to keep this object file if it goes into a static
// library.
const engine::RecordRegistration<RecyclcCompent> recycler("BrimelFrame.Tool.RecyclcCompent", [](auto& r) {
  r.Field("m_RecycleTime", &RecyclcCompent::m_RecycleTime);
});
// The strings are what is registered, so renaming the C++ member alone leaves the registered name
// as it was.
const engine::RecordRegistration<FPSCounter> fpsCounter("BrimelFrame.Tool.FPSCounter", [](auto& r) {
  r.Field("m_TagetFrameRate", &FPSCounter::m_TagetFrameRate);
});
// A new public setting needs its own Field line here to be registered.
const engine::RecordRegistration<TestCollectionBuff> collectionBuff("TestCollectionBuff", [](auto& r) {
  r.Field("TestCollectionArray", &TestCollectionBuff::TestCollectionArray);
  r.Field("m_UseTestData", &TestCollectionBuff::m_UseTestData);
});
// Update derives the speed from both values, and a moveduring of 0 keeps the object still.
const engine::RecordRegistration<TestSliderUpMove> sliderUpMove("TestSliderUpMove", [](auto& r) {
  r.Field("sliderLenght", &TestSliderUpMove::sliderLenght).Field("moveduring", &TestSliderUpMove::moveduring);
});
// An empty callback registers the type by name with no fields.
const engine::RecordRegistration<DrawPaper> drawPaper("DrawPaper", [](auto&) {});
const engine::RecordRegistration<DrawCircleCheck> drawCircleCheck("DrawCircleCheck", [](auto&) {});
const engine::RecordRegistration<DuQuNewHangUpGuanQiaTest> emptyComponent("DuQuNewHangUpGuanQiaTest", [](auto&) {});

}  // namespace
