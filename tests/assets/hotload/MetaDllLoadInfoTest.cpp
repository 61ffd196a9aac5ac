// The five AOT metadata images over the resource cache and an in-process runtime: registered last
// first, at least a frame apart, and every entry leaves the list, whether registered, missing or
// refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "assets/hotload/MetaDllLoadInfo.h"
#include "runtime/hotrt/AotImage.h"
#include "tests/fixtures/HotStoreFixture.h"

namespace {

using BrimelFrame::ABFrame::MetaDllLoadInfo;
using engine::LogChannel;

class MetaDllLoadInfoTest : public vostre::test::HotStoreFixture {
 protected:
  // The indices passed to PathOf and FileImages count in this list's order: 2 is libstdcxx and 3
  // is libstdcxx_ext.
  static const std::vector<std::string>& Names() { return runtime::hotrt::DefaultAotImageNames(); }
  static std::string PathOf(size_t index) { return "Assets/Configs/Assembly/" + Names().at(index) + ".bytes"; }

  // Files an envelope for each image except those whose index is in missing. The image at index
  // foreign is signed with the stranger's key instead of being left out, so it is found but
  // refused.
  void FileImages(const std::vector<size_t>& missing = {}, std::optional<size_t> foreign = std::nullopt) {
    for (size_t i = 0; i < Names().size(); ++i) {
      if (std::find(missing.begin(), missing.end(), i) != missing.end()) continue;
      // An empty optional equals no index, so by default no image is signed by the stranger.
      const std::string bytes = foreign == i ? Sign(Header("aot-image", Names()[i]), "{}", stranger) : ImageEnvelope(Names()[i]);
      File("aot", PathOf(i), bytes);
    }
    File("other", "Assets/Configs/Other.txt", "other");
    StartStore();
  }

  // Steps until the list is empty, noting the list's size and the registered images each frame.
  void RunToEmpty(MetaDllLoadInfo& info) {
    // The first size is noted after the call and before any step. The tests expect it to be 5, so
    // starting the task must not remove an entry by itself.
    auto task = info.LoadWebGLMetadataDLL();
    sizes.push_back(info.MDllPaths.size());
    // The limit of 200 frames turns a list that never empties into a failed check below instead of
    // an endless loop.
    for (int frame = 0; frame < 200 && !info.MDllPaths.empty(); ++frame) {
      world.Step();
      // A size is noted only when it changes, so 5, 4, 3, 2, 1, 0 proves that entries leave
      // singly. Two leaving in one frame would show as a jump such as 5, 3.
      if (sizes.back() != info.MDllPaths.size()) sizes.push_back(info.MDllPaths.size());
      const auto images = runtime->AotImages();
      // Images that appear in the same frame get the same number, which is what the spacing check
      // in the next tests would catch.
      for (size_t i = registeredAt.size(); i < images.size(); ++i) registeredAt.push_back(frame);
    }
    // The task must be complete in the same frame in which the list empties, with no further step.
    EXPECT_TRUE(task.IsCompleted());
  }

  std::vector<std::string> Registered() const {
    std::vector<std::string> names;
    for (const auto& image : runtime->AotImages()) names.push_back(image.name);
    return names;
  }

  std::vector<size_t> sizes;
  std::vector<int> registeredAt;
};

// Both lists hold the same five names in different orders. Registration follows MDllPaths from its
// end, not MAotDllList.
TEST_F(MetaDllLoadInfoTest, NamesThePathsOfThisBuild) {
  MetaDllLoadInfo info;
  EXPECT_EQ(info.MDllPaths, (std::vector<std::string>{"Assets/Configs/Assembly/libvostre.bytes", "Assets/Configs/Assembly/libvostre_tasks.bytes",
                                                      "Assets/Configs/Assembly/libstdcxx.bytes", "Assets/Configs/Assembly/libstdcxx_ext.bytes",
                                                      "Assets/Configs/Assembly/libc.bytes"}));
  EXPECT_EQ(MetaDllLoadInfo::MAotDllList(),
            (std::vector<std::string>{"libstdcxx", "libc", "libstdcxx_ext", "libvostre", "libvostre_tasks"}));
}

TEST_F(MetaDllLoadInfoTest, RegistersLastFirstAFrameApart) {
  FileImages();
  MetaDllLoadInfo info;
  RunToEmpty(info);
  EXPECT_EQ(Registered(), (std::vector<std::string>{"libc", "libstdcxx_ext", "libstdcxx", "libvostre_tasks", "libvostre"}));
  EXPECT_EQ(sizes, (std::vector<size_t>{5, 4, 3, 2, 1, 0}));
  ASSERT_EQ(registeredAt.size(), 5u);
  for (size_t i = 1; i < registeredAt.size(); ++i) EXPECT_GE(registeredAt[i], registeredAt[i - 1] + 1);
  std::vector<std::string> lines;
  // The test in the condition comes before the decrement takes effect in the body, so i runs from
  // 4 down to 0 without wrapping below zero.
  for (size_t i = 5; i-- > 0;) lines.push_back("LoadMetadataForAOTAssembly: ret:" + PathOf(i));
  for (const auto& line : lines) EXPECT_EQ(Count(LogChannel::Info, line), 1) << line;
  EXPECT_EQ(Texts(LogChannel::Error), std::vector<std::string>{});
  for (const auto& image : runtime->AotImages()) EXPECT_EQ(image.mode, runtime::hotrt::AotImageMode::SuperSet);
}

// With libstdcxx absent, its entry is dropped with an info line, and the two entries before it in
// the list still register.
TEST_F(MetaDllLoadInfoTest, AMissingImageIsLoggedAndLeavesTheList) {
  FileImages({2});
  MetaDllLoadInfo info;
  RunToEmpty(info);
  EXPECT_EQ(Registered(), (std::vector<std::string>{"libc", "libstdcxx_ext", "libvostre_tasks", "libvostre"}));
  EXPECT_EQ(Count(LogChannel::Info, "LoadMetadataForAOTAssembly: not found Assets :" + PathOf(2)), 1);
  EXPECT_TRUE(info.MDllPaths.empty());
}

// An image signed by the stranger gives one error with its path and the return code, and no
// success line. The entries still to come are registered as usual.
TEST_F(MetaDllLoadInfoTest, ARefusedImageIsLoggedAndLeavesTheList) {
  FileImages({}, 3);
  MetaDllLoadInfo info;
  RunToEmpty(info);
  EXPECT_EQ(Registered(), (std::vector<std::string>{"libc", "libstdcxx", "libvostre_tasks", "libvostre"}));
  const auto errors = Texts(LogChannel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("LoadMetadataForAOTAssembly: fail " + PathOf(3) + " ")) << errors[0];
  EXPECT_TRUE(errors[0].ends_with(" ret:4")) << errors[0];
  EXPECT_EQ(Count(LogChannel::Info, "LoadMetadataForAOTAssembly: ret:" + PathOf(3)), 0);
  EXPECT_TRUE(info.MDllPaths.empty());
}

}  // namespace
