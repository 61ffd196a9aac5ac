// The crowd animation's helpers: frame and normalised-time conversions (with the degenerate clips
// mended), the matrix texture, bone trees and paths on broken hierarchies, MD5 text, the event
// order, the two list types and the bake side's min/max codec with its type-restricted reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "battle/crowd/GpuColorSkinInfo.h"
#include "battle/crowd/QuenmarAnimEvent.h"
#include "battle/crowd/QuenmarBetterList.h"
#include "battle/crowd/QuenmarCycleList.h"
#include "battle/crowd/QuenmarUtil.h"
#include "engine/math/BoundingSphere.h"
#include "support/lang/Exceptions.h"
#include "support/nrbf/ClassLayout.h"
#include "support/nrbf/Value.h"
#include "support/nrbf/Writer.h"
#include "tests/battle/crowd/CrowdAnimation.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::Color;
using engine::LogChannel;
using engine::Ref;
using engine::TextureFormat;
using vostre::test::CrowdClip;

// Both conversions divide or multiply by the last frame index, 29 for this 30-frame clip, not by
// the frame count. The one-frame and empty clips are here because that divisor is then zero or
// below.
TEST(QuenmarUtilTest, FrameAndNormalisedTimeConversions) {
  const QuenmarClip clip = CrowdClip("Run", QuenmarWrapMode::Loop, 0);  // 1 s at 30 fps
  const QuenmarClip oneFrame = CrowdClip("Blink", QuenmarWrapMode::Once, 0, 1.0f / 30.0f);
  const QuenmarClip noFrame = CrowdClip("Empty", QuenmarWrapMode::Once, 0, 0);
  struct ToFrame {
    const QuenmarClip* clip;
    float time;
    int32_t frame;
  };
  // 0.5 x 29 = 14.5 must give 14, so the half is not rounded up. Times below 0 or above 1 clamp to
  // the first or last frame, and an empty or null clip gives frame 0.
  for (const ToFrame& c : {ToFrame{&clip, 0, 0}, ToFrame{&clip, 0.5f, 14}, ToFrame{&clip, 1, 29}, ToFrame{&clip, 1.5f, 29},
                           ToFrame{&clip, -1, 0}, ToFrame{&noFrame, 0.5f, 0}, ToFrame{nullptr, 0.5f, 0}}) {
    EXPECT_EQ(QuenmarUtil::NormalizeTimeToFrameIndex(c.clip, c.time), c.frame) << c.time;
  }
  struct ToTime {
    const QuenmarClip* clip;
    int32_t frame;
    float time;
  };
  // Frame 15 maps to 15 / 29, and frames 40 and -3 clamp to 1 and 0. For the one-frame clip the
  // plain formula would be 0 / 0.
  for (const ToTime& c : {ToTime{&clip, 29, 1}, ToTime{&clip, 15, 15.0f / 29.0f}, ToTime{&clip, 40, 1}, ToTime{&clip, -3, 0},
                          ToTime{&oneFrame, 0, 0}, ToTime{&noFrame, 3, 0}, ToTime{nullptr, 3, 0}}) {
    const float time = QuenmarUtil::FrameIndexToNormalizedTime(c.clip, c.frame);
    // A NaN would fail the comparison below too, as it equals nothing; this check names the cause.
    EXPECT_FALSE(std::isnan(time));
    EXPECT_EQ(time, c.time) << c.frame;
  }
}

TEST(QuenmarUtilTest, TheMatrixTextureHoldsTheBytesUnchangedAndRefusesShortOnes) {
  vostre::test::TestWorld t;
  const Ref<QuenmarAnimation> anim = vostre::test::CrowdAnimation();
  auto raw = [](std::string bytes) { return Ref<engine::TextAsset>(std::make_shared<engine::TextAsset>("raw", std::move(bytes))); };

  const std::string bytes = vostre::test::CrowdTexels(TextureFormat::RGBAFloat);
  const Ref<engine::Texture2D> texture = QuenmarUtil::CreateTexture2D(raw(bytes), anim, TextureFormat::RGBAFloat);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetName(), "QuenmarTextureMatrix");
  EXPECT_EQ(texture->Width(), 4);
  EXPECT_EQ(texture->Height(), 4);
  EXPECT_EQ(texture->Format(), TextureFormat::RGBAFloat);
  EXPECT_EQ(texture->MipmapCount(), 1);
  // The texels are matrix numbers, not colours: sRGB conversion would change them, and smoothing
  // or smaller mip levels would mix neighbouring values.
  EXPECT_TRUE(texture->Linear());
  EXPECT_EQ(texture->filterMode, engine::FilterMode::Point);
  EXPECT_FALSE(texture->isReadable());
  EXPECT_FALSE(texture->AppliedWithMipmaps());
  EXPECT_EQ(texture->RawTextureData(), bytes);

  // RGBAHalf takes 8 bytes a texel, so 4 x 4 needs 128 bytes. This data is one byte short, and the
  // result is a null texture plus an error, not a partly filled one.
  EXPECT_FALSE(QuenmarUtil::CreateTexture2D(raw(vostre::test::CrowdTexels(TextureFormat::RGBAHalf, 1)), anim,
                                            TextureFormat::RGBAHalf));
  // The log is read before the two calls with missing arguments, so those are held only to
  // returning null.
  EXPECT_EQ(t.log->Texts(LogChannel::Error),
            std::vector<std::string>{"QuenmarTextureMatrix: 127 bytes do not fill a 4x4 texture"});
  EXPECT_FALSE(QuenmarUtil::CreateTexture2D(Ref<engine::TextAsset>(), anim, TextureFormat::RGBAHalf));
  EXPECT_FALSE(QuenmarUtil::CreateTexture2D(raw(bytes), Ref<QuenmarAnimation>(), TextureFormat::RGBAHalf));
}

// Parent and child links are passed separately and nothing makes them agree, which is what lets
// the test below build contradictory hierarchies. A parent of -1 marks a root.
QuenmarBone Bone(std::string name, int32_t parent, std::vector<int32_t> children) {
  QuenmarBone bone;
  bone.name = std::move(name);
  bone.parentBoneIndex = parent;
  bone.childrenBonesIndices = std::move(children);
  return bone;
}

TEST(QuenmarUtilTest, BoneTreesAndPathsEndOnBrokenHierarchies) {
  QuenmarAnimation anim;
  anim.bones = {Bone("Hips", -1, {1, 3}), Bone("Spine", 0, {2}), Bone("Head", 1, {}), Bone("Leg", 0, {})};
  // The walk is depth first with four spaces a level, so Leg, the second child of Hips, follows
  // everything under Spine.
  EXPECT_EQ(QuenmarUtil::BonesHierarchyTree(anim), "Hips\n    Spine\n        Head\n    Leg\n");
  // The path is found by following parents upwards from Head but is written from the root down.
  EXPECT_EQ(QuenmarUtil::BoneHierarchyPath(anim.bones, 2), "Hips/Spine/Head");
  EXPECT_EQ(QuenmarUtil::BoneHierarchyPath(anim.bones, 0), "Hips");
  // Index 4 is one past the last bone; like -1 it yields an empty path.
  EXPECT_EQ(QuenmarUtil::BoneHierarchyPath(anim.bones, 4), "");
  EXPECT_EQ(QuenmarUtil::BoneHierarchyPath(anim.bones, -1), "");

  // A cycle and indices out of range: each bone once, the walk ends.
  QuenmarAnimation broken;
  // A lists children 7 and -2, which do not exist, B lists A again, and B and C name each other as
  // parent. The tree follows child lists and reaches all three bones from A. The path follows
  // parents, so from C it goes to B, meets C again and never gets to A.
  broken.bones = {Bone("A", -1, {1, 7, -2}), Bone("B", 2, {2, 0}), Bone("C", 1, {1})};
  EXPECT_EQ(QuenmarUtil::BonesHierarchyTree(broken), "A\n    B\n        C\n");
  EXPECT_EQ(QuenmarUtil::BoneHierarchyPath(broken.bones, 2), "B/C") << "the walk up stops at the repeated bone";
}

TEST(QuenmarUtilTest, Md5IsUpperCaseHex) {
  // The sixteen digest bytes become 32 hex digits. The comparison is case-sensitive, so lower-case
  // output would fail.
  EXPECT_EQ(QuenmarUtil::MD5(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(QuenmarUtil::MD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(QuenmarAnimEventTest, GreaterFramesSortFirstAndEqualFramesKeepTheirOrder) {
  const QuenmarAnimEvent a{"a", 3}, b{"b", 7}, c{"c", 3};
  // A negative result means the left event comes first, so frame 7 precedes frame 3: descending
  // order, the reverse of a plain frame comparison.
  EXPECT_LT(b.CompareTo(a), 0);
  EXPECT_GT(a.CompareTo(b), 0);
  EXPECT_EQ(a.CompareTo(c), 0);
  EXPECT_FALSE(QuenmarAnimEvent::SortsBefore(a, a)) << "irreflexive, as a strict weak ordering is";
  std::vector<QuenmarAnimEvent> events = {a, b, c};
  // a and c share frame 3, so neither sorts before the other. Only a stable sort promises to leave
  // a ahead of c; std::sort may swap them.
  std::stable_sort(events.begin(), events.end(), QuenmarAnimEvent::SortsBefore);
  EXPECT_EQ(events[0].eventName, "b");
  EXPECT_EQ(events[1].eventName, "a");
  EXPECT_EQ(events[2].eventName, "c");
}

TEST(QuenmarBetterListTest, GrowsInStepsShiftsOnRemoveAndChecksItsIndexer) {
  // The constructor argument is the growth step. Item 101 no longer fits in 100 slots, so the
  // capacity moves up one step to 200.
  QuenmarBetterList<int32_t> list(100);
  for (int32_t i = 0; i < 101; ++i) list.Add(i);
  EXPECT_EQ(list.size, 101);
  EXPECT_EQ(list.Capacity(), 200);

  QuenmarBetterList<int32_t> range(100);
  const std::vector<int32_t> many(250, 7);
  // 250 items need more than one step of 100 provides, so the buffer takes exactly the needed
  // size. The next item needs 251, and 250 + 100 = 350 is the larger.
  range.AddRange(many);
  EXPECT_EQ(range.Capacity(), 250);
  range.AddRange(std::vector<int32_t>{1});
  EXPECT_EQ(range.Capacity(), 350) << "capacity + increment when that is more than needed";

  QuenmarBetterList<int32_t> small(100);
  small.AddRange(std::vector<int32_t>{10, 20, 30});
  small.RemoveAt(0);
  EXPECT_EQ(small.size, 2);
  EXPECT_EQ(small[0], 20);
  EXPECT_EQ(small[1], 30);
  EXPECT_EQ(small[2], 0) << "the freed slot is cleared";
  // Removal is bounded by size, not capacity: slot 99 exists in the buffer but lies past the two
  // items, so the call is ignored, as is -1.
  small.RemoveAt(99);
  small.RemoveAt(-1);
  EXPECT_EQ(small.size, 2);
  EXPECT_EQ(small[50], 0) << "between size and capacity: readable";
  // The indexer is bounded by the capacity of 100, unlike RemoveAt, so the first index to throw is
  // 100 and not 2.
  EXPECT_THROW(small[100], support::lang::ArgumentOutOfRangeError);
  EXPECT_THROW(small[-1], support::lang::ArgumentOutOfRangeError);
  // Pop takes the last item off, which is why Peek then sees 20.
  EXPECT_EQ(small.Pop(), 30);
  EXPECT_EQ(small.Peek(), 20);

  QuenmarBetterList<engine::BoundingSphere> empty(0);
  // A step of 0 is raised to 1; growing by zero would never make room for the first item.
  EXPECT_EQ(empty.bufferIncrement, 1);
  // Pop and Peek report an empty list through an empty result and do not throw, unlike the
  // indexer.
  EXPECT_FALSE(empty.Pop());
  EXPECT_FALSE(empty.Peek());
  empty.Add(engine::BoundingSphere({1, 2, 3}, 4));
  // Clear drops the items but keeps the buffer for reuse, whereas Release gives up the buffer too,
  // after which even index 0 throws.
  empty.Clear();
  EXPECT_EQ(empty.size, 0);
  EXPECT_EQ(empty.Capacity(), 1);
  empty.Release();
  EXPECT_EQ(empty.Capacity(), 0);
  EXPECT_FALSE(empty.buffer);
  EXPECT_THROW(empty[0], support::lang::ArgumentOutOfRangeError);
}

TEST(QuenmarCycleListTest, NextWrapsToTheFirst) {
  QuenmarCycleList<std::string> cycle;
  EXPECT_FALSE(cycle.Peek());
  cycle.Set(std::vector<std::string>{"a", "b"});
  EXPECT_EQ(cycle.Peek(), "a");
  cycle.Next();
  EXPECT_EQ(cycle.Peek(), "b");
  cycle.Next();
  EXPECT_EQ(cycle.Peek(), "a");
  // This moves the position to the second item before the list is replaced. Were it kept, it would
  // point past the end of the new one-item list.
  cycle.Next();
  cycle.Set(std::vector<std::string>{"c"});
  EXPECT_EQ(cycle.Peek(), "c") << "Set starts over";
}

// Binary mode keeps line-ending translation away from the bytes. A file that cannot be opened
// reads as an empty vector, so callers see a missing file as no data.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GpuColorSkinInfoTest, UpdateMaxMinNormalisesSavesAndReadsBack) {
  vostre::test::TestWorld t;
  vostre::test::TempFolder folder;
  GpuColorSkinInfo info;
  const std::vector<Color> colors = {Color(-2, 0, 1, 3)};
  // The extension is cut off and the suffix MinMaxBinary.bytes put in its place; the returned path
  // is the one written to.
  const std::string path = info.UpdateMaxMin(colors, folder.Path() + "/Skin.asset");
  EXPECT_EQ(path, folder.Path() + "/SkinMinMaxBinary.bytes");
  EXPECT_EQ(info.MinValue, -2);
  EXPECT_EQ(info.MaxValue, 3);
  ASSERT_EQ(info.pixels.size(), 1u);
  EXPECT_EQ(info.pixels[0].r, 0);
  // The range -2 to 3 is 5 wide and is shared by all four channels, so 0 becomes (0 + 2) / 5 = 0.4
  // and 1 becomes 3 / 5 = 0.6.
  EXPECT_EQ(info.pixels[0].g, 0.4f);
  EXPECT_EQ(info.pixels[0].b, 0.6f);
  EXPECT_EQ(info.pixels[0].a, 1);
  // The messages are matched exactly, leading space and spelling included, and in this order: the
  // range first, then the save.
  EXPECT_EQ(t.log->Texts(LogChannel::Info),
            (std::vector<std::string>{" max 3 minWalue -2", "SaveColorInfo success " + path}));

  const auto read = GpuColorSkinInfo::SetColorInfo(ReadFile(path));
  ASSERT_TRUE(read);
  // The reader returns the stored 0 to 1 values and does not scale them back, so getting -2 to 3
  // again takes the min and max as well.
  EXPECT_EQ(*read, std::vector<Color>{Color(0, 0.4f, 0.6f, 1)});

  // One value everywhere: no range to divide by.
  GpuColorSkinInfo flat;
  flat.UpdateMaxMin(std::vector<Color>{Color(5, 5, 5, 5)}, folder.Path() + "/Flat");
  // Min and max are both 5, so the plain formula would be 0 / 0.
  EXPECT_EQ(flat.pixels[0].r, 0);
  EXPECT_FALSE(std::isnan(flat.pixels[0].a));
  EXPECT_EQ(ReadFile(folder.Path() + "/FlatMinMaxBinary.bytes").empty(), false) << "a name without '.' is used whole";

  // No colours: the range stays at its start values and there are no pixels to read.
  GpuColorSkinInfo none;
  none.UpdateMaxMin(std::vector<Color>{}, folder.Path() + "/None.asset");
  // Min starts at the largest float and max at the lowest, so that the first value seen replaces
  // both. Left untouched they are inverted, min above max, and do not describe a range.
  EXPECT_EQ(none.MinValue, 3.4028235e38f);
  EXPECT_EQ(none.MaxValue, -3.4028235e38f);
  // A stream without pixels gives no result at all, not an empty list.
  EXPECT_FALSE(GpuColorSkinInfo::SetColorInfo(ReadFile(folder.Path() + "/NoneMinMaxBinary.bytes")));
}

TEST(GpuColorSkinInfoTest, CopyKeepsValuesAndTheReaderAcceptsOnlyItsOwnLayout) {
  GpuColorSkinInfo info;
  // The range is passed as max, then min. The colours are stored as they are, without normalising,
  // so values such as 10 and -4 survive the round trip.
  info.CopyColorInfo(std::vector<Color>{Color(7, 8, 9, 10), Color(-1, -2, -3, -4)}, 10, -4);
  EXPECT_EQ(info.MaxValue, 10);
  EXPECT_EQ(info.MinValue, -4);
  const std::vector<uint8_t> bytes = info.ToBytes();
  EXPECT_EQ(GpuColorSkinInfo::SetColorInfo(bytes), (std::vector<Color>{Color(7, 8, 9, 10), Color(-1, -2, -3, -4)}));

  // Every cut of the stream is refused, none crashes.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    // The cuts run from an empty span to a stream that lacks just its last byte.
    EXPECT_FALSE(GpuColorSkinInfo::SetColorInfo(std::span<const uint8_t>(bytes.data(), cut))) << cut;
  }

  // The same members under another class name: refused, nothing is built from the stream's names.
  using namespace support::nrbf;
  const MemberType single = MemberType::PrimitiveOf(PrimitiveType::Single);
  // The root differs in its class name alone. If the colour layout or the array below were
  // malformed too, a refusal would prove nothing about the name check.
  auto other = std::make_shared<const ClassLayout>(ClassLayout{
      "System.Diagnostics.Process", GpuColorSkinInfo::kLibrary, {"MinValue", "MaxValue", "pixels"},
      {single, single, MemberType::Class("MyGpuColor[]", GpuColorSkinInfo::kLibrary)}});
  auto color = std::make_shared<const ClassLayout>(
      ClassLayout{"MyGpuColor", GpuColorSkinInfo::kLibrary, {"r", "g", "b", "a"}, {single, single, single, single}});
  ValuePtr pixels = Value::Array(ArrayValue(MemberType::Class("MyGpuColor", GpuColorSkinInfo::kLibrary),
                                            {Value::Class(ClassValue(color, {Value::Of(1.0f), Value::Of(2.0f),
                                                                              Value::Of(3.0f), Value::Of(4.0f)}))}));
  const std::vector<uint8_t> foreign =
      Writer::Write(*Value::Class(ClassValue(other, {Value::Of(0.0f), Value::Of(1.0f), pixels})));
  EXPECT_FALSE(GpuColorSkinInfo::SetColorInfo(foreign));
  // A well-formed stream whose root is a string, not a class, is refused as well.
  EXPECT_FALSE(GpuColorSkinInfo::SetColorInfo(Writer::Write(*Value::String("text"))));
}

}  // namespace
