#pragma once
// Writes and reads records in their stored forms for the build tools and the hot-update code (the
// host itself never calls these): object streams (MS-NRBF) and XML. File writes replace the target
// atomically, so a failure leaves the old file as it was. Failures of the file forms are logged on
// the engine's error log and answered with false or none. The asset-path forms read a text asset
// of the content through the resource cache (which is why the class sits in this folder) and give
// their reference back when they have read it.

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/TableFormat.h"
#include "assets/abframe/ResourceManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "support/lang/ByteView.h"
#include "support/lang/Exceptions.h"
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

  // The record of the XML text asset at an asset path. The task fails with NullReferenceError when
  // the content lacks the asset and with FormatError when the text is not the record's XML.
  template <class T>
  static engine::tasks::Task<T> XmlDeserializeRun(std::string path) {
    engine::Ref<engine::TextAsset> text = co_await ResourceManager::Instance()->LoadResource<engine::TextAsset>(path);
    if (!text) throw support::lang::NullReferenceError("cant load TextAsset: " + path);
    std::optional<T> record;
    std::exception_ptr failure;
    try {
      record = TableFormat<T>::FromXml(text->Text());
    } catch (...) {
      failure = std::current_exception();
    }
    ResourceManager::Instance()->ReleaseResource(text.template Cast<engine::Object>());
    if (failure) std::rethrow_exception(failure);
    co_return std::move(*record);
  }

  // The record of the object-stream text asset at an asset path; none, with "cant load TextAsset: "
  // + path on the error log, when the content lacks it, and none, with "load TextAsset exception: "
  // + path + "," + the failure, when the load fails or the bytes are not the record's stream.
  template <class T>
  static engine::tasks::Task<std::optional<T>> BinaryDeserilize(std::string path) {
    std::optional<T> record;
    engine::Ref<engine::TextAsset> text;
    std::optional<std::string> failure;
    try {
      text = co_await ResourceManager::Instance()->LoadResource<engine::TextAsset>(path);
      if (!text) {
        engine::Log::Error("cant load TextAsset: " + path);
        co_return std::nullopt;
      }
      record = TableFormat<T>::FromBinary(support::lang::AsBytes(text->Bytes()));
    } catch (const std::exception& error) {
      failure = error.what();
      record.reset();
    }
    // The reference goes back whether or not the bytes read.
    if (text) ResourceManager::Instance()->ReleaseResource(text.template Cast<engine::Object>());
    if (failure) engine::Log::Error("load TextAsset exception: " + path + "," + *failure);
    co_return record;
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
