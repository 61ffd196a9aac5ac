#pragma once
// Writes and reads records in their stored forms for the build tools and the hot-update code (the
// host itself never calls these): object streams (MS-NRBF) and XML. File writes replace the target
// atomically, so a failure leaves the old file as it was. Failures of the file forms are logged on
// the engine's error log and answered with false or none.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/TableFormat.h"
#include "support/nrbf/Reader.h"
#include "support/nrbf/TypeMap.h"

namespace BrimelFrame::ABFrame {

class BinarySerializeOpt {
 public:
  BinarySerializeOpt() = delete;

  // "此类无法转换成二进制 " + type + "," + the failure on the error log, and false.
  template <class T>
  static bool BinarySerilize(const std::string& path, const T& obj) {
    return WriteFile(path, "此类无法转换成二进制 ", TableFormat<T>::kTypeName, [&obj] { return TableFormat<T>::Binary(obj); });
  }

  // XML as UTF-8; "此类无法转换成xml " + type + "," + the failure on the error log, and false.
  template <class T>
  static bool Xmlserialize(const std::string& path, const T& obj) {
    return WriteFile(path, "此类无法转换成xml ", TableFormat<T>::kTypeName, [&obj] {
      std::string text = TableFormat<T>::Xml(obj);
      return std::vector<uint8_t>(text.begin(), text.end());
    });
  }

  // None, with "此xml无法转成二进制: " + path + "," + the failure on the error log, when the file
  // cannot be read or is not the record's XML.
  template <class T>
  static std::optional<T> XmlDeserialize(const std::string& path) {
    std::optional<T> record;
    ReadFile(path, [&record](std::string_view text) { record = TableFormat<T>::FromXml(text); });
    return record;
  }

  // The stream's root as T; none when the root is another kind of object. Raises
  // support::nrbf::NrbfError for a stream that cannot be read.
  template <class T>
  static std::optional<T> BinaryDeserilize(std::span<const uint8_t> bytes) {
    return TableFormat<T>::FromBinary(bytes);
  }
  // The same for a record that `types` maps; none when the root is not of a class it accepts.
  template <class T>
  static std::optional<T> BinaryDeserilize(std::span<const uint8_t> bytes, const support::nrbf::TypeMap& types) {
    support::nrbf::ValuePtr root = support::nrbf::Reader::Read(bytes);
    if (root->GetKind() != support::nrbf::Value::Kind::Class || !types.Accepts(root->AsClass().ClassName())) {
      return std::nullopt;
    }
    return types.Build<T>(*root);
  }

  // Raises support::lang::FormatError for text that is not the record's XML.
  template <class T>
  static T StringDeserilize(std::string_view xmlText) {
    return TableFormat<T>::FromXml(xmlText);
  }

 private:
  static bool WriteFile(const std::string& path, std::string_view failureText, std::string_view typeName,
                        const std::function<std::vector<uint8_t>()>& serialize);
  static void ReadFile(const std::string& path, const std::function<void(std::string_view)>& parse);
};

}  // namespace BrimelFrame::ABFrame
