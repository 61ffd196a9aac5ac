/*
 * Checks that PrivateModuleFile writes a library into a folder only its owner can enter, and that
 * the copy lasts just as long as the object. Folders with wider permissions and symbolic links
 * must be refused with nothing written.
 */
#include <gtest/gtest.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <filesystem>

#include "runtime/hotrt/HotModuleError.h"
#include "runtime/hotrt/PrivateModuleFile.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/runtime/hotrt/EnvelopeBytes.h"

namespace runtime::hotrt {
namespace {

using vostre::test::TempFolder;

TEST(PrivateModuleFileTest, AModuleCopyInAnOwnerOnlyFolderLoadsAndIsGoneAfterwards) {
  TempFolder data;
  const std::string folder = data.File("hotrt");
  const auto library = TempFolder::ReadBytes(VOSTRE_HOTRT_NO_ENTRY_MODULE);
  std::string path;
  void* handle = nullptr;
  {
    const PrivateModuleFile file(folder, "NoEntry", library);
    path = file.Path();
    EXPECT_EQ(TempFolder::ReadBytes(path), library);
    // Opened while the file still exists. The mapping outlives the name, so the symbol lookup
    // works after the scope has removed the file.
    handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  ASSERT_NE(handle, nullptr) << ::dlerror();
  EXPECT_NE(::dlsym(handle, "vostre_hotrt_not_a_module"), nullptr);
  EXPECT_FALSE(std::filesystem::exists(path));
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(PrivateModuleFileTest, AFolderOthersCanEnterOrALinkIsRefused) {
  TempFolder data;
  const std::string open = data.File("open");
  ASSERT_EQ(::mkdir(open.c_str(), 0755), 0);
  // mkdir applies the umask, which could strip the very bits this case needs; chmod sets them
  // regardless.
  ASSERT_EQ(::chmod(open.c_str(), 0755), 0);
  const std::string link = data.File("link");
  std::filesystem::create_directory(data.File("real"));
  ::chmod(data.File("real").c_str(), 0700);
  std::filesystem::create_directory_symlink(data.File("real"), link);
  // The link's target has mode 0700 and would pass by itself, so that refusal is due to the link.
  for (const std::string& folder : {open, link}) {
    try {
      PrivateModuleFile file(folder, "M", vostre::test::Bytes("x"));
      ADD_FAILURE() << folder << " accepted";
    } catch (const HotModuleError& error) {
      EXPECT_EQ(error.Refusal(), HotRefusal::LoadFailed) << error.what();
    }
  }
  EXPECT_TRUE(std::filesystem::is_empty(data.File("real")));
  EXPECT_TRUE(std::filesystem::is_empty(open));
}

}  // namespace
}  // namespace runtime::hotrt
