#pragma once
// Tells what a content file holds, as JSON: a catalogue or MD5 table (object stream or XML twin),
// a bundle, an encrypted bundle (decrypted with the given settings), the built-in archive, the
// update information or a settings asset file. The kind is told from the bytes, not the name.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "assets/AssetCryptoSettings.h"

namespace vostre::content {

class Inspector {
 public:
  Inspector() = delete;

  // Raises InspectError saying what is wrong with a damaged or unknown file.
  static nlohmann::ordered_json InspectFile(const std::string& path, const BrimelFrame::ABFrame::AssetCryptoSettings& crypto);
  // `name` is the file as errors call it.
  static nlohmann::ordered_json Inspect(std::string_view bytes, const BrimelFrame::ABFrame::AssetCryptoSettings& crypto,
                                        const std::string& name);
};

}  // namespace vostre::content
