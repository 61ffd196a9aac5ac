#pragma once
// The run's table of record types: settings assets, the plain records nested in them and component
// types register their fields once, by a full name ("BrimelFrame.VersionInfo"). Content names the
// type of a settings asset by that name; readers find a nested record's fields by its C++ type.
// Main thread only once the program runs; registration from static initialisers is fine.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/RecordBuilder.h"
#include "engine/assets/RecordType.h"
#include "engine/core/Ref.h"
#include "support/lang/Exceptions.h"

namespace engine {

class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  // Registers T under name; describe(RecordBuilder<T>&) declares the fields. A second
  // registration of the name or of T raises DuplicateKeyError.
  template <class T, class Describe>
  const RecordType& Register(std::string name, Describe&& describe) {
    auto type = std::make_unique<RecordType>(std::move(name), typeid(T));
    RecordBuilder<T> builder(*type);
    describe(builder);
    return Add(std::move(type));
  }
  // A record without fields.
  template <class T>
  const RecordType& Register(std::string name) {
    return Register<T>(std::move(name), [](RecordBuilder<T>&) {});
  }

  const RecordType* Find(std::string_view name) const;
  const RecordType* Find(std::type_index type) const;
  template <class T>
  const RecordType* Find() const {
    return Find(typeid(T));
  }

  // Reads j into value; ArgumentError when T is not registered.
  template <class T>
  bool Read(const Json& j, T& value, FieldIssues& issues, const std::string& path = {}) const {
    return Required(typeid(T)).Read(j, &value, path, issues);
  }
  template <class T>
  OrderedJson Write(const T& value) const {
    return Required(typeid(T)).Write(&value);
  }

  // A new settings asset of the named type with its defaults; null when the name is unknown or
  // not a settings asset type.
  Ref<SettingsAsset> CreateSettings(std::string_view name) const;

 private:
  TypeRegistry() = default;
  const RecordType& Add(std::unique_ptr<RecordType> type);
  const RecordType& Required(std::type_index type) const;

  std::map<std::string, std::unique_ptr<RecordType>, std::less<>> byName_;
  std::unordered_map<std::type_index, const RecordType*> byType_;
};

// For registration at start-up from a static object in the record's source file:
//   const engine::RecordRegistration<VersionInfo> registration("BrimelFrame.VersionInfo", [](auto& r) {...});
template <class T>
struct RecordRegistration {
  template <class Describe>
  RecordRegistration(std::string name, Describe&& describe) {
    TypeRegistry::Instance().Register<T>(std::move(name), std::forward<Describe>(describe));
  }
};

}  // namespace engine
