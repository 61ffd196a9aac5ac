#pragma once
// The built-in resources: a folder of asset files shipped with the app, loaded by a name without
// extension ("VersionInfoAssets", "UILoading/UILoadingVIew"). The extension of a file tells its
// kind (AssetKind.h); when several files share a name, they are tried in file-name order and the
// first whose asset is of the asked type wins. A missing resource is null without a log; a file
// that does not decode is null with an error line. Loaded assets are kept, so two loads give the
// same object, until UnloadUnusedAssets drops those nothing else holds. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetRequest.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Resources {
 public:
  static constexpr uint64_t kMaxFileSize = uint64_t{1} << 30;

  // The folder for this run; until set, Application::DefaultDataRoot() + "/Resources". Setting it
  // forgets the assets loaded from the previous folder; an empty path means no resources.
  static void SetRoot(std::string path);
  static std::string Root();

  using Filter = std::function<bool(const Object&)>;

  static Ref<Object> Load(std::string_view name);
  // The first object that accepts takes, for types known only at run time.
  static Ref<Object> Load(std::string_view name, const Filter& accepts) { return Ref<Object>(LoadMatching(name, accepts)); }
  template <class T>
  static Ref<T> Load(std::string_view name) {
    return Ref<T>(std::dynamic_pointer_cast<T>(LoadMatching(name, &IsA<T>)));
  }
  // Completes in a later frame (AssetRequest).
  static std::shared_ptr<AssetRequest> LoadAsync(std::string_view name);
  template <class T>
  static std::shared_ptr<AssetRequest> LoadAsync(std::string_view name) {
    return AssetRequest::Start(LoadMatching(name, &IsA<T>));
  }

  // Forgets the kept assets that nothing else holds; completes in a later frame. Counted, for the
  // memory purge's tests.
  static std::shared_ptr<AssetRequest> UnloadUnusedAssets();
  static int32_t UnloadUnusedAssetsCount();

 private:
  template <class T>
  static bool IsA(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
  }
  static std::shared_ptr<Object> LoadMatching(std::string_view name, const Filter& filter);
};

}  // namespace engine
