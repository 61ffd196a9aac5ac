/*
 * Turns pointers to members into type-erased functions that read, write, copy and retarget a field
 * of a record passed as void*. The constructor sets how an object of T is made and reached, and
 * each Field call appends one FieldInfo to the RecordType. ReferenceTraits sorts members at
 * compile time into values, which go through FieldCodec, and references, which are exchanged as
 * Object pointers. The void* must hold the address of the T itself, since the functions cast it
 * straight back.
 */
#pragma once
// Declares the fields of a record type T while it registers:
//
//   registry.Register<VersionPlatformInfo>("BrimelFrame.VersionPlatformInfo", [](auto& r) {
//     r.Field("CDNUrl", &VersionPlatformInfo::CDNUrl);
//     r.Field("MEncrypted", &VersionPlatformInfo::MEncrypted);
//   });
//
// The JSON key of a field is its name; fields are written in the order they are declared. A
// settings asset type derives from SettingsAsset, a component type from Component; both need a
// public default constructor. Fields of type Ref<U> or std::vector<Ref<U>> are references.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldCodec.h"
#include "engine/assets/FieldInfo.h"
#include "engine/assets/RecordType.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/core/Ref.h"
#include "engine/scene/BehaviourCallbacks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "support/lang/Exceptions.h"
#include "support/lang/TypeName.h"

namespace engine {

// Picks the field kind from the member's type: int32_t is a Value, Ref<Font> a Reference and
// std::vector<Ref<Font>> a ReferenceList. Target exists only for the two reference kinds.
template <class F>
struct ReferenceTraits {
  static constexpr FieldKind kKind = FieldKind::Value;
};
template <class U>
struct ReferenceTraits<Ref<U>> {
  static constexpr FieldKind kKind = FieldKind::Reference;
  using Target = U;
};
template <class U>
struct ReferenceTraits<std::vector<Ref<U>>> {
  static constexpr FieldKind kKind = FieldKind::ReferenceList;
  using Target = U;
};

namespace detail {

OrderedJson WriteReference(const std::shared_ptr<Object>& target);

// A ref without a target stays empty and remap is not called. The result is also empty when remap
// returns an object that is not a U.
template <class U>
Ref<U> Remapped(const Ref<U>& ref, const ObjectRemap& remap) {
  if (!ref.HasTarget()) return {};
  return Ref<U>(std::dynamic_pointer_cast<U>(remap(std::static_pointer_cast<Object>(ref.Shared()))));
}

}  // namespace detail

template <class T>
class RecordBuilder {
 public:
  explicit RecordBuilder(RecordType& type) : type_(type) {
    static_assert(!std::is_same_v<T, Transform>, "every scene object has its transform already");
    // For a T that is neither a settings asset nor a component, the kind, factory, cast and
    // callbacks keep the values RecordType starts with.
    if constexpr (std::is_base_of_v<SettingsAsset, T> || std::is_base_of_v<Component, T>) {
      type_.kind_ = std::is_base_of_v<SettingsAsset, T> ? RecordKind::Settings : RecordKind::Component;
      type_.create_ = [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); };
      // The cast gives the address of the T, which may differ from that of its Object base. It is
      // null when the object is not a T.
      type_.recordOf_ = [](Object& object) -> void* { return dynamic_cast<T*>(&object); };
      type_.callbacks_ = BehaviourCallbacks::Of<T>();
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
    field.name = std::move(name);
    // The choice must be made at compile time, because DescribeReference uses Target, which value
    // types lack.
    if constexpr (ReferenceTraits<F>::kKind == FieldKind::Value) {
      DescribeValue(field, member);
    } else {
      DescribeReference(field, member);
    }
    type_.fields_.push_back(std::move(field));
    return *this;
  }

 private:
  template <class F, class C>
  static void DescribeValue(FieldInfo& field, F C::*member) {
    field.typeName = [] { return FieldCodec<F>::TypeName(); };
    field.read = [member](const Json& j, void* record, const std::string& path, FieldIssues& issues) {
      return FieldCodec<F>::Read(j, static_cast<T*>(record)->*member, path, issues);
    };
    field.write = [member](const void* record) { return FieldCodec<F>::Write(static_cast<const T*>(record)->*member); };
    // The remap goes unused, as a value is assigned as it stands.
    field.copy = [member](const void* from, void* to, const ObjectRemap&) {
      static_cast<T*>(to)->*member = static_cast<const T*>(from)->*member;
    };
  }

  template <class F, class C>
  static void DescribeReference(FieldInfo& field, F C::*member) {
    using U = typename ReferenceTraits<F>::Target;
    static_assert(std::is_base_of_v<Object, U>, "a reference points at an engine object");
    constexpr bool kList = ReferenceTraits<F>::kKind == FieldKind::ReferenceList;
    field.kind = ReferenceTraits<F>::kKind;
    field.typeName = [] {
      const std::string target = "ref<" + std::string(support::lang::TypeName<U>()) + ">";
      return kList ? "list<" + target + ">" : target;
    };
    // Lets TemplateBuilder choose between a scene object and its components. A Ref<Object> field
    // takes anything, so there the scene object, tried first, wins.
    field.accepts = [](const Object& object) {
      if constexpr (std::is_same_v<U, Object>) {
        return true;
      } else {
        return dynamic_cast<const U*>(&object) != nullptr;
      }
    };
    // A single field without a target gives an empty vector, while a list gives one entry for
    // every ref, so positions are kept.
    field.targets = [member](const void* record) {
      std::vector<std::shared_ptr<Object>> targets;
      auto add = [&targets](const Ref<U>& ref) { targets.push_back(std::static_pointer_cast<Object>(ref.Shared())); };
      if constexpr (kList) {
        for (const auto& ref : static_cast<const T*>(record)->*member) add(ref);
      } else {
        if ((static_cast<const T*>(record)->*member).HasTarget()) add(static_cast<const T*>(record)->*member);
      }
      return targets;
    };
    // Replaces the field's whole content. A single field takes the first target and is cleared by
    // an empty vector. In a list, a null or wrongly typed target becomes an empty ref: three
    // targets with a null in the middle still give three refs.
    field.setTargets = [member](void* record, const std::vector<std::shared_ptr<Object>>& targets) {
      auto cast = [](const std::shared_ptr<Object>& target) { return Ref<U>(std::dynamic_pointer_cast<U>(target)); };
      if constexpr (kList) {
        F refs;
        for (const auto& target : targets) refs.push_back(cast(target));
        static_cast<T*>(record)->*member = std::move(refs);
      } else {
        static_cast<T*>(record)->*member = targets.empty() ? Ref<U>() : cast(targets.front());
      }
    };
    field.write = [member](const void* record) {
      if constexpr (kList) {
        OrderedJson out = OrderedJson::array();
        for (const auto& ref : static_cast<const T*>(record)->*member) {
          out.push_back(detail::WriteReference(std::static_pointer_cast<Object>(ref.Shared())));
        }
        return out;
      } else {
        return detail::WriteReference(std::static_pointer_cast<Object>((static_cast<const T*>(record)->*member).Shared()));
      }
    };
    // Each target goes through remap, so a reference to an object being copied lands on its copy.
    // A list is built apart and then moved in, replacing what the destination held.
    field.copy = [member](const void* from, void* to, const ObjectRemap& remap) {
      const F& source = static_cast<const T*>(from)->*member;
      if constexpr (kList) {
        F copies;
        copies.reserve(source.size());
        for (const auto& ref : source) copies.push_back(detail::Remapped(ref, remap));
        static_cast<T*>(to)->*member = std::move(copies);
      } else {
        static_cast<T*>(to)->*member = detail::Remapped(source, remap);
      }
    };
  }

  // Must outlive the builder. The stored functions capture only the member pointer, so they stay
  // usable after the builder is gone.
  RecordType& type_;
};

}  // namespace engine
