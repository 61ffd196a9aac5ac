#pragma once
// One registered record type: its name, its fields in declaration order and, for settings assets,
// how to make one. Built by RecordBuilder; held by the TypeRegistry for the whole run.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/FieldCodec.h"

namespace engine {

class SettingsAsset;

struct FieldInfo {
  std::string name;
  // Texts such as "int32", "list<BrimelFrame.VersionPlatformInfo>"; worked out when asked, because
  // a nested record may register after the record that uses it.
  std::function<std::string()> typeName;
  std::function<bool(const Json& j, void* record, const std::string& path, FieldIssues& issues)> read;
  std::function<OrderedJson(const void* record)> write;
  std::function<void(const void* from, void* to)> copy;
};

class RecordType {
 public:
  RecordType(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}

  const std::string& Name() const { return name_; }
  std::type_index Type() const { return type_; }
  const std::vector<FieldInfo>& Fields() const { return fields_; }
  const FieldInfo* FindField(std::string_view name) const;

  // Reads the members that j holds into record (which must be of this type); false, with the record
  // unchanged, when j is not an object. Members that do not read keep their values.
  bool Read(const Json& j, void* record, const std::string& path, FieldIssues& issues) const;
  // Every field, in declaration order.
  OrderedJson Write(const void* record) const;
  // Copies every registered field.
  void Copy(const void* from, void* to) const;

  bool IsSettingsAsset() const { return static_cast<bool>(createAsset_); }
  // A new settings asset with its defaults; null when this is not a settings asset type.
  std::shared_ptr<SettingsAsset> CreateAsset() const;
  // The record inside a settings asset of this type; null when the asset is of another type.
  void* RecordOf(SettingsAsset& asset) const;

 private:
  template <class T>
  friend class RecordBuilder;

  std::string name_;
  std::type_index type_;
  std::vector<FieldInfo> fields_;
  std::function<std::shared_ptr<SettingsAsset>()> createAsset_;
  std::function<void*(SettingsAsset&)> recordOf_;
};

}  // namespace engine
