/*
 * Saves render textures as PNG files below a temporary data root and checks the path, the log and
 * the file itself. One test reads the picture back through libpng; the other passes names that
 * could lead out of the folder and expects an empty path and one error. Each test sets the data
 * root in SetUp, before any save, and TearDown resets it and deletes the folder.
 */
#include "platform/RenderTexturePng.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/CapturedLog.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class RenderTexturePngTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder's name, so the tests of this fixture do not share
    // files.
    root_ = fs::temp_directory_path() / ("vostre-png-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run may have left under the same name.
    fs::remove_all(root_);
    engine::Application::SetDataRoot(root_.string());
  }
  void TearDown() override {
    engine::Application::Reset();
    fs::remove_all(root_);
  }
  fs::path root_;
};

TEST_F(RenderTexturePngTest, SavesADecodablePngInPersistentData) {
  vostre::test::CapturedLog log;
  const auto rt = engine::RenderTexture::Create(4, 4);
  const auto before = engine::RenderTexture::Create(1, 1);
  // Another texture is made active first, to show that saving puts the active one back and does
  // not leave its own or none.
  engine::RenderTexture::SetActive(before);
  const std::string path = SaveRenderTextureToPNG(rt, "123");
  EXPECT_EQ(engine::RenderTexture::active(), before);
  engine::RenderTexture::SetActive({});
  EXPECT_EQ(path, engine::Application::PersistentDataPath() + "/123.png");
  EXPECT_EQ(log->Texts(), (std::vector<std::string>{"正在保存PNG图片....123", path}));

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << image.message;
  EXPECT_EQ(image.width, 4u);
  EXPECT_EQ(image.height, 4u);
  // Only the header was read, so libpng still holds the reader's state and it has to be released
  // by hand.
  png_image_free(&image);
  std::ifstream in(path, std::ios::binary);
  const std::string head(std::istreambuf_iterator<char>(in), {});
  // These eight bytes open every PNG file. The file is read in binary mode so that the line-end
  // bytes among them arrive unchanged.
  EXPECT_EQ(head.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST_F(RenderTexturePngTest, RefusesNamesThatLeaveTheFolder) {
  const auto rt = engine::RenderTexture::Create(2, 2);
  // Parent steps, both kinds of slash, an empty name and a line break are each refused. A dot
  // inside a name is allowed, as the last check shows.
  for (const std::string name : {"../x", "a/b", "a\\b", "..", "", "x\ny"}) {
    SCOPED_TRACE(name);
    vostre::test::CapturedLog log;
    EXPECT_EQ(SaveRenderTextureToPNG(rt, name), "");
    ASSERT_EQ(log->Texts(engine::LogChannel::Error).size(), 1u);
    EXPECT_EQ(log->Texts(engine::LogChannel::Error)[0].rfind("SaveRenderTextureToPNG: refused the file name", 0), 0u);
  }
  EXPECT_FALSE(fs::exists(root_ / "x.png"));
  EXPECT_TRUE(IsPlainFileName("shot-1.v2"));
}

}  // namespace
}  // namespace platform
