#include "assets/tables/AssetBundleConfig.h"

#include <memory>
#include <string>

#include "support/nrbf/Reader.h"
#include "support/nrbf/TypeMap.h"
#include "support/nrbf/Writer.h"
#include "assets/tables/TableNames.h"
#include "assets/tables/TableValues.h"

namespace assets::tables {

using support::nrbf::BackingFieldName;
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
      entry.ABDependences = GenericList::Texts(instance.Property("ABDependences"));
      return entry;
    });
    types.Accept<AssetBundleConfig>(std::string(kAssetBundleConfigClass),
                                    [](const ClassValue& instance, const TypeMap& self) {
                                      AssetBundleConfig config;
                                      if (const Value* list = instance.Find("ABList")) {
                                        config.ABList = self.BuildList<ABBase>(*list);
                                      }
                                      return config;
                                    });
    return types;
  }();
  return map;
}

}  // namespace

std::optional<AssetBundleConfig> ReadAssetBundleConfig(std::span<const uint8_t> stream) {
  return ToAssetBundleConfig(*Reader::Read(stream));
}

std::optional<AssetBundleConfig> ToAssetBundleConfig(const Value& root) {
  if (root.GetKind() != Value::Kind::Class || root.AsClass().ClassName() != kAssetBundleConfigClass) {
    return std::nullopt;
  }
  return CatalogueTypes().Build<AssetBundleConfig>(root);
}

std::vector<uint8_t> WriteAssetBundleConfig(const AssetBundleConfig& config) {
  StringPool texts;
  TextListWriter textLists;
  ListWriter entryLists(kABBaseClass);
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
