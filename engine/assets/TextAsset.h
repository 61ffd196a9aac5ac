#pragma once
// Raw bytes of a text or binary file (".bytes", ".txt", ".json", ".csv", ...).

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

class TextAsset final : public Asset {
 public:
  TextAsset(std::string name, std::string bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}

  // Exactly the file's bytes, byte-order mark included.
  const std::string& Bytes() const { return bytes_; }
  // The bytes as UTF-8 without a leading byte-order mark; each ill-formed sequence reads as U+FFFD.
  std::string Text() const;

 private:
  std::string bytes_;
};

}  // namespace engine
