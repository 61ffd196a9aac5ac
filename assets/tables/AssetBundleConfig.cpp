/*
 * Converts the bundle catalogue between its stream and its records. A read goes through
 * CatalogueShape when the stream has the usual form, and otherwise through the generic reader and
 * the mappings of CatalogueTypes; a write builds the value graph from the records. In the straight
 * reading an entry is filled in two steps: its texts and number at once, its dependency list only
 * when that object arrives later in the stream. The entries therefore must not move in memory
 * until the reading ends.
 */
#include "assets/tables/AssetBundleConfig.h"

#include <memory>
#include <string>

#include "support/nrbf/Reader.h"
#include "support/nrbf/TypeMap.h"
#include "support/nrbf/Writer.h"
#include "assets/tables/TableNames.h"
#include "assets/tables/TableStreamReader.h"
#include "assets/tables/TableValues.h"

namespace assets::tables {

using support::nrbf::BackingFieldName;
using support::nrbf::BinaryType;
using support::nrbf::Value;
using support::nrbf::ValuePtr;
using support::nrbf::MemberType;
using support::nrbf::GenericList;
using support::nrbf::ClassValue;
using support::nrbf::ClassLayout;
using support::nrbf::PrimitiveType;
using support::nrbf::Reader;
using support::nrbf::Writer;
using support::nrbf::StringPool;
using support::nrbf::TypeMap;

namespace {

const TypeMap& CatalogueTypes() {
  static const TypeMap map = [] {
    TypeMap types;
    types.Accept<ABBase>(std::string(kABBaseClass), [](const ClassValue& instance, const TypeMap&) {
      ABBase entry;
      entry.Path = TextOf(instance.Property("Path"));
      entry.Crc = instance.Property("Crc").As<uint32_t>();
      entry.ABName = TextOf(instance.Property("ABName"));
      entry.AssetName = TextOf(instance.Property("AssetName"));
      // Goes through the generic list helper and not BuildList, since the items are plain texts
      // with no class of their own to map.
      entry.ABDependences = GenericList::Texts(instance.Property("ABDependences"));
      return entry;
    });
    types.Accept<AssetBundleConfig>(std::string(kAssetBundleConfigClass),
                                    [](const ClassValue& instance, const TypeMap& self) {
                                      AssetBundleConfig config;
                                      // A root that lacks the field leaves ABList none, the same
                                      // result as the memberless root gives in the straight
                                      // reading.
                                      if (const Value* list = instance.Find("ABList")) {
                                        config.ABList = self.BuildList<ABBase>(*list);
                                      }
                                      return config;
                                    });
    return types;
  }();
  return map;
}

// The catalogue as the formatter writes it: a root with its list (or without one, which reads as no
// list), entries of five auto-properties, the last a list of dependency names.
class CatalogueShape : public TableStreamReader::Shape {
 public:
  // The second form matches only a root with no members at all. A root with some other single
  // field fails both, and the stream is left to the generic reader.
  bool IsRoot(const ClassLayout& layout) const override {
    return TableStreamReader::Declares(layout, kAssetBundleConfigClass, {{"ABList", BinaryType::SystemClass}}) ||
           TableStreamReader::Declares(layout, kAssetBundleConfigClass, {});
  }
  // The names are static because this runs for each newly declared layout that is not the root's,
  // and the backing field names need building only once.
  bool IsEntry(const ClassLayout& layout) const override {
    static const std::string path = BackingFieldName("Path"), crc = BackingFieldName("Crc"),
                             bundle = BackingFieldName("ABName"), asset = BackingFieldName("AssetName"),
                             dependencies = BackingFieldName("ABDependences");
    // The last member is checked only for being a system class; that it is a list shows when the
    // object itself arrives and its own layout is matched.
    return TableStreamReader::Declares(layout, kABBaseClass,
                                       {{path, BinaryType::String},
                                        {crc, BinaryType::Primitive, PrimitiveType::UInt32},
                                        {bundle, BinaryType::String},
                                        {asset, BinaryType::String},
                                        {dependencies, BinaryType::SystemClass}});
  }
  void ReadRoot(TableStreamReader& in, const ClassLayout& layout) override {
    // A memberless root has no bytes to read here; asking for the list would consume the record
    // that follows. When the list is declared but null, ABList stays none.
    if (!layout.memberNames.empty()) in.EntryList();
  }
  // The reads must follow the order in IsEntry, as the stream carries no names or types beside the
  // values. Swapping Crc and ABName would take a string record's first bytes for the number.
  void ReadEntry(TableStreamReader& in) override {
    ABBase& entry = table.ABList->emplace_back();
    in.Text(entry.Path);
    entry.Crc = in.Fixed<uint32_t>();
    in.Text(entry.ABName);
    in.Text(entry.AssetName);
    // Only the reference is read now. The reader keeps the address of this member and fills it
    // when the list and its item array come.
    in.Texts(entry.ABDependences);
  }
  // The reserve is needed for correctness, not just speed: with 3 entries, growth at the third
  // would move the first two and leave the kept addresses of their dependency lists dangling. No
  // more than `count` entries are announced, so the capacity suffices.
  void MakeEntries(std::size_t count) override { table.ABList.emplace().reserve(count); }

  AssetBundleConfig table;
};

}  // namespace

std::optional<AssetBundleConfig> ReadAssetBundleConfig(std::span<const uint8_t> stream) {
  // The straight reading fails without raising, so errors reach the caller from the generic
  // reading below, which starts again at the first byte.
  if (std::optional<AssetBundleConfig> streamed = ReadStreamedAssetBundleConfig(stream)) return streamed;
  return ToAssetBundleConfig(*Reader::Read(stream));
}

std::optional<AssetBundleConfig> ReadStreamedAssetBundleConfig(std::span<const uint8_t> stream) {
  return TableStreamReader::ReadStraight<CatalogueShape>(stream);
}

std::optional<AssetBundleConfig> ToAssetBundleConfig(const Value& root) {
  if (root.GetKind() != Value::Kind::Class || root.AsClass().ClassName() != kAssetBundleConfigClass) {
    return std::nullopt;
  }
  return CatalogueTypes().Build<AssetBundleConfig>(root);
}

std::vector<uint8_t> WriteAssetBundleConfig(const AssetBundleConfig& config) {
  // The pool and the two list writers serve the whole table, so they must outlive the loop over
  // the entries.
  StringPool texts;
  TextListWriter textLists;
  ListWriter entryLists(kABBaseClass);
  // The order here is also that of the values in the loop below and of IsEntry; the three have to
  // change together.
  auto entryLayout = std::make_shared<const ClassLayout>(
      ClassLayout{std::string(kABBaseClass),
                  std::string(kHostLibrary),
                  {BackingFieldName("Path"), BackingFieldName("Crc"), BackingFieldName("ABName"),
                   BackingFieldName("AssetName"), BackingFieldName("ABDependences")},
                  {MemberType::String(), MemberType::PrimitiveOf(PrimitiveType::UInt32), MemberType::String(),
                   MemberType::String(), MemberType::SystemClass(TextListClass())}});
  auto rootLayout = std::make_shared<const ClassLayout>(ClassLayout{std::string(kAssetBundleConfigClass),
                                                                    std::string(kHostLibrary),
                                                                    {"ABList"},
                                                                    {MemberType::SystemClass(entryLists.ClassName())}});
  // A missing list is written as null, while an empty one becomes a list object without entries,
  // so both read back as they were.
  ValuePtr list = Value::Null();
  if (config.ABList) {
    std::vector<ValuePtr> entries;
    entries.reserve(config.ABList->size());
    for (const ABBase& entry : *config.ABList) {
      entries.push_back(Value::Class(
          ClassValue(entryLayout, {TextValue(entry.Path, texts), Value::Of(entry.Crc), TextValue(entry.ABName, texts),
                                   TextValue(entry.AssetName, texts), textLists.Make(entry.ABDependences, texts)})));
    }
    list = entryLists.Make(std::move(entries));
  }
  return Writer::Write(*Value::Class(ClassValue(rootLayout, {list})));
}

}  // namespace assets::tables
