#pragma once
// Declares the fields of a record type T while it registers:
//
//   registry.Register<VersionPlatformInfo>("BrimelFrame.VersionPlatformInfo", [](auto& r) {
//     r.Field("CDNUrl", &VersionPlatformInfo::CDNUrl);
//     r.Field("MEncrypted", &VersionPlatformInfo::MEncrypted);
//   });
//
// The JSON key of a field is its name; fields are written in the order they are declared.

#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/RecordType.h"
#include "engine/assets/SettingsAsset.h"
#include "support/lang/Exceptions.h"

namespace engine {

template <class T>
class RecordBuilder {
 public:
  explicit RecordBuilder(RecordType& type) : type_(type) {
    if constexpr (std::is_base_of_v<SettingsAsset, T>) {
      type_.createAsset_ = [] { return std::static_pointer_cast<SettingsAsset>(std::make_shared<T>()); };
      type_.recordOf_ = [](SettingsAsset& asset) -> void* { return dynamic_cast<T*>(&asset); };
    }
  }

  // A member of T or of one of its bases. A name given twice raises DuplicateKeyError.
  template <class F, class C>
  RecordBuilder& Field(std::string name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the record or a base of it");
    if (type_.FindField(name)) {
      throw support::lang::DuplicateKeyError("field " + name + " is declared twice in " + type_.Name());
    }
    FieldInfo field;
    field.name = name;
    field.typeName = [] { return FieldCodec<F>::TypeName(); };
    field.read = [member](const Json& j, void* record, const std::string& path, FieldIssues& issues) {
      return FieldCodec<F>::Read(j, static_cast<T*>(record)->*member, path, issues);
    };
    field.write = [member](const void* record) { return FieldCodec<F>::Write(static_cast<const T*>(record)->*member); };
    field.copy = [member](const void* from, void* to) {
      static_cast<T*>(to)->*member = static_cast<const T*>(from)->*member;
    };
    type_.fields_.push_back(std::move(field));
    return *this;
  }

 private:
  RecordType& type_;
};

}  // namespace engine
