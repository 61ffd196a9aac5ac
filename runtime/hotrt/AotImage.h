#pragma once
// AOT metadata images. This host compiles everything ahead of time, so an image carries no code:
// it is a signed envelope of kind "aot-image" named after one part of the host build, whose
// payload {"assembly": NAME, "host_abi": ID} states which build it belongs to. Registering one
// checks that and records it; the start-up order that waits for the images stays meaningful.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::hotrt {

enum class AotImageMode { Consistent, SuperSet };

enum class AotImageCode : int32_t {
  Ok = 0,
  BadEnvelope = 1,        // not a well-formed aot-image envelope
  UnknownImage = 2,       // not one of the configured image names
  WrongHostAbi = 3,       // made for another host build
  Untrusted = 4,          // unknown key or bad signature
  BadPayload = 5,         // payload does not name the image and this host
  AlreadyRegistered = 6,  // an image of that name is registered already
};

struct AotImageResult {
  AotImageCode code = AotImageCode::Ok;
  std::string reason;  // empty for Ok

  int32_t Code() const { return static_cast<int32_t>(code); }
  bool Ok() const { return code == AotImageCode::Ok; }
};

struct RegisteredAotImage {
  std::string name;
  AotImageMode mode = AotImageMode::SuperSet;
};

// The images named after the parts of this build, in the order of their asset list: the host
// library, the task library, the C++ runtime, its extensions, the system library.
const std::vector<std::string>& DefaultAotImageNames();

}  // namespace runtime::hotrt
