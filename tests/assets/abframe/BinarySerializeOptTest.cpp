/*
 * Both tables are written to a temporary folder as binary and XML, read back and compared with the
 * originals. Failures surface in different ways: writers return false and log the type, the XML
 * file reader returns an empty optional and logs the path, and the binary reader throws on a
 * damaged stream but quietly returns an empty optional for a sound stream of another type. The
 * last two tests need no files and pass streams straight from memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assets/abframe/BinarySerializeOpt.h"
#include "support/nrbf/NrbfError.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using BrimelFrame::ABFrame::BinarySerializeOpt;
using engine::LogChannel;
using assets::tables::ABBase;
using assets::tables::ABMD5;
using assets::tables::ABMD5Base;
using assets::tables::AssetBundleConfig;
using vostre::test::CapturedLog;
using vostre::test::TempFolder;

// Each test gets its own folder, log and tables, so entry counts and folder listings are exact.
class BinarySerializeOptFiles : public testing::Test {
 protected:
  TempFolder folder;
  CapturedLog log;
  AssetBundleConfig catalogue{std::vector<ABBase>{
      {"Assets/Configs/a.bytes", 7, "configs", "a", assets::tables::TextList{"fonts"}}}};
  ABMD5 md5{"2.0", std::vector<ABMD5Base>{{"configs", "d41d8cd98f00b204e9800998ecf8427e", 3.5f}}};
};

TEST_F(BinarySerializeOptFiles, BinaryFilesRoundTrip) {
  const std::string path = folder.File("AssetbundleConfig.bytes");
  folder.Write("AssetbundleConfig.bytes", std::string(10000, 'x'));  // a longer old file is replaced whole
  ASSERT_TRUE(BinarySerializeOpt::BinarySerilize(path, catalogue));
  auto bytes = TempFolder::ReadBytes(path);
  EXPECT_EQ(BinarySerializeOpt::BinaryDeserilize<AssetBundleConfig>(bytes), catalogue);
  // Another table's stream is not this record.
  EXPECT_EQ(BinarySerializeOpt::BinaryDeserilize<ABMD5>(bytes), std::nullopt);

  ASSERT_TRUE(BinarySerializeOpt::BinarySerilize(folder.File("ABMD5.bytes"), md5));
  EXPECT_EQ(BinarySerializeOpt::BinaryDeserilize<ABMD5>(TempFolder::ReadBytes(folder.File("ABMD5.bytes"))), md5);
  // This also covers the mismatched read above: asking for the wrong table leaves no log line.
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(BinarySerializeOptFiles, XmlFilesRoundTrip) {
  ASSERT_TRUE(BinarySerializeOpt::Xmlserialize(folder.File("ABMD5.xml"), md5));
  EXPECT_EQ(BinarySerializeOpt::XmlDeserialize<ABMD5>(folder.File("ABMD5.xml")), md5);
  // The same file is read by path and then as text already in memory; both ways must give the same
  // record.
  EXPECT_EQ(BinarySerializeOpt::StringDeserilize<ABMD5>(folder.Read("ABMD5.xml")), md5);
  ASSERT_TRUE(BinarySerializeOpt::Xmlserialize(folder.File("AssetbundleConfig.xml"), catalogue));
  EXPECT_EQ(BinarySerializeOpt::XmlDeserialize<AssetBundleConfig>(folder.File("AssetbundleConfig.xml")), catalogue);
}

TEST_F(BinarySerializeOptFiles, WriteFailuresAreLoggedWithTheType) {
  // The folder "none" does not exist and the writers do not create it, so opening the target
  // fails.
  const std::string missingFolder = folder.File("none/AssetbundleConfig.bytes");
  EXPECT_FALSE(BinarySerializeOpt::BinarySerilize(missingFolder, catalogue));
  EXPECT_FALSE(BinarySerializeOpt::Xmlserialize(folder.File("none/ABMD5.xml"), md5));
  auto errors = log->Texts(LogChannel::Error);
  ASSERT_EQ(errors.size(), 2u);
  // Only the part up to the comma is fixed. The logged type carries the BrimelFrame.ABFrame name,
  // not the C++ namespace assets::tables.
  EXPECT_EQ(errors[0].rfind("此类无法转换成二进制 BrimelFrame.ABFrame.AssetBundleConfig,", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1].rfind("此类无法转换成xml BrimelFrame.ABFrame.ABMD5,", 0), 0u) << errors[1];
}

TEST_F(BinarySerializeOptFiles, AFailedWriteKeepsTheOldFile) {
  const std::string path = folder.Write("ABMD5.xml", "old");
  // XML 1.0 does not allow the character U+0001, so the failure comes from the content while the
  // path itself is writable.
  ABMD5 unwritable{"\x01", std::nullopt};
  EXPECT_FALSE(BinarySerializeOpt::Xmlserialize(path, unwritable));
  EXPECT_EQ(folder.Read("ABMD5.xml"), "old");
  // The listing must be exactly the old file, so a partial or temporary file left beside it fails
  // the test too.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"ABMD5.xml"});
}

TEST_F(BinarySerializeOptFiles, XmlReadFailuresAreLoggedWithThePath) {
  const std::string missing = folder.File("missing.xml");
  const std::string bad = folder.Write("bad.xml", "<ABMD5>");
  EXPECT_EQ(BinarySerializeOpt::XmlDeserialize<ABMD5>(missing), std::nullopt);
  EXPECT_EQ(BinarySerializeOpt::XmlDeserialize<ABMD5>(bad), std::nullopt);
  // A folder exists but cannot be read as a file; it must end like the missing and the malformed
  // file, with an empty optional and a line of its own.
  EXPECT_EQ(BinarySerializeOpt::XmlDeserialize<ABMD5>(folder.Path()), std::nullopt);
  auto errors = log->Texts(LogChannel::Error);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0].rfind("此xml无法转成二进制: " + missing + ",", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1].rfind("此xml无法转成二进制: " + bad + ",", 0), 0u) << errors[1];
  EXPECT_EQ(errors[2].rfind("此xml无法转成二进制: " + folder.Path() + ",", 0), 0u) << errors[2];
}

TEST(BinarySerializeOpt, BadStreamsRaise) {
  // Three bytes end inside the stream's header record, which takes 17 bytes, so the reader fails
  // before it can learn which class is stored.
  const uint8_t truncated[] = {0x00, 0x01, 0x00};
  EXPECT_THROW(BinarySerializeOpt::BinaryDeserilize<AssetBundleConfig>(truncated), support::nrbf::NrbfError);
}

TEST(BinarySerializeOpt, MappedRecordsComeThroughTheTypeMap) {
  struct Settings {
    std::string Version;
  };
  support::nrbf::TypeMap types;
  // The map is keyed by the class name in the stream, not by the C++ type, which lets a local
  // struct receive an ABMD5 record. The converter reads Version alone, so the absent list written
  // below does not matter.
  types.Accept<Settings>("BrimelFrame.ABFrame.ABMD5", [](const support::nrbf::ClassValue& instance,
                                                         const support::nrbf::TypeMap&) {
    return Settings{instance.Field("Version").AsString()};
  });
  auto stream = assets::tables::WriteABMD5(ABMD5{"9.9", std::nullopt});
  auto settings = BinarySerializeOpt::BinaryDeserilize<Settings>(stream, types);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->Version, "9.9");
  support::nrbf::TypeMap none;
  // With no converter for the class the result is empty rather than an exception, the same outcome
  // as reading another table's stream.
  EXPECT_FALSE(BinarySerializeOpt::BinaryDeserilize<Settings>(stream, none));
}

}  // namespace
