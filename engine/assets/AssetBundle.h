#pragma once
// A loaded bundle: a zip archive holding "bundle.json" (BundleDescription) and the asset files.
// The archive is read and checked whole when it loads, so a damaged bundle gives null (and an
// error line) at once rather than failing later. Assets decode on first load and are kept: two
// loads of one name give the same object.
//
// Unload(false) forgets the bundle's contents but leaves the objects already loaded valid for
// their holders; Unload(true) also unloads those objects, which then read as absent. Either way
// the bundle itself reads as absent afterwards. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/BundleArchive.h"
#include "engine/assets/BundleDescription.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class AssetBundle final : public Object {
 public:
  static constexpr uint64_t kMaxFileSize = uint64_t{1} << 30;
  static constexpr uint64_t kMaxDescriptionSize = BundleArchive::kMaxDescriptionSize;
  // How the lines of LoadFromMemory name the bundle.
  static constexpr const char* kMemorySource = "a bundle from memory";

  // Null, with an error line, when the bytes are not a good bundle.
  static Ref<AssetBundle> LoadFromMemory(std::string_view bytes);
  // Null, with an error line, when the file is missing, unreadable or not a good bundle.
  static Ref<AssetBundle> LoadFromFile(const std::string& path);
  // The bundle of an archive read on any thread (BundleArchive), with its warnings and, for one
  // that is not a good bundle, its error line naming source.
  static Ref<AssetBundle> Open(BundleArchive archive, const std::string& source);

  const std::vector<std::string>& Dependencies() const { return dependencies_; }
  // In the order of the description.
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(std::string_view name) const;

  // The asset's main object (a texture rather than its sprite); null when the name is unknown or
  // the file does not decode (logged).
  using Filter = std::function<bool(const Object&)>;

  Ref<Object> LoadAsset(std::string_view name);
  // The first object of the asset that accepts takes, for types known only at run time.
  Ref<Object> LoadAsset(std::string_view name, const Filter& accepts) { return Ref<Object>(LoadMatching(name, accepts)); }
  // The first object of the asset that is a T: a texture asset loads as Texture2D or as its Sprite.
  template <class T>
  Ref<T> LoadAsset(std::string_view name) {
    return Ref<T>(std::dynamic_pointer_cast<T>(LoadMatching(name, &IsA<T>)));
  }
  std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view name);
  template <class T>
  std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view name) {
    return AssetRequest::Start(LoadMatching(name, &IsA<T>));
  }

  void Unload(bool unloadAllLoadedObjects);

 private:
  // Destroying a bundle unloads it, keeping the loaded objects.
  void DestroyNow() override { Unload(false); }

  struct Entry {
    BundleAssetEntry description;
    std::vector<std::shared_ptr<Object>> objects;
    bool loaded = false;
    bool decoding = false;
  };

  AssetBundle(BundleDescription description, std::unordered_map<std::string, std::string> files);
  static Ref<AssetBundle> Load(std::string_view bytes, const std::string& source);

  template <class T>
  static bool IsA(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
  }
  static bool AnyObject(const Object&) { return true; }

  std::shared_ptr<Object> LoadMatching(std::string_view name, const Filter& filter);
  const std::vector<std::shared_ptr<Object>>& LoadEntry(Entry& entry);

  std::vector<std::string> dependencies_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> byName_;
  std::unordered_map<std::string, std::string> files_;
};

}  // namespace engine
