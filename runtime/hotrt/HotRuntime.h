#pragma once
// What both runtimes share: the envelope checks, the registration call, the list of loaded
// modules and the AOT image records. A subclass only turns a verified payload into the module's
// registration function.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/hotrt/Envelope.h"
#include "runtime/hotrt/EnvelopeVerifier.h"
#include "runtime/hotrt/HotRegistrar.h"
#include "runtime/hotrt/IHotRuntime.h"

namespace runtime::hotrt {

class HotRuntime : public IHotRuntime {
 public:
  using Registration = std::function<bool(HotRegistrar& registrar, const char* hostAbi)>;

  HotRuntime(EnvelopeVerifier verifier, std::vector<std::string> aotImageNames)
      : verifier_(std::move(verifier)), aotImageNames_(std::move(aotImageNames)) {}

  std::shared_ptr<HotModule> LoadAssembly(std::span<const uint8_t> bytes, std::string_view expectedName) final;
  // The built-in modules (BuiltInHotModules.h) first, then those loaded here.
  std::vector<std::shared_ptr<HotModule>> LoadedAssemblies() const final;
  AotImageResult LoadMetadataForAOTAssembly(std::span<const uint8_t> bytes, AotImageMode mode) final;
  std::vector<RegisteredAotImage> AotImages() const final { return images_; }

  const EnvelopeVerifier& Verifier() const { return verifier_; }

  // Work a runtime begins on a module's payload once the header passed its checks, so that it goes
  // on while the signature is checked. It must map nothing as code; when a later check fails it is
  // dropped unused.
  class Staging {
   public:
    virtual ~Staging() = default;
  };

 protected:
  // Called with an envelope whose checks up to the trusted key passed, before its signature is
  // checked. None: nothing to begin.
  virtual std::unique_ptr<Staging> Stage(const Envelope& envelope);
  // Called only with an envelope that passed every check, and what Stage began for it; raises
  // HotModuleError.
  virtual Registration Open(const Envelope& envelope, std::unique_ptr<Staging> staged) = 0;

 private:
  EnvelopeVerifier verifier_;
  std::vector<std::string> aotImageNames_;
  std::vector<std::shared_ptr<HotModule>> loaded_;
  mutable std::optional<std::vector<std::shared_ptr<HotModule>>> builtIn_;
  std::vector<RegisteredAotImage> images_;
};

}  // namespace runtime::hotrt
