// The asset-path forms of the table reader: text assets of real bundles through the resource cache.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "assets/Crc32.h"
#include "assets/abframe/BinarySerializeOpt.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/FakeLoadMode.h"

namespace {

using assets::tables::ABBase;
using assets::tables::ABMD5;
using assets::tables::ABMD5Base;
using assets::tables::AssetBundleConfig;
using BrimelFrame::ABFrame::BinarySerializeOpt;
using BrimelFrame::ABFrame::TableFormat;
using engine::LogChannel;

// One bundle named "tables" holds four text assets: a sound and a damaged one for the binary
// reader, and the same pair for the XML reader. Both tests start from this content, so a failed
// read comes from the text or the path, not from the store.
class BinarySerializeOptAssets : public vostre::test::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    const std::vector<uint8_t> stream = TableFormat<AssetBundleConfig>::Binary(catalogue);
    Text("Catalogue.bytes", std::string(stream.begin(), stream.end()));
    // The length is given because the text starts with a zero byte; built from the pointer alone,
    // the string would end there and be empty.
    Text("Broken.bytes", std::string("\x00\x01\x02", 3));
    Text("Md5.xml", TableFormat<ABMD5>::Xml(md5));
    // The element is never closed, so parsing fails although the asset itself loads.
    Text("Broken.xml", "<ABMD5>");
    Bundle(writer, "tables");
    Start();
  }

  void Text(const std::string& name, const std::string& bytes) {
    writer.AddAsset(name, engine::AssetKind::Text, bytes);
    Catalogue(Path(name), "tables", name);
  }
  static std::string Path(const std::string& name) { return "Assets/Configs/" + name; }
  // The references the cache still counts for the asset.
  int32_t References(const std::string& name) {
    // Zero stands both for an item whose references all went back and for a path the cache holds
    // no item for, as with None.bytes.
    auto item = Manager().FinResourceItemByCrc(Crc32::GetCrc32(Path(name)));
    return item ? item->RefCount() : 0;
  }

  engine::BundleWriter writer{"tables"};
  AssetBundleConfig catalogue{std::vector<ABBase>{{"Assets/Configs/a.bytes", 7, "configs", "a", assets::tables::TextList{"fonts"}}}};
  ABMD5 md5{"2.0", std::vector<ABMD5Base>{{"configs", "d41d8cd98f00b204e9800998ecf8427e", 3.5f}}};
};

TEST_F(BinarySerializeOptAssets, StreamsReadByAssetPathWithTheirMissAndFailureTexts) {
  struct Case {
    std::string name;
    bool found;
    std::string errorStart;  // empty: no error line
  };
  const std::vector<Case> cases = {
      {"Catalogue.bytes", true, ""},
      {"None.bytes", false, "cant load TextAsset: Assets/Configs/None.bytes"},
      {"Broken.bytes", false, "load TextAsset exception: Assets/Configs/Broken.bytes,"},
  };
  for (const Case& c : cases) {
    // Without this, an error left by the case before would break the empty check or be taken for
    // this case's line.
    world.log->Clear();
    const std::optional<AssetBundleConfig> read = Run(BinarySerializeOpt::BinaryDeserilize<AssetBundleConfig>(Path(c.name)));
    EXPECT_EQ(read.has_value(), c.found) << c.name;
    if (c.found) {
      EXPECT_EQ(*read, catalogue);
    }
    const std::vector<std::string> errors = Texts(LogChannel::Error);
    if (c.errorStart.empty()) {
      EXPECT_TRUE(errors.empty()) << c.name;
    } else {
      ASSERT_FALSE(errors.empty()) << c.name;
      // Searching backwards from position 0 can only match at the start, so this is a prefix test;
      // the exception text after the comma stays open.
      EXPECT_EQ(errors.back().rfind(c.errorStart, 0), 0u) << errors.back();
      if (c.name == "None.bytes") {
        EXPECT_EQ(errors.back(), c.errorStart) << "nothing follows the path";
      }
    }
    EXPECT_EQ(References(c.name), 0) << c.name << ": the reference goes back";
  }
  // The stream is well formed, so a wrong record type ends as an empty optional, unlike the bytes
  // of Broken.bytes, which also log an error.
  EXPECT_EQ(Run(BinarySerializeOpt::BinaryDeserilize<ABMD5>(Path("Catalogue.bytes"))), std::nullopt)
      << "another table's stream is not this record";
}

TEST_F(BinarySerializeOptAssets, XmlReadByAssetPathFailsItsTaskOnAMissOrBadText) {
  EXPECT_EQ(Run(BinarySerializeOpt::XmlDeserializeRun<ABMD5>(Path("Md5.xml"))), md5);
  EXPECT_EQ(References("Md5.xml"), 0);

  // The task is stepped by hand so that its failure stays inside it until Result() raises it. The
  // binary form reports the same miss as an empty optional.
  engine::tasks::Task<ABMD5> missing = BinarySerializeOpt::XmlDeserializeRun<ABMD5>(Path("None.xml"));
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return missing.IsCompleted(); }));
  EXPECT_THROW(missing.Result(), support::lang::NullReferenceError);

  engine::tasks::Task<ABMD5> broken = BinarySerializeOpt::XmlDeserializeRun<ABMD5>(Path("Broken.xml"));
  ASSERT_TRUE(vostre::test::StepUntil(world, [&] { return broken.IsCompleted(); }));
  EXPECT_THROW(broken.Result(), support::lang::FormatError);
  // The reference must go back even when parsing throws after the load.
  EXPECT_EQ(References("Broken.xml"), 0);
}

}  // namespace
