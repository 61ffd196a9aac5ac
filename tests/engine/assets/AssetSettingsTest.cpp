/*
 * Tests how registered C++ records are read from JSON, written back and copied through
 * engine::TypeRegistry. Registration objects at namespace scope describe the sample types by name
 * and member pointers before the tests run. Read then fills a record in place, keeps what the JSON
 * leaves out and collects problems as FieldIssues, while Write produces JSON in field order. The
 * registry is one shared instance, so the sample names must stay unique and the registration test
 * must leave no stray types behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TypeRegistry.h"
#include "support/lang/Exceptions.h"

namespace {

using engine::FieldIssues;
using engine::Json;

// Fields of this type travel as their plain integer, so 2 reads as Auto.
enum class Mode : int32_t { Off = 0, On = 1, Auto = 2 };

// A plain record used inside a list. Two defaults are not zero, so a test can tell a kept default
// from a zeroed member.
struct Platform {
  std::string url;
  int32_t number = 0;
  Mode mode = Mode::Auto;
  bool encrypted = true;
};

// Holds fields of many value kinds, from texts and numbers to lists, optionals and curves.
// Distinct starting values let the tests see which members a read left alone.
class Tuning : public engine::SettingsAsset {
 public:
  std::string title = "untitled";
  int32_t count = 20;
  uint32_t crc = 7;
  float scale = 1.5f;
  Mode mode = Mode::Off;
  std::vector<std::string> tags{"a"};
  std::optional<std::vector<Platform>> platforms;
  engine::Vector3 offset{1, 2, 3};
  engine::Color tint = engine::Color::White();
  engine::AnimationCurve curve;
};

// Shows that a derived asset is registered on its own terms; see the field list of its
// registration below.
class Derived : public Tuning {
 public:
  int32_t extra = 5;
};

// Objects in one source file are initialised from top to bottom, so this record is known before
// the registration of Tuning, which uses it in a list.
const engine::RecordRegistration<Platform> platformRegistration("Test.Platform", [](auto& r) {
  r.Field("url", &Platform::url).Field("number", &Platform::number);
  r.Field("mode", &Platform::mode).Field("encrypted", &Platform::encrypted);
});

// The order of these calls is the field order: Write emits members in it and Read reports issues
// in it.
const engine::RecordRegistration<Tuning> tuningRegistration("Test.Tuning", [](auto& r) {
  r.Field("title", &Tuning::title).Field("count", &Tuning::count).Field("crc", &Tuning::crc);
  r.Field("scale", &Tuning::scale).Field("mode", &Tuning::mode).Field("tags", &Tuning::tags);
  r.Field("platforms", &Tuning::platforms).Field("offset", &Tuning::offset).Field("tint", &Tuning::tint);
  r.Field("curve", &Tuning::curve);
});

// Base fields are not taken over automatically: "title" is not listed, so JSON for this type
// cannot set it.
const engine::RecordRegistration<Derived> derivedRegistration("Test.Derived", [](auto& r) {
  r.Field("count", &Derived::count).Field("extra", &Derived::extra);  // a base member, and its own
});

engine::TypeRegistry& Registry() { return engine::TypeRegistry::Instance(); }

TEST(SettingsRecord, MissingMembersKeepTheirDefaults) {
  Tuning t;
  FieldIssues issues;
  ASSERT_TRUE(Registry().Read(Json::parse(R"({"count": 3, "platforms": [{"url": "https://cdn/"}, {"number": 11}]})"),
                              t, issues));
  EXPECT_TRUE(issues.empty());
  EXPECT_EQ(t.count, 3);
  EXPECT_EQ(t.title, "untitled");
  EXPECT_EQ(t.tags, std::vector<std::string>{"a"});
  EXPECT_EQ(t.offset, engine::Vector3(1, 2, 3));
  ASSERT_TRUE(t.platforms.has_value());
  ASSERT_EQ(t.platforms->size(), 2u);
  EXPECT_EQ((*t.platforms)[0].url, "https://cdn/");
  EXPECT_EQ((*t.platforms)[0].mode, Mode::Auto);
  EXPECT_TRUE((*t.platforms)[0].encrypted);  // a nested record's own default, not false
  EXPECT_EQ((*t.platforms)[1].number, 11);
}

TEST(SettingsRecord, EveryValueKindReads) {
  Tuning t;
  FieldIssues issues;
  // 4294967295 is the largest uint32. Partial objects merge into the current value: offset (1, 2,
  // 3) with y = -1 becomes (1, -1, 3), and white with r and a given keeps its g and b of 1.
  Registry().Read(Json::parse(R"({
      "title": "中文", "crc": 4294967295, "scale": 0.25, "mode": 2, "tags": [],
      "offset": {"y": -1}, "tint": {"r": 0.5, "a": 0},
      "curve": {"keys": [{"time": 1, "value": 2}, {"time": 0, "value": 0}], "postWrapMode": 2}})"),
                  t, issues);
  EXPECT_TRUE(issues.empty());
  EXPECT_EQ(t.title, "中文");
  EXPECT_EQ(t.crc, 4294967295u);
  EXPECT_EQ(t.scale, 0.25f);
  EXPECT_EQ(t.mode, Mode::Auto);
  EXPECT_TRUE(t.tags.empty());
  EXPECT_EQ(t.offset, engine::Vector3(1, -1, 3));
  EXPECT_EQ(t.tint, engine::Color(0.5f, 1, 1, 0));
  ASSERT_EQ(t.curve.Length(), 2);
  EXPECT_EQ(t.curve[0].time, 0);  // keys sorted by time
  EXPECT_EQ(t.curve.PostWrapMode(), engine::WrapMode::Loop);
  // Time 1 is the last key, and the looping curve still gives that key's value 2 there, not the 0
  // at the start.
  EXPECT_EQ(t.curve.Evaluate(1), 2);
}

TEST(SettingsRecord, MembersOfTheWrongTypeKeepTheirValuesAndAreNamed) {
  Tuning t;
  // This element differs from the record's defaults, which lets the test show whether old list
  // elements are reused.
  t.platforms = std::vector<Platform>{{"keep", 1, Mode::On, false}};
  FieldIssues issues;
  // 2147483648 is one above the int32 maximum, 1.0 is a floating number and not accepted for an
  // enum, and a vector must be an object, not an array.
  Registry().Read(Json::parse(R"({
      "title": null, "count": 2147483648, "crc": -1, "scale": "big", "mode": 1.0,
      "tags": ["x", 3], "offset": [1, 2, 3], "platforms": [{"url": 5, "number": 11}],
      "tint": {"g": "0"}})"),
                  t, issues);
  EXPECT_EQ(t.title, "untitled");
  EXPECT_EQ(t.count, 20);
  EXPECT_EQ(t.crc, 7u);
  EXPECT_EQ(t.scale, 1.5f);
  EXPECT_EQ(t.mode, Mode::Off);
  EXPECT_EQ(t.tags, std::vector<std::string>{"a"});  // a list is replaced whole or not at all
  EXPECT_EQ(t.offset, engine::Vector3(1, 2, 3));
  EXPECT_EQ(t.tint, engine::Color::White());
  // The record in the list reads member by member: the good member is taken, the bad one noted.
  ASSERT_EQ(t.platforms->size(), 1u);
  // The result is neither "keep" nor 5: list elements start as fresh records, so a bad member
  // falls back to the record's default.
  EXPECT_EQ((*t.platforms)[0].url, "");
  EXPECT_EQ((*t.platforms)[0].number, 11);
  std::vector<std::string> paths;
  for (const auto& issue : issues) paths.push_back(issue.path);
  // Issues follow registration order, not the order in the JSON: "platforms[0].url" comes before
  // "offset". Paths name the list index or nested member at fault.
  EXPECT_EQ(paths, (std::vector<std::string>{"title", "count", "crc", "scale", "mode", "tags[1]",
                                             "platforms[0].url", "offset", "tint.g"}));
  EXPECT_EQ(issues[1].message, "expected int32, found the integer 2147483648");
}

TEST(SettingsRecord, NullEmptiesAnOptionalAndANonObjectIsRefused) {
  Tuning t;
  t.platforms = std::vector<Platform>{};
  FieldIssues issues;
  EXPECT_TRUE(Registry().Read(Json::parse(R"({"platforms": null})"), t, issues));
  EXPECT_FALSE(t.platforms.has_value());
  // null is valid for an optional member but not for the record itself, which needs an object;
  // Read reports that by returning false.
  for (const char* text : {"null", "[]", "1", "\"x\""}) {
    EXPECT_FALSE(Registry().Read(Json::parse(text), t, issues)) << text;
  }
}

TEST(SettingsRecord, WritesEveryFieldInDeclarationOrderAndReadsBack) {
  Tuning t;
  t.title = "v";
  t.scale = 0.1f;
  t.tint = engine::Color::Clear();
  t.platforms = std::vector<Platform>{{"u", 11, Mode::On, false}};
  t.curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  const auto written = Registry().Write(t);
  std::vector<std::string> keys;
  for (const auto& item : written.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"title", "count", "crc", "scale", "mode", "tags", "platforms", "offset",
                                            "tint", "curve"}));
  // The float is written as 0.1, not as the longer digits of the double it widens to.
  EXPECT_EQ(written["scale"].dump(), "0.1");
  EXPECT_EQ(written["platforms"].dump(), R"([{"url":"u","number":11,"mode":1,"encrypted":false}])");

  Tuning back;
  FieldIssues issues;
  // Going through dump and parse proves the text form, not just the JSON object in memory.
  Registry().Read(Json::parse(written.dump()), back, issues);
  EXPECT_TRUE(issues.empty());
  // Comparing the two written forms covers all registered fields in one check.
  EXPECT_EQ(Registry().Write(back), written);
}

TEST(SettingsRecord, NonFiniteFloatsTravelAsTexts) {
  Tuning t;
  t.scale = INFINITY;
  // JSON has no number for infinity or NaN, so texts stand in for them in both directions.
  EXPECT_EQ(Registry().Write(t)["scale"], "Infinity");
  FieldIssues issues;
  Registry().Read(Json::parse(R"({"scale": "NaN"})"), t, issues);
  EXPECT_TRUE(std::isnan(t.scale));
  // A number too large for a float becomes infinity here; it does not leave the earlier NaN in
  // place.
  Registry().Read(Json::parse(R"({"scale": 1e300})"), t, issues);
  EXPECT_EQ(t.scale, INFINITY);
}

TEST(TypeRegistry, TypesRegisterOnceAndAreFoundByNameAndType) {
  const auto* tuning = Registry().Find("Test.Tuning");
  ASSERT_NE(tuning, nullptr);
  EXPECT_EQ(Registry().Find<Tuning>(), tuning);
  EXPECT_EQ(Registry().Find("test.tuning"), nullptr);  // names are case-sensitive
  // A type can hold one name and a name one type: this call repeats the type, the next one repeats
  // the name.
  EXPECT_THROW(Registry().Register<Tuning>("Test.Other"), support::lang::DuplicateKeyError);
  EXPECT_THROW(Registry().Register<int>("Test.Tuning"), support::lang::DuplicateKeyError);
  struct Twice {
    int32_t a = 0;
  };
  EXPECT_THROW(Registry().Register<Twice>("Test.Twice", [](auto& r) { r.Field("a", &Twice::a).Field("a", &Twice::a); }),
               support::lang::DuplicateKeyError);
  // The repeated field name aborts the whole registration, so no half-described type can be found
  // afterwards.
  EXPECT_EQ(Registry().Find("Test.Twice"), nullptr);
  std::vector<std::string> names, types;
  for (const auto& field : tuning->Fields()) {
    names.push_back(field.name);
    types.push_back(field.typeName());
  }
  EXPECT_EQ(names.front(), "title");
  // Type names are composed from the inside out, so the optional list of records reads
  // "optional<list<Test.Platform>>" with the registered record name inside.
  EXPECT_EQ(types, (std::vector<std::string>{"string", "int32", "uint32", "float", "enum", "list<string>",
                                             "optional<list<Test.Platform>>", "Vector3", "Color",
                                             "AnimationCurve"}));
}

// Covers single and listed references to other objects, which the value fields above do not.
class Holder : public engine::SettingsAsset {
 public:
  engine::Ref<engine::TextAsset> text;
  std::vector<engine::Ref<engine::Object>> all;
};
const engine::RecordRegistration<Holder> holderRegistration("Test.Holder", [](auto& r) {
  r.Field("text", &Holder::text).Field("all", &Holder::all);
});

TEST(TypeRegistry, ReferenceFieldsNeedAReaderAndWriteAssetNames) {
  const auto* type = Registry().Find<Holder>();
  EXPECT_EQ(type->Fields()[0].typeName(), "ref<TextAsset>");
  EXPECT_EQ(type->Fields()[1].typeName(), "list<ref<Object>>");
  Holder h;
  FieldIssues issues;
  // This Read call is given no means of resolving an asset name, so the reference becomes an issue
  // instead of being dropped silently.
  Registry().Read(Json::parse(R"({"text": {"asset": "x"}})"), h, issues);
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].path, "text");
  EXPECT_EQ(issues[0].message, "references are not read here");

  h.text = engine::Ref<engine::TextAsset>(std::make_shared<engine::TextAsset>("Intro", "x"));
  h.all = {engine::Ref<engine::Object>(), h.text};
  // An empty reference is written as null and keeps its place, so list positions do not shift.
  EXPECT_EQ(Registry().Write(h).dump(), R"({"text":{"asset":"Intro"},"all":[null,{"asset":"Intro"}]})");

  Holder copy;
  type->Copy(&h, &copy);
  EXPECT_EQ(copy.text, h.text);  // no remap: the same asset
  auto other = engine::Ref<engine::TextAsset>(std::make_shared<engine::TextAsset>("Other", "y"));
  // The remap function picks the object that each copied reference will point to. It swaps the
  // Intro asset for Other in both the single field and the list, and returns other objects
  // unchanged.
  type->Copy(&h, &copy, [&](const std::shared_ptr<engine::Object>& o) {
    return o == h.text.Shared() ? std::static_pointer_cast<engine::Object>(other.Shared()) : o;
  });
  EXPECT_EQ(copy.text, other);
  EXPECT_EQ(copy.all[1], other);
  EXPECT_FALSE(copy.all[0].HasTarget());
}

TEST(TypeRegistry, SettingsAssetsAreMadeByNameOrAtRunTime) {
  auto made = Registry().CreateSettings("Test.Derived");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->TypeName(), "Test.Derived");
  auto* derived = dynamic_cast<Derived*>(made.Get());
  ASSERT_NE(derived, nullptr);
  FieldIssues issues;
  // Read on the type works on a bare record pointer, which RecordOf obtains from the asset; the
  // empty text is the path prefix for issues.
  Registry().Find("Test.Derived")->Read(Json::parse(R"({"count": 9, "extra": 1, "title": "ignored"})"),
                                        Registry().Find("Test.Derived")->RecordOf(*made), "", issues);
  EXPECT_EQ(derived->count, 9);
  EXPECT_EQ(derived->extra, 1);
  EXPECT_EQ(derived->title, "untitled");  // not a field of Test.Derived
  // CreateSettings returns null both for a registered type that is not a settings asset and for an
  // unknown name.
  EXPECT_EQ(Registry().CreateSettings("Test.Platform"), nullptr);  // a plain record is no asset
  EXPECT_EQ(Registry().CreateSettings("Nope"), nullptr);
  EXPECT_EQ(Registry().Find("Test.Tuning")->RecordOf(*engine::SettingsAsset::CreateInstance<Derived>()) != nullptr,
            true);  // a derived asset holds the base record
  auto runTime = engine::SettingsAsset::CreateInstance<Tuning>();
  EXPECT_EQ(runTime->count, 20);
  EXPECT_TRUE(runTime->IsAlive());
}

}  // namespace
