#pragma once
// The stored forms of the record types that BinarySerializeOpt reads and writes: the object stream
// and the XML twin of each bundle table, and the class name used in messages. Other records are
// read from object streams through a support::nrbf::TypeMap.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/TableXml.h"
#include "assets/tables/ABMD5.h"
#include "assets/tables/AssetBundleConfig.h"
#include "assets/tables/TableNames.h"

namespace BrimelFrame::ABFrame {

template <class T>
struct TableFormat;

template <>
struct TableFormat<assets::tables::AssetBundleConfig> {
  using Record = assets::tables::AssetBundleConfig;
  static constexpr std::string_view kTypeName = assets::tables::kAssetBundleConfigClass;
  static std::vector<uint8_t> Binary(const Record& record) { return assets::tables::WriteAssetBundleConfig(record); }
  static std::optional<Record> FromBinary(std::span<const uint8_t> bytes) {
    return assets::tables::ReadAssetBundleConfig(bytes);
  }
  static std::string Xml(const Record& record) { return TableXml::Write(record); }
  static Record FromXml(std::string_view text) { return TableXml::ReadAssetBundleConfig(text); }
};

template <>
struct TableFormat<assets::tables::ABMD5> {
  using Record = assets::tables::ABMD5;
  static constexpr std::string_view kTypeName = assets::tables::kABMD5Class;
  static std::vector<uint8_t> Binary(const Record& record) { return assets::tables::WriteABMD5(record); }
  static std::optional<Record> FromBinary(std::span<const uint8_t> bytes) { return assets::tables::ReadABMD5(bytes); }
  static std::string Xml(const Record& record) { return TableXml::Write(record); }
  static Record FromXml(std::string_view text) { return TableXml::ReadABMD5(text); }
};

}  // namespace BrimelFrame::ABFrame
