#pragma once
// The hot-update runtime as the asset store and the contract see it. NativeHotRuntime loads real
// modules; InProcessHotRuntime serves unit tests with modules compiled into the test. Both run the
// same envelope checks; neither can be told to skip them.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/hotrt/AotImage.h"
#include "runtime/hotrt/HotModule.h"

namespace runtime::hotrt {

class IHotRuntime {
 public:
  virtual ~IHotRuntime() = default;

  // Verifies the envelope against expectedName and the trust settings, then loads and registers
  // the module; no byte of it runs before every check passed. Raises HotModuleError.
  virtual std::shared_ptr<HotModule> LoadAssembly(std::span<const uint8_t> bytes, std::string_view expectedName) = 0;
  // The modules this runtime loaded, in load order.
  virtual std::vector<std::shared_ptr<HotModule>> LoadedAssemblies() const = 0;

  virtual AotImageResult LoadMetadataForAOTAssembly(std::span<const uint8_t> bytes, AotImageMode mode) = 0;
  virtual std::vector<RegisteredAotImage> AotImages() const = 0;
};

}  // namespace runtime::hotrt
