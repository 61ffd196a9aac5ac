/*
 * Writes bundles with BundleWriter, reads them back through AssetBundle and checks the objects,
 * names and log lines that result. SampleWriter supplies one bundle with most asset kinds, which
 * the round trip, file, async and unload tests share; each call builds it afresh, so no test sees
 * another's objects. A bundle hands out one object per asset, and the tests compare references to
 * prove it. The async tests also need a current Scheduler, because their requests finish only when
 * a later frame runs.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Font.h"
#include "engine/assets/FontAsset.h"
#include "tools/content/writers/BundleWriter.h"
#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/assets/Shader.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/assets/ZipArchiveReader.h"
#include "engine/core/Scheduler.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using engine::AssetBundle;
using engine::AssetKind;
using engine::BundleWriter;
using engine::LogChannel;

// Settings type used to check how JSON fills a record: plain numbers with defaults that differ
// from zero, a single reference and a list of references.
class BundleVolume : public engine::SettingsAsset {
 public:
  float volume = 1;
  int32_t channel = 3;
  engine::Ref<engine::Sprite> icon;
  std::vector<engine::Ref<engine::Texture>> textures;
};
// Ties the "type" text in the JSON to this class and the keys under "value" to its members. At
// namespace scope it is registered before the tests run, and a settings asset naming an unknown
// type would fail to load.
const engine::RecordRegistration<BundleVolume> volumeRegistration("Test.BundleVolume", [](auto& r) {
  r.Field("volume", &BundleVolume::volume).Field("channel", &BundleVolume::channel);
  r.Field("icon", &BundleVolume::icon).Field("textures", &BundleVolume::textures);
});

BundleWriter SampleWriter() {
  BundleWriter writer("ui");
  writer.AddDependency("common").AddDependency("fonts");
  // Starts with the UTF-8 byte order mark, to tell Text() from Bytes() later.
  writer.AddAsset("Assets/Config/Intro.bytes", AssetKind::Text, "\xEF\xBB\xBFhello");
  // "Star" and "Icon" are added further down, so the references don't depend on the order of the
  // assets. "channel" is left out to show that its default stays.
  writer.AddAsset("Volume", AssetKind::Settings,
                  R"({"type": "Test.BundleVolume", "value": {"volume": 0.5, "icon": {"asset": "Star"},
                                                             "textures": [{"asset": "Icon"}, null]}})");
  // The last argument names the archive entry apart from the asset, so "Icon" must be found by the
  // description and not by its file name.
  writer.AddAsset("Icon", AssetKind::Texture,
                  R"({"width": 2, "height": 1, "format": 4, "data": "texels/Icon.raw",
                      "sprite": {"rect": {"x": 1, "width": 1, "height": 1}, "pixelsPerUnit": 50}})",
                  "textures/Icon.texture");
  // Eight bytes for the 2 x 1 texels of "Icon", whose "data" member names this entry. A file added
  // this way is no asset, so GetAllAssetNames doesn't list it.
  writer.AddFile("texels/Icon.raw", std::string(8, '\x7f'));
  writer.AddAsset("Star", AssetKind::Sprite, R"({"texture": "Icon", "rect": {"width": 1, "height": 1}})");
  writer.AddAsset("Panel", AssetKind::Template, R"({"name": "Panel", "children": []})");
  writer.AddAsset("Click", AssetKind::Audio, R"({"length": 0.25})");
  writer.AddAsset("Glow", AssetKind::Material,
                  R"({"shader": "UI/Glow", "floats": {"_Power": 2}, "colors": {"_Color": {"r": 1}}, "keywords": ["A"]})");
  writer.AddAsset("GlowShader", AssetKind::Shader, R"({"name": "UI/Glow", "supported": false})");
  writer.AddAsset("Quad", AssetKind::Mesh,
                  R"({"vertices": [{"x": 0}, {"x": 1}, {"y": 1}], "triangles": [0, 1, 2]})");
  return writer;
}

TEST(BundleRoundTrip, EveryAssetKindReadsBackAsWritten) {
  vostre::test::CapturedLog log;
  // The archive is a temporary string, gone before the first LoadAsset, so the bundle can't depend
  // on the caller keeping the bytes.
  auto bundle = AssetBundle::LoadFromMemory(SampleWriter().Write());
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->GetName(), "ui");
  EXPECT_EQ(bundle->Dependencies(), (std::vector<std::string>{"common", "fonts"}));
  // Names come back in the order they were added, although the entries in the archive are sorted.
  EXPECT_EQ(bundle->GetAllAssetNames(),
            (std::vector<std::string>{"Assets/Config/Intro.bytes", "Volume", "Icon", "Star", "Panel", "Click", "Glow",
                                      "GlowShader", "Quad"}));

  auto intro = bundle->LoadAsset<engine::TextAsset>("Assets/Config/Intro.bytes");
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->GetName(), "Intro");  // the file name without folder and extension
  EXPECT_EQ(intro->Text(), "hello");
  EXPECT_EQ(intro->Bytes(), "\xEF\xBB\xBFhello");

  auto volume = bundle->LoadAsset<BundleVolume>("Volume");
  ASSERT_NE(volume, nullptr);
  EXPECT_EQ(volume->volume, 0.5f);
  // Absent from the JSON, so the member's initial value remains.
  EXPECT_EQ(volume->channel, 3);
  EXPECT_EQ(volume->icon, bundle->LoadAsset<engine::Sprite>("Star"));  // references resolve in the bundle
  // The null in the list keeps its place as an empty reference, so the list has two elements and
  // not one.
  ASSERT_EQ(volume->textures.size(), 2u);
  EXPECT_EQ(volume->textures[0], bundle->LoadAsset<engine::Texture2D>("Icon"));
  EXPECT_EQ(volume->textures[1], nullptr);

  auto texture = bundle->LoadAsset<engine::Texture2D>("Icon");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 2);
  EXPECT_EQ(texture->RawTextureData(), std::string(8, '\x7f'));
  auto iconSprite = bundle->LoadAsset<engine::Sprite>("Icon");  // an image loads as its sprite too
  ASSERT_NE(iconSprite, nullptr);
  EXPECT_EQ(iconSprite->GetTexture(), texture);
  // The rect in the JSON has no "y", which reads as 0.
  EXPECT_EQ(iconSprite->GetRect(), engine::Rect(1, 0, 1, 1));
  EXPECT_EQ(iconSprite->PixelsPerUnit(), 50);
  EXPECT_EQ(bundle->LoadAsset("Icon"), texture);  // untyped: the main object

  auto star = bundle->LoadAsset<engine::Sprite>("Star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->GetTexture(), texture);
  // A sprite is not its texture: asking for the wrong type gives null, even though "Star" points
  // at one.
  EXPECT_EQ(bundle->LoadAsset<engine::Texture2D>("Star"), nullptr);

  ASSERT_NE(bundle->LoadAsset<engine::ObjectTemplate>("Panel"), nullptr);
  // The one node is the root itself, as "children" is empty.
  EXPECT_EQ(bundle->LoadAsset<engine::ObjectTemplate>("Panel")->Tree().Nodes().size(), 1u);
  EXPECT_EQ(bundle->LoadAsset<engine::AudioClip>("Click")->Length(), 0.25f);
  auto glow = bundle->LoadAsset<engine::Material>("Glow");
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->ShaderName(), "UI/Glow");
  EXPECT_EQ(glow->Floats().at("_Power"), 2);
  // Channels left out are 0, alpha included, so {"r": 1} is a fully transparent red.
  EXPECT_EQ(glow->Colors().at("_Color"), engine::Color(1, 0, 0, 0));
  auto shader = bundle->LoadAsset<engine::Shader>("GlowShader");
  // The shader's name comes from its JSON and not from the asset name "GlowShader".
  EXPECT_EQ(shader->GetName(), "UI/Glow");
  EXPECT_FALSE(shader->IsSupported());
  EXPECT_EQ(bundle->LoadAsset<engine::Mesh>("Quad")->triangles, (std::vector<int32_t>{0, 1, 2}));
  // The capture covers the whole test, so this also shows that the null for "Star" as a texture
  // was given without a log line.
  EXPECT_TRUE(log->Entries().empty());
}

// Bad references cost a warning each and the settings still load. The asset "Text" exists but is
// no sprite, so icon stays null. The {"object": 1} element is dropped and leaves the list empty,
// unlike a null element, which keeps its place.
TEST(BundleRoundTrip, SettingsReferencesOfTheWrongTypeOrToObjectsAreWarned) {
  BundleWriter writer("refs");
  writer.AddAsset("Volume", AssetKind::Settings,
                  R"({"type": "Test.BundleVolume", "value": {"icon": {"asset": "Text"}, "textures": [{"object": 1}]}})");
  writer.AddAsset("Text", AssetKind::Text, "t");
  vostre::test::CapturedLog log;
  auto bundle = AssetBundle::LoadFromMemory(writer.Write());
  auto volume = bundle->LoadAsset<BundleVolume>("Volume");
  ASSERT_NE(volume, nullptr);
  EXPECT_EQ(volume->icon, nullptr);
  EXPECT_TRUE(volume->textures.empty());
  EXPECT_EQ(log->Texts(LogChannel::Warning),
            (std::vector<std::string>{"AssetBundle refs: asset Volume: value.icon: no asset \"Text\" of the field's type",
                                      "AssetBundle refs: asset Volume: value.textures: a settings asset has no objects to point at"}));
}

// A repeated load returns the same object, and a request for another type is null without
// disturbing the one kept. Lookup takes the full name with exact case, so "Intro", which is what
// GetName() returns, doesn't find the asset.
TEST(BundleRoundTrip, LoadsKeepOneObjectPerAssetAndCheckTheType) {
  auto bundle = AssetBundle::LoadFromMemory(SampleWriter().Write());
  ASSERT_NE(bundle, nullptr);
  auto first = bundle->LoadAsset<engine::TextAsset>("Assets/Config/Intro.bytes");
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Assets/Config/Intro.bytes"), first);
  EXPECT_EQ(bundle->LoadAsset<engine::Texture2D>("Assets/Config/Intro.bytes"), nullptr);
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Intro"), nullptr);  // names match whole
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("assets/config/intro.bytes"), nullptr);
  EXPECT_EQ(bundle->LoadAsset("missing"), nullptr);
  EXPECT_TRUE(bundle->Contains("Volume"));
  EXPECT_FALSE(bundle->Contains("volume"));
}

TEST(BundleWriter, OutputIsDeterministicSortedAndDated) {
  const std::string a = SampleWriter().Write();
  // Two separate writers give the same bytes, so nothing in the output may come from a clock, a
  // random source or unordered iteration.
  EXPECT_EQ(a, SampleWriter().Write());
  // The first local header belongs to the first name in byte order; DOS time 00:00, date 2000-01-01.
  ASSERT_GT(a.size(), 30u);
  EXPECT_EQ(a.substr(0, 4), "PK\x03\x04");
  // The length 4 is needed because a plain literal would end at its first zero byte. The fields
  // are little-endian: time 0, then date 0x2821, whose bits hold 20 years after 1980, month 1 and
  // day 1.
  EXPECT_EQ(a.substr(10, 4), std::string("\x00\x00\x21\x28", 4));
  // The name length is little-endian at offset 26. The casts keep a byte above 127 from turning
  // negative where char is signed. Here the name has 25 bytes, so it fills offsets 30 to 54.
  const uint16_t nameLength = static_cast<uint8_t>(a[26]) | static_cast<uint8_t>(a[27]) << 8;
  EXPECT_EQ(a.substr(30, nameLength), "Assets/Config/Intro.bytes");
  EXPECT_EQ(a.substr(8, 2), std::string("\x08\x00", 2));  // deflate

  std::string error;
  auto contents = engine::ZipArchiveReader::ReadAll(a, error);
  ASSERT_TRUE(contents) << error;
  std::vector<std::string> names;
  for (const auto& entry : contents->entries) names.push_back(entry.name);
  // The order is by byte, so capitals come before small letters and bundle.json follows "Volume".
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_NE(std::find(names.begin(), names.end(), "bundle.json"), names.end());
}

// The first asset takes both the name "a" and the file "a". The next two calls each clash with one
// of these, then come a path that leaves the archive, the entry reserved for the description, an
// absolute name that would become the file name, and an empty bundle name.
TEST(BundleWriter, RefusesBadNames) {
  BundleWriter writer("b");
  writer.AddAsset("a", AssetKind::Text, "x");
  EXPECT_THROW(writer.AddAsset("a", AssetKind::Text, "y", "other"), support::lang::ArgumentError);
  EXPECT_THROW(writer.AddAsset("b", AssetKind::Text, "y", "a"), support::lang::ArgumentError);
  EXPECT_THROW(writer.AddAsset("c", AssetKind::Text, "y", "../c"), support::lang::ArgumentError);
  EXPECT_THROW(writer.AddAsset("d", AssetKind::Text, "y", "bundle.json"), support::lang::ArgumentError);
  EXPECT_THROW(writer.AddAsset("/abs", AssetKind::Text, "y"), support::lang::ArgumentError);
  EXPECT_THROW(BundleWriter(""), support::lang::ArgumentError);
}

TEST(BundleFile, LoadsFromAFileWrittenAtomically) {
  vostre::test::TempFolder folder;
  std::string error;
  ASSERT_TRUE(SampleWriter().WriteToFile(folder.File("ui.bundle"), error)) << error;
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"ui.bundle"});  // no temporary left
  auto bundle = AssetBundle::LoadFromFile(folder.File("ui.bundle"));
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Assets/Config/Intro.bytes")->Text(), "hello");

  vostre::test::CapturedLog log;
  EXPECT_EQ(AssetBundle::LoadFromFile(folder.File("missing.bundle")), nullptr);
  EXPECT_EQ(AssetBundle::LoadFromFile(folder.Path()), nullptr);  // a folder
  const auto errors = log->Texts(LogChannel::Error);
  ASSERT_EQ(errors.size(), 2u);
  // The path appears twice because the bundle's message wraps the file error, which carries the
  // path itself.
  EXPECT_EQ(errors[0], "AssetBundle: cannot load " + folder.File("missing.bundle") + ": " +
                           folder.File("missing.bundle") + ": No such file or directory");
  EXPECT_EQ(errors[1], "AssetBundle: cannot load " + folder.Path() + ": " + folder.Path() + ": not a regular file");
}

// Makes a scheduler current for the length of one test. TearDown clears it before the member is
// destroyed, so the global pointer never outlives the scheduler.
class AsyncBundle : public ::testing::Test {
 protected:
  void SetUp() override { engine::Scheduler::SetCurrent(&scheduler_); }
  void TearDown() override { engine::Scheduler::SetCurrent(nullptr); }
  void Frame() {
    // The counter is raised first, so the first call runs frame 2, one after the frame in which a
    // test starts its request.
    scheduler_.Advance(++frame_, 0, 0);
    scheduler_.RunFramePhase();
  }

  engine::Scheduler scheduler_;
  int64_t frame_ = 1;
};

// The request starts in frame 1 and stays open when that same frame's phase runs. The phase of
// frame 2 completes it and calls the callback, so "seen" already holds "Icon" when the result is
// checked.
TEST_F(AsyncBundle, LoadCompletesInALaterFrame) {
  scheduler_.Advance(frame_, 0, 0);
  auto bundle = AssetBundle::LoadFromMemory(SampleWriter().Write());
  ASSERT_NE(bundle, nullptr);
  auto request = bundle->LoadAssetAsync<engine::Sprite>("Icon");
  std::vector<std::string> seen;
  request->OnCompleted([&](engine::AssetRequest& done) { seen.push_back(done.Asset()->GetName()); });
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(request->Progress(), 0);
  EXPECT_EQ(request->Asset(), nullptr);
  scheduler_.RunFramePhase();  // the frame it started in
  EXPECT_FALSE(request->IsDone());
  Frame();
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->Progress(), 1);
  EXPECT_EQ(seen, std::vector<std::string>{"Icon"});
  EXPECT_EQ(request->AssetAs<engine::Sprite>(), bundle->LoadAsset<engine::Sprite>("Icon"));
  EXPECT_EQ(request->AssetAs<engine::Texture2D>(), nullptr);
  // Added after completion: runs at once.
  request->OnCompleted([&](engine::AssetRequest&) { seen.push_back("late"); });
  EXPECT_EQ(seen.back(), "late");
}

// A failed lookup still finishes the request. Code waiting for IsDone therefore doesn't hang and
// has to check Asset() for null.
TEST_F(AsyncBundle, AMissingAssetCompletesWithNull) {
  auto bundle = AssetBundle::LoadFromMemory(SampleWriter().Write());
  auto request = bundle->LoadAssetAsync("nothing");
  Frame();
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Asset(), nullptr);
}

// Unload ends the bundle in both cases; the argument decides whether objects already loaded end
// with it. A Ref to an unloaded object tests false, though the object itself stays reachable
// through Raw().
TEST(BundleUnload, FalseKeepsLoadedObjectsAndTrueUnloadsThem) {
  vostre::test::CapturedLog log;
  auto kept = AssetBundle::LoadFromMemory(SampleWriter().Write());
  auto text = kept->LoadAsset<engine::TextAsset>("Assets/Config/Intro.bytes");
  kept->Unload(false);
  EXPECT_FALSE(kept);
  EXPECT_TRUE(text);
  EXPECT_EQ(text->Text(), "hello");
  EXPECT_EQ(kept.Raw()->LoadAsset("Volume"), nullptr);
  EXPECT_EQ(log->Texts(LogChannel::Error), std::vector<std::string>{"AssetBundle ui is unloaded; cannot load Volume"});
  // The first unload already let go of the loaded objects, so even true can't reach the text now.
  kept.Raw()->Unload(true);  // a second unload does nothing
  EXPECT_TRUE(text);

  auto dropped = AssetBundle::LoadFromMemory(SampleWriter().Write());
  auto texture = dropped->LoadAsset<engine::Texture2D>("Icon");
  auto sprite = dropped->LoadAsset<engine::Sprite>("Icon");
  dropped->Unload(true);
  EXPECT_FALSE(texture);
  EXPECT_FALSE(sprite);
  EXPECT_EQ(texture.GetName(), "Icon");  // still readable
}

// Checks the fallbacks as well: "BodySdf" has no line height and takes its point size, 48.5, and
// the empty object "{}" is valid and gets a point size of 36.
TEST(Bundle, FontsAndFontAssetsLoadWithTheirMetrics) {
  BundleWriter writer("fonts");
  writer.AddAsset("Body", AssetKind::Font, R"({"fontSize": 30, "lineHeight": 34})");
  writer.AddAsset("BodySdf", AssetKind::FontAsset, R"({"pointSize": 48.5, "sourceFont": "Body"})");
  writer.AddAsset("PlainSdf", AssetKind::FontAsset, "{}");
  auto bundle = AssetBundle::LoadFromMemory(writer.Write());
  ASSERT_NE(bundle, nullptr);
  auto font = bundle->LoadAsset<engine::Font>("Body");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->FontSize(), 30);
  EXPECT_EQ(font->LineHeight(), 34);
  auto sdf = bundle->LoadAsset<engine::FontAsset>("BodySdf");
  ASSERT_NE(sdf, nullptr);
  EXPECT_EQ(sdf->PointSize(), 48.5f);
  EXPECT_EQ(sdf->LineHeight(), 48.5f);  // none given: the point size
  EXPECT_EQ(sdf->SourceFontName(), "Body");
  auto plain = bundle->LoadAsset<engine::FontAsset>("PlainSdf");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->PointSize(), 36.0f);
  EXPECT_EQ(bundle->LoadAsset<engine::Font>("BodySdf"), nullptr);  // a font asset is not a toolkit font
  EXPECT_EQ(engine::AssetKindName(AssetKind::FontAsset), "fontasset");
  EXPECT_EQ(engine::AssetKindFromExtension("fontasset"), AssetKind::FontAsset);
}

}  // namespace
