#pragma once
// A bundle file read and checked, not yet an engine object: the archive opened, every entry read
// with its size and CRC checked, bundle.json parsed and matched against the entries. Reading one
// touches no engine object and logs nothing, so any thread may do it (the downloading load modes
// do it on their workers); AssetBundle::Open then makes the bundle on the main thread and logs what
// the reading found.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/BundleDescription.h"

namespace engine {

class BundleArchive {
 public:
  static constexpr uint64_t kMaxDescriptionSize = uint64_t{16} << 20;

  static BundleArchive Read(std::string_view bytes);

  // A good bundle: nothing to report but the skipped names.
  bool good() const { return description_.has_value(); }
  // Why it is not a good bundle ("damaged archive: ...", "bundle.json is missing", ...).
  const std::string& error() const { return error_; }
  // Entry names that would leave a folder, left out.
  const std::vector<std::string>& rejectedNames() const { return rejectedNames_; }

 private:
  friend class AssetBundle;

  std::optional<BundleDescription> description_;
  std::unordered_map<std::string, std::string> files_;  // without bundle.json
  std::vector<std::string> rejectedNames_;
  std::string error_;
};

}  // namespace engine
