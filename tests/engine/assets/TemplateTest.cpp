/*
 * Builds small JSON templates and scenes, writes them into an in-memory asset bundle, loads them
 * back and instantiates them, then compares the resulting objects, references and log lines with
 * what is expected. The behaviours and records declared first are made known to the loader by
 * static registrations, whose type and field names are the keys the JSON must use. Awake and
 * OnEnable append text to one shared list, so the tests can check which callbacks ran, in what
 * order and with which field values already set. Live objects go through the same Instantiate
 * call, which lets both kinds of original be held to the same reference rules.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "tools/content/writers/BundleWriter.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/World.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::AssetKind;
using engine::LogChannel;
using engine::Ref;
using engine::SceneObject;

// Shared by all behaviours here and outlives a single test, so the fixture empties it in SetUp. A
// test that creates objects before the part it measures has to clear it again itself.
std::vector<std::string> events;

class Counter : public engine::Behaviour {
 public:
  int32_t count = 0;

 protected:
  // The event is recorded before the throw, so a failing wake still shows up in the list and its
  // place in the order can be checked.
  void Awake() override {
    events.push_back("Awake counter " + std::to_string(count));
    if (count < 0) throw std::runtime_error("negative count");
  }
};

class Spinner : public engine::Behaviour {
 public:
  // The default is not zero, so a test can tell a field left at its construction value from one
  // that was overwritten with zero.
  float speed = 1;
  // Marks a label that no template or copy has set; it appears in the expected wake texts wherever
  // the JSON gives no label.
  std::string label = "constructed";
  Ref<SceneObject> target;
  Ref<engine::Transform> pivot;
  Ref<Counter> counter;
  Ref<engine::TextAsset> text;
  std::vector<Ref<SceneObject>> items;

 protected:
  // Label and target go into the text because they come from the template: if fields were filled
  // in after the wake, the list would show "constructed" and "none" instead. The target is tested
  // first, so an unset reference prints a word rather than being asked for its name.
  void Awake() override {
    events.push_back("Awake " + sceneObject().GetName() + " " + label + " target " +
                     (target ? target.GetName() : std::string("none")));
  }
  void OnEnable() override { events.push_back("OnEnable " + sceneObject().GetName()); }
};

// Never registered, so it cannot be copied.
class Unregistered : public engine::Behaviour {};

// Registered like the components but not a behaviour. BadTemplatesAreRefusedWithTheReason names it
// as a component to show that being registered is not enough.
struct PlainRecord {
  int32_t value = 0;
};
const engine::RecordRegistration<PlainRecord> plainRegistration("Test.PlainRecord", [](auto& r) {
  r.Field("value", &PlainRecord::value);
});

// A component whose list of plain records points at assets.
struct Caption {
  std::string label;
  Ref<engine::TextAsset> text;
};
class Captions : public engine::Behaviour {
 public:
  std::vector<Caption> captions;
};
// Gives the element type of the list its own field names, which is how the loader can read and
// report paths such as captions[1].text.
const engine::RecordRegistration<Caption> captionRegistration("Test.Caption", [](auto& r) {
  r.Field("label", &Caption::label).Field("text", &Caption::text);
});
const engine::RecordRegistration<Captions> captionsRegistration("Test.Captions", [](auto& r) {
  r.Field("captions", &Captions::captions);
});

const engine::RecordRegistration<Counter> counterRegistration("Test.Counter", [](auto& r) {
  r.Field("count", &Counter::count);
});
// Each name here is a key under "fields" in the JSON and part of the path in warnings, so renaming
// one means changing the templates and the expected messages too.
const engine::RecordRegistration<Spinner> spinnerRegistration("Test.Spinner", [](auto& r) {
  r.Field("speed", &Spinner::speed).Field("label", &Spinner::label).Field("target", &Spinner::target);
  r.Field("pivot", &Spinner::pivot).Field("counter", &Spinner::counter).Field("text", &Spinner::text);
  r.Field("items", &Spinner::items);
});

// The root's spinner refers to ids 2 and 3, which appear only later in the text, so references can
// be resolved only once the whole tree is known. Hidden and Off carry no id, as nothing points at
// them. They separate two cases: an inactive object and a disabled component on an active object.
const char* kPanel = R"({
  "name": "ignored for the root", "id": 1, "position": {"x": 1},
  "components": [{"type": "Test.Spinner", "fields": {
      "speed": 2.5, "target": {"object": 3}, "pivot": {"object": 2}, "counter": {"object": 3},
      "text": {"asset": "Greeting"}, "items": [{"object": 1}, null, {"object": 2}]}}],
  "children": [
    {"name": "Body", "id": 2, "position": {"y": 2}, "scale": {"x": 2, "y": 2, "z": 2},
     "children": [{"name": "Badge", "id": 3, "components": [{"type": "Test.Counter", "fields": {"count": 7}}]}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Test.Spinner", "fields": {"label": "hidden"}}]},
    {"name": "Off", "components": [{"type": "Test.Spinner", "enabled": false, "fields": {"label": "off"}}]}
  ]})";

class TemplateFixture : public ::testing::Test {
 protected:
  void SetUp() override { events.clear(); }

  // Puts the given JSON under a fixed path beside a text asset that templates can refer to as
  // "Greeting". The bundle name "ui" and the path are repeated in the expected log messages.
  // Malformed templates still give a usable bundle; their errors come out when the asset itself is
  // loaded.
  Ref<engine::AssetBundle> Bundle(const std::string& templateJson) {
    engine::BundleWriter writer("ui");
    writer.AddAsset("Assets/UI/Panel.prefab", AssetKind::Template, templateJson);
    writer.AddAsset("Greeting", AssetKind::Text, "hi");
    return engine::AssetBundle::LoadFromMemory(writer.Write());
  }

  // Instantiate throws when no world is running, as TemplateWithoutWorld shows. As a member, the
  // world exists before SetUp and lasts until the test body has ended.
  engine::World world_;
};

TEST_F(TemplateFixture, InstantiateCopiesTheTreeFieldsAndInTemplateReferences) {
  auto bundle = Bundle(kPanel);
  auto panel = bundle->LoadAsset<engine::ObjectTemplate>("Assets/UI/Panel.prefab");
  ASSERT_NE(panel, nullptr);
  // The name comes from the asset path without its folder and extension, not from the "name" in
  // the JSON, which is ignored for the root.
  EXPECT_EQ(panel->GetName(), "Panel");

  Ref<SceneObject> copy = engine::Instantiate(panel);
  ASSERT_TRUE(copy);
  // The suffix goes on the root alone; the children are looked up below by their plain names.
  EXPECT_EQ(copy->GetName(), "Panel(Clone)");
  EXPECT_TRUE(copy->activeInHierarchy());
  ASSERT_EQ(copy->transform()->childCount(), 3);
  Ref<SceneObject> body = copy->transform()->Find("Body")->sceneObject();
  Ref<SceneObject> badge = copy->transform()->Find("Body/Badge")->sceneObject();
  EXPECT_EQ(copy->transform()->localPosition(), engine::Vector3(1, 0, 0));
  EXPECT_EQ(body->transform()->localScale(), engine::Vector3(2, 2, 2));
  // World position of Badge: the root's (1, 0, 0) plus Body's (0, 2, 0). Badge has no offset of
  // its own, so Body's scale of 2 changes nothing.
  EXPECT_EQ(badge->transform()->position(), engine::Vector3(1, 2, 0));

  auto spinner = copy->GetComponent<Spinner>();
  ASSERT_TRUE(spinner);
  EXPECT_EQ(spinner->speed, 2.5f);
  EXPECT_EQ(spinner->label, "constructed");  // not in the template: the construction default
  EXPECT_EQ(spinner->target, badge);
  EXPECT_EQ(spinner->pivot, body->transform());  // a transform field takes the object's transform
  // The JSON names an object by id, and the field's type picks the component on it: the same id 3
  // gives the object for target and its Counter here.
  EXPECT_EQ(spinner->counter, badge->GetComponent<Counter>());
  EXPECT_EQ(spinner->counter->count, 7);
  EXPECT_EQ(spinner->text, bundle->LoadAsset<engine::TextAsset>("Greeting"));  // assets stay shared
  ASSERT_EQ(spinner->items.size(), 3u);
  // Id 1 is the root, so the copy refers to itself. The null entry is kept as an empty reference,
  // which leaves the later entries at their own indexes.
  EXPECT_EQ(spinner->items[0], copy);
  EXPECT_FALSE(spinner->items[1].HasTarget());
  EXPECT_EQ(spinner->items[2], body);

  // Fields are set before the wakes; wakes and enables run inside the call, parents first; the
  // inactive child does not wake, the disabled component wakes without enabling.
  EXPECT_EQ(events, (std::vector<std::string>{"Awake Panel(Clone) constructed target Badge", "OnEnable Panel(Clone)",
                                              "Awake counter 7", "Awake Off off target none"}));

  // A second copy from the same template must point into its own tree. Were the resolved
  // references stored in the template, this spinner would still target the first copy's Badge.
  Ref<SceneObject> second = engine::Instantiate(panel);
  EXPECT_EQ(second->GetComponent<Spinner>()->target, second->transform()->Find("Body/Badge")->sceneObject());
  EXPECT_NE(second->GetComponent<Spinner>()->target, badge);
}

TEST_F(TemplateFixture, UnderAParentTheLocalValuesAreKept) {
  auto panel = Bundle(kPanel)->LoadAsset<engine::ObjectTemplate>("Assets/UI/Panel.prefab");
  Ref<SceneObject> parent = SceneObject::Create("Canvas");
  parent->transform()->SetLocalPosition({10, 0, 0});
  // Deactivated before the copy is made, so that the copy is active itself but not in the
  // hierarchy.
  parent->SetActive(false);
  Ref<SceneObject> copy = engine::Instantiate(panel, parent->transform());
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_EQ(copy->transform()->localPosition(), engine::Vector3(1, 0, 0));
  // The parent's 10 plus the template's local 1 gives 11. If the world position were kept instead,
  // the local x would have become -9.
  EXPECT_EQ(copy->transform()->position(), engine::Vector3(11, 0, 0));
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_TRUE(events.empty());  // under an inactive parent nothing wakes yet
  parent->SetActive(true);
  // The wakes were only postponed: activating the parent brings the same four events as a copy
  // without a parent, namely the root's wake and enable, the counter's wake and the wake of Off.
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(TemplateFixture, AWakeExceptionReachesTheCallerAfterTheOtherWakes) {
  // The root's counter of -1 throws in Awake while the child's counter of 4 does not, so the
  // child's event proves that the remaining wakes still ran.
  auto panel = Bundle(R"({"components": [{"type": "Test.Counter", "fields": {"count": -1}}],
                         "children": [{"name": "Child", "components": [{"type": "Test.Counter", "fields": {"count": 4}}]}]})")
                   ->LoadAsset<engine::ObjectTemplate>("Assets/UI/Panel.prefab");
  vostre::test::CapturedLog log;
  EXPECT_THROW(engine::Instantiate(panel), std::runtime_error);
  EXPECT_EQ(events, (std::vector<std::string>{"Awake counter -1", "Awake counter 4"}));
  // The exception replaces the return value, so the copy can be reached only by looking it up by
  // name.
  EXPECT_TRUE(SceneObject::Find("Panel(Clone)"));  // the copy stays
}

TEST_F(TemplateFixture, LiveCopiesRemapInnerReferencesAndShareOuterOnes) {
  Ref<SceneObject> outside = SceneObject::Create("Outside");
  Ref<SceneObject> original = SceneObject::Create("Hero");
  Ref<SceneObject> weapon = SceneObject::Create("Weapon");
  // Weapon becomes part of Hero's tree, while Outside stays a separate root. That difference
  // decides below which references are remapped and which are shared.
  weapon->transform()->SetParent(original->transform(), false);
  weapon->transform()->SetLocalPosition({0, 1, 0});
  auto counter = weapon->AddComponent<Counter>();
  counter->count = 3;
  auto spinner = original->AddComponent<Spinner>();
  spinner->label = "changed at run time";
  spinner->target = weapon;
  spinner->counter = counter;
  // One entry leads out of the copied tree and one back to its root, so a single list covers both
  // rules.
  spinner->items = {outside, original};
  spinner->SetEnabled(false);
  events.clear();

  Ref<SceneObject> copy = engine::Instantiate(original);
  EXPECT_EQ(copy->GetName(), "Hero(Clone)");
  Ref<SceneObject> copiedWeapon = copy->transform()->Find("Weapon")->sceneObject();
  EXPECT_EQ(copiedWeapon->transform()->localPosition(), engine::Vector3(0, 1, 0));
  auto copied = copy->GetComponent<Spinner>();
  EXPECT_EQ(copied->label, "changed at run time");
  // The enabled flag is state of the component and not a registered field, yet it has to be
  // carried over as well.
  EXPECT_FALSE(copied->enabled());
  EXPECT_EQ(copied->target, copiedWeapon);
  EXPECT_EQ(copied->counter, copiedWeapon->GetComponent<Counter>());
  EXPECT_EQ(copied->counter->count, 3);
  // Outside was not copied, so there is no counterpart to point at and the reference stays on the
  // same object.
  EXPECT_EQ(copied->items[0], outside);
  EXPECT_EQ(copied->items[1], copy);
  EXPECT_EQ(spinner->target, weapon);  // the original is untouched

  // A component copies its whole object and answers with the matching component of the copy.
  auto copiedCounter = engine::Instantiate(counter);
  ASSERT_TRUE(copiedCounter);
  // Copying starts at the component's own object, not at the top of the tree: Weapon is copied
  // without its parent Hero and, as the root of this copy, takes the suffix.
  EXPECT_EQ(copiedCounter->sceneObject()->GetName(), "Weapon(Clone)");
  EXPECT_EQ(copiedCounter->count, 3);
  EXPECT_NE(copiedCounter, counter);
}

// An unregistered type has no field list to copy by. The component is dropped with one error,
// while the object and its registered components are still copied.
TEST_F(TemplateFixture, UnregisteredComponentsAreLeftOutWithAnError) {
  Ref<SceneObject> original = SceneObject::Create("Thing");
  original->AddComponent<Unregistered>();
  original->AddComponent<Counter>();
  vostre::test::CapturedLog log;
  Ref<SceneObject> copy = engine::Instantiate(original);
  EXPECT_FALSE(copy->GetComponent<Unregistered>());
  EXPECT_TRUE(copy->GetComponent<Counter>());
  const auto errors = log->Texts(LogChannel::Error);
  ASSERT_EQ(errors.size(), 1u);
  // The message names the original, 'Thing', and not the clone, so it points at the object that
  // needs attention.
  EXPECT_EQ(errors[0], "Instantiate: the component (anonymous namespace)::Unregistered of 'Thing' is of an unregistered "
                       "type and is left out");
}

// Covers two kinds of missing original: a reference that never had a target, and one whose object
// has been destroyed. Both raise the same argument error.
TEST_F(TemplateFixture, MissingOriginalsRaise) {
  EXPECT_THROW(engine::Instantiate(Ref<engine::ObjectTemplate>()), support::lang::ArgumentError);
  Ref<SceneObject> gone = SceneObject::Create("Gone");
  SceneObject::DestroyImmediate(gone);
  EXPECT_THROW(engine::Instantiate(gone), support::lang::ArgumentError);
}

TEST_F(TemplateFixture, BadTemplatesAreRefusedWithTheReason) {
  // Each pass wraps the tree in one more parent, so 130 passes give a root with 130 objects nested
  // below it, which is past the limit.
  std::string deep = "{}";
  for (int i = 0; i < 130; ++i) deep = R"({"children": [)" + deep + "]}";
  // Holds only the last part of the message; the loop puts the bundle and asset prefix in front of
  // it.
  struct Case {
    std::string json;
    std::string error;
  };
  const Case cases[] = {
      {R"({"components": [{"type": "No.Such"}]})", "root.components[0].type: \"No.Such\" is not a registered component type"},
      {R"({"components": [{"type": "Test.PlainRecord"}]})",
       "root.components[0].type: \"Test.PlainRecord\" is not a registered component type"},
      {R"({"children": [5]})", "root.children[0] must be an object"},
      {R"({"id": 1, "children": [{"id": 1}]})", "root.children[0].id: 1 repeats"},
      {R"({"components": [{"type": "Test.Spinner", "fields": {"target": {"object": 9}}}]})",
       "root.components[0].fields.target: no object has the id 9"},
      {deep, "root" + [] {
         std::string path;
         // The root counts as depth 0, so an object 128 steps down is still accepted and the first
         // one refused is 129 steps down. That is why the path has 129 parts although the JSON
         // nests 130.
         for (int i = 0; i < 129; ++i) path += ".children[0]";
         return path;
       }() + ": the tree is deeper than 128 levels"},
  };
  for (const auto& c : cases) {
    // A fresh capture per case, so the comparison with a one-element list also proves that nothing
    // else was reported as an error.
    vostre::test::CapturedLog log;
    auto bundle = Bundle(c.json);
    EXPECT_EQ(bundle->LoadAsset("Assets/UI/Panel.prefab"), nullptr);
    EXPECT_EQ(log->Texts(LogChannel::Error),
              std::vector<std::string>{"AssetBundle ui: cannot load asset Assets/UI/Panel.prefab: " + c.error});
  }
}

// A bad field value is milder than a bad structure: the template still loads, the field keeps its
// construction default and a warning gives the path and what was found.
TEST_F(TemplateFixture, MembersOfTheWrongTypeAreWarnedAndKeepDefaults) {
  vostre::test::CapturedLog log;
  auto panel = Bundle(R"({"components": [{"type": "Test.Spinner", "fields": {"speed": "fast", "text": {"asset": "None"},
                                                                          "target": 3}}]})")
                   ->LoadAsset<engine::ObjectTemplate>("Assets/UI/Panel.prefab");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(engine::Instantiate(panel)->GetComponent<Spinner>()->speed, 1);
  // The warnings come in the order speed, target, text, although the JSON has text before target,
  // so the expected list must not be sorted by the JSON.
  EXPECT_EQ(log->Texts(LogChannel::Warning),
            (std::vector<std::string>{
                "AssetBundle ui: asset Assets/UI/Panel.prefab: root.components[0].fields.speed: expected a number, found a text",
                "AssetBundle ui: asset Assets/UI/Panel.prefab: root.components[0].fields.target: expected null, "
                "{\"asset\": name} or {\"object\": id}, found the integer 3",
                "AssetBundle ui: asset Assets/UI/Panel.prefab: root.components[0].fields.text: no asset \"None\" of the "
                "field's type"}));
}

// Inside a nested record an object reference is refused even where the field could hold a
// reference. Only that field stays empty; the record keeps its place in the list and its label.
TEST_F(TemplateFixture, NestedRecordsPointAtAssetsOnly) {
  vostre::test::CapturedLog log;
  auto panel = Bundle(R"({"components": [{"type": "Test.Captions", "fields": {"captions": [
                             {"label": "hi", "text": {"asset": "Greeting"}}, {"label": "self", "text": {"object": 1}},
                             {"label": "none", "text": {"asset": "None"}}]}}]})")
                   ->LoadAsset<engine::ObjectTemplate>("Assets/UI/Panel.prefab");
  ASSERT_NE(panel, nullptr);
  auto copy = engine::Instantiate(panel)->GetComponent<Captions>();
  ASSERT_EQ(copy->captions.size(), 3u);
  ASSERT_TRUE(copy->captions[0].text);
  EXPECT_EQ(copy->captions[0].text->Text(), "hi");  // the bundle's asset, shared
  EXPECT_FALSE(copy->captions[1].text.HasTarget());
  EXPECT_FALSE(copy->captions[2].text.HasTarget());
  EXPECT_EQ(copy->captions[2].label, "none");
  EXPECT_EQ(log->Texts(LogChannel::Warning),
            (std::vector<std::string>{
                "AssetBundle ui: asset Assets/UI/Panel.prefab: root.components[0].fields.captions[1].text: a nested "
                "record points at assets only",
                "AssetBundle ui: asset Assets/UI/Panel.prefab: root.components[0].fields.captions[2].text: no asset "
                "\"None\" of the field's type"}));
}

// A scene has several roots, and ids are shared between them: Camera's target, id 2, is another
// root. Unlike instantiated templates, these roots keep their names without a suffix.
TEST_F(TemplateFixture, SceneAssetsBuildEveryRootWithItsOwnName) {
  engine::BundleWriter writer("scenes");
  writer.AddAsset("Battle", AssetKind::Scene, R"({"name": "Battle", "objects": [
      {"name": "Camera", "id": 1, "components": [{"type": "Test.Spinner", "fields": {"target": {"object": 2}}}]},
      {"name": "Enemy", "id": 2, "active": false}]})");
  auto bundle = engine::AssetBundle::LoadFromMemory(writer.Write());
  auto scene = bundle->LoadAsset<engine::SceneAsset>("Battle");
  ASSERT_NE(scene, nullptr);
  // LoadScene finds the scene by name, so it has to be registered first.
  scene->Register();
  events.clear();
  engine::SceneManager::LoadScene("Battle");
  Ref<SceneObject> camera = SceneObject::Find("Camera");
  ASSERT_TRUE(camera);
  EXPECT_EQ(camera->GetComponent<Spinner>()->target.GetName(), "Enemy");
  EXPECT_FALSE(camera->GetComponent<Spinner>()->target->activeSelf());
  // Camera's wake already prints Enemy, the root listed after it, so the roots are built and
  // linked before the first wake. The events are there right after LoadScene, without stepping a
  // frame.
  EXPECT_EQ(events, (std::vector<std::string>{"Awake Camera constructed target Enemy", "OnEnable Camera"}));
}

// A plain TEST, since the fixture would create a world. Loading the bundle and the template works
// without one; only Instantiate needs it, and it raises a different error from the one for a
// missing original.
TEST(TemplateWithoutWorld, InstantiateNeedsARunningWorld) {
  engine::BundleWriter writer("ui");
  writer.AddAsset("T", AssetKind::Template, "{}");
  auto panel = engine::AssetBundle::LoadFromMemory(writer.Write())->LoadAsset<engine::ObjectTemplate>("T");
  ASSERT_NE(panel, nullptr);
  EXPECT_THROW(engine::Instantiate(panel), support::lang::InvalidOperationError);
}

}  // namespace

namespace {

// Two components referring to each other, one also to itself: destroying them must free both.
class Linked : public engine::Behaviour {
 public:
  Ref<Linked> self;
  Ref<Linked> other;
};
const engine::RecordRegistration<Linked> linkedRegistration("Test.Linked", [](auto& r) {
  r.Field("self", &Linked::self).Field("other", &Linked::other);
});

TEST(ReferenceFields, DestroyedComponentsThatReferToEachOtherAreFreed) {
  vostre::test::TestWorld t;
  // Weak pointers watch the components without keeping them alive, so expired() tells whether the
  // last strong reference has gone.
  std::weak_ptr<Linked> first, second;
  {
    // The inner block ends the life of a and b before the checks; while they exist they could hold
    // the components themselves and hide the result.
    auto a = SceneObject::Create("a")->AddComponent<Linked>();
    auto b = SceneObject::Create("b")->AddComponent<Linked>();
    // Makes a cycle of length one and, with the next two lines, one of length two. If destruction
    // left these fields holding their targets, the counts could never reach zero.
    a->self = a;
    a->other = b;
    b->other = a;
    first = a.Shared();
    second = b.Shared();
    engine::Object::DestroyImmediate(a->sceneObject());
    engine::Object::DestroyImmediate(b->sceneObject());
  }
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(second.expired());
}

}  // namespace

namespace {

// Tag and layer belong to the object and not to a component, so they need their own check on both
// copy paths. Bad values cost a warning and leave the default, without refusing the template.
TEST_F(TemplateFixture, TagsAndLayersAreCopiedFromTemplatesAndLiveObjects) {
  vostre::test::CapturedLog log;
  auto panel = Bundle(R"({"tag": "MainCamera", "layer": 5, "children": [
      {"name": "Plain"}, {"name": "BadLayer", "layer": 32, "tag": ""}, {"name": "Typed", "layer": "UI"}]})")
                   ->LoadAsset<engine::ObjectTemplate>("Assets/UI/Panel.prefab");
  ASSERT_NE(panel, nullptr);
  Ref<SceneObject> copy = engine::Instantiate(panel);
  EXPECT_EQ(copy->tag(), "MainCamera");
  EXPECT_EQ(copy->layer(), 5);
  // The three children reach the same defaults in different ways: nothing given, values out of
  // range, and a value of the wrong type.
  for (const char* name : {"Plain", "BadLayer", "Typed"}) {
    Ref<SceneObject> child = copy->transform()->Find(name)->sceneObject();
    EXPECT_EQ(child->tag(), "Untagged") << name;
    EXPECT_EQ(child->layer(), 0) << name;
  }
  // For BadLayer the tag is reported before the layer, although the JSON gives the layer first.
  EXPECT_EQ(log->Texts(LogChannel::Warning),
            (std::vector<std::string>{
                "AssetBundle ui: asset Assets/UI/Panel.prefab: root.children[1].tag: a tag cannot be empty",
                "AssetBundle ui: asset Assets/UI/Panel.prefab: root.children[1].layer: a layer is from 0 to 31",
                "AssetBundle ui: asset Assets/UI/Panel.prefab: root.children[2].layer: expected int32, found a text"}));

  // Copies the live object this time, so the values must come from its current state rather than
  // from the template.
  Ref<SceneObject> again = engine::Instantiate(copy);
  EXPECT_EQ(again->tag(), "MainCamera");
  EXPECT_EQ(again->layer(), 5);
}

}  // namespace
