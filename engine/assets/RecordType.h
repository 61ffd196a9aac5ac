#pragma once
// One registered record type: its name, its fields in declaration order and, for settings assets
// and components, how to make one. Built by RecordBuilder; held by the TypeRegistry for the run.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/FieldInfo.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class SettingsAsset;

enum class RecordKind { Plain, Settings, Component };

class RecordType {
 public:
  RecordType(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}

  const std::string& Name() const { return name_; }
  std::type_index Type() const { return type_; }
  RecordKind Kind() const { return kind_; }
  const std::vector<FieldInfo>& Fields() const { return fields_; }
  const FieldInfo* FindField(std::string_view name) const;

  // Reads the members that j holds into record (which must be of this type); false, with the record
  // unchanged, when j is not an object. Members that do not read keep their values; reference
  // members need references, and are noted as issues without one.
  bool Read(const Json& j, void* record, const std::string& path, FieldIssues& issues,
            ReferenceReader* references = nullptr) const;
  // Every field, in declaration order.
  OrderedJson Write(const void* record) const;
  // Copies every registered field; references through remap when given.
  void Copy(const void* from, void* to, const ObjectRemap& remap = {}) const;

  // A new settings asset or component with its defaults; null for a plain record.
  std::shared_ptr<Object> Create() const { return create_ ? create_() : nullptr; }
  std::shared_ptr<SettingsAsset> CreateAsset() const;
  std::shared_ptr<Component> CreateComponent() const;
  // The per-frame callbacks a component type overrides (for SceneObject::AttachComponent).
  uint8_t ComponentCallbacks() const { return callbacks_; }
  // The record inside an object of this type; null when the object is of another type.
  void* RecordOf(Object& object) const { return recordOf_ ? recordOf_(object) : nullptr; }
  const void* RecordOf(const Object& object) const { return RecordOf(const_cast<Object&>(object)); }

 private:
  template <class T>
  friend class RecordBuilder;

  std::string name_;
  std::type_index type_;
  RecordKind kind_ = RecordKind::Plain;
  std::vector<FieldInfo> fields_;
  std::function<std::shared_ptr<Object>()> create_;
  std::function<void*(Object&)> recordOf_;
  uint8_t callbacks_ = 0;
};

namespace detail {

// While a record is read with a reference reader, the reader its nested records use (null
// otherwise); the field codecs of nested records pass it on. Per thread, as reads are.
ReferenceReader* NestedReferenceReader();

}  // namespace detail

}  // namespace engine
