// Object templates carry the small components with their settings and references.

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "framework/tool/TimeInvoke.h"
#include "tests/fixtures/TestWorld.h"
#include "tools/content/writers/BundleWriter.h"
#include "ui/components/OpenAndClose.h"
#include "ui/components/RotateAm.h"
#include "ui/components/TimeDisable.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// A popup described as JSON goes through a bundle written and loaded in memory, is instantiated,
// and is then run on the clock. The checks cover values set in the template, a default it leaves
// out, and references between its objects. Those references are by id: {"object": 2} stands for
// the child "Front", and must end up at the child of the new instance.
const char* kPopup = R"({
  "name": "Popup", "id": 1,
  "components": [
    {"type": "OpenAndClose", "fields": {"obj1": {"object": 2}, "obj2": {"object": 3}, "openTime": 0.25}},
    {"type": "RotateAm", "fields": {"m_RoateAxisl": {"x": 0, "y": 0, "z": 1}, "m_RotateSpeed": 30}},
    {"type": "Vostrelin.TimeDisable", "fields": {"m_WatiTiDisable": 0, "m_Recycle": true}}],
  "children": [{"name": "Front", "id": 2}, {"name": "Back", "id": 3}]})";

TEST(ComponentTemplates, CarryTheSettingsAndTheirOwnReferences) {
  vostre::test::TestWorld t;
  // The timer component is in the world before the popup is made, so it is there when the popup's
  // opener starts its timed steps.
  SceneObject::Create("Timer")->AddComponent<BrimelFrame::Tool::TimeInvoke>();
  engine::BundleWriter writer("ui");
  writer.AddAsset("Popup", engine::AssetKind::Template, kPopup);
  auto bundle = engine::AssetBundle::LoadFromMemory(writer.Write());
  ASSERT_TRUE(bundle);
  Ref<SceneObject> popup = engine::Instantiate(bundle->LoadAsset<engine::ObjectTemplate>("Popup"));
  ASSERT_TRUE(popup);
  auto opener = popup->GetComponent<OpenAndClose>();
  ASSERT_TRUE(opener);
  EXPECT_EQ(opener->obj1, popup->transform()->Find("Front")->sceneObject());
  EXPECT_EQ(opener->openTime, 0.25f);
  // The template gives no closeTime, so 5 is the component's own default.
  EXPECT_EQ(opener->closeTime, 5);
  EXPECT_EQ(popup->GetComponent<RotateAm>()->m_RotateSpeed, 30);
  EXPECT_EQ(popup->GetComponent<Vostrelin::TimeDisable>()->m_WatiTiDisable, 0);
  // 16 frames of 1/64 s reach the template's openTime exactly. The popup is still there to open
  // its second object because a wait of 0 in TimeDisable means no hiding.
  t.Step(16);  // 0.25 s
  EXPECT_TRUE(opener->obj2->activeSelf());
  EXPECT_TRUE(t.log->Texts(engine::LogChannel::Error).empty());
}

}  // namespace
