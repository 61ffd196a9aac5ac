#pragma once
// Base of the settings assets: C++ records whose fields are registered in the TypeRegistry and
// read from JSON content. They are also made at run time with CreateInstance.

#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"

namespace engine {

class SettingsAsset : public Asset {
 public:
  SettingsAsset() = default;

  template <class T>
  static Ref<T> CreateInstance() {
    static_assert(std::is_base_of_v<SettingsAsset, T>, "settings assets derive from SettingsAsset");
    return Ref<T>(std::make_shared<T>());
  }

  // The registered name of this object's type; empty when it is not registered.
  std::string TypeName() const;
};

}  // namespace engine
