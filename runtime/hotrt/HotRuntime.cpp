/*
 * Takes modules and AOT images through envelope checks and records those that pass. A module goes
 * through header checks, staging, the signature check, opening and registration in that order, and
 * joins the loaded list only at the end. Built-in modules skip the envelope path and are
 * registered on the first request for the list. Module failures surface as exceptions, while
 * refused images come back as result codes.
 */
#include "runtime/hotrt/HotRuntime.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "runtime/hotrt/BuiltInHotModules.h"
#include "runtime/hotrt/EnvelopeFormat.h"
#include "runtime/hotrt/HotModuleError.h"

namespace runtime::hotrt {
namespace {

// Folds the detailed reasons into the coarser image codes; UnknownKey and BadSignature both become
// Untrusted, and a reason such as BadMagic falls to BadEnvelope.
AotImageCode CodeFor(HotRefusal refusal) {
  switch (refusal) {
    case HotRefusal::WrongName: return AotImageCode::UnknownImage;
    case HotRefusal::WrongHostAbi: return AotImageCode::WrongHostAbi;
    case HotRefusal::UnknownKey:
    case HotRefusal::BadSignature: return AotImageCode::Untrusted;
    default: return AotImageCode::BadEnvelope;
  }
}

}  // namespace

std::shared_ptr<HotModule> HotRuntime::LoadAssembly(std::span<const uint8_t> bytes, std::string_view expectedName) {
  const std::string name(expectedName);
  for (const auto& module : loaded_) {
    if (module->Name() == name) throw HotModuleError(HotRefusal::AlreadyLoaded, "module \"" + name + "\" is loaded already");
  }
  const EnvelopeExpectation expected{EnvelopeFormat::kKindAssembly, {name}, verifier_.Trust().minimumVersion};
  const Envelope envelope = verifier_.CheckBeforeSignature(bytes, expected);
  // Staged work starts before the signature is known to be good. If the next check throws, the
  // unique_ptr discards it.
  std::unique_ptr<Staging> staged = Stage(envelope);
  verifier_.CheckSignature(envelope, expected);
  const Registration registration = Open(envelope, std::move(staged));
  // Registration fills a module owned by this local registrar, so a refusal or exception leaves
  // loaded_ unchanged.
  HotRegistrar registrar(name);
  bool registered = false;
  try {
    registered = registration(registrar, verifier_.HostAbi().c_str());
  } catch (const std::exception& error) {
    throw HotModuleError(HotRefusal::RegistrationFailed, "module \"" + name + "\" failed to register: " + error.what());
  }
  if (!registered) throw HotModuleError(HotRefusal::RegistrationFailed, "module \"" + name + "\" refused to register");
  loaded_.push_back(registrar.Module());
  return loaded_.back();
}

std::unique_ptr<HotRuntime::Staging> HotRuntime::Stage(const Envelope&) { return nullptr; }

std::vector<std::shared_ptr<HotModule>> HotRuntime::LoadedAssemblies() const {
  if (!builtIn_) {
    // Set before the loop, so a built-in module that fails is logged and left out, and later calls
    // do not try it again.
    builtIn_.emplace();
    for (const auto& [name, registration] : BuiltInHotModules::All()) {
      HotRegistrar registrar(name);
      try {
        if (registration(registrar, verifier_.HostAbi().c_str())) {
          builtIn_->push_back(registrar.Module());
          continue;
        }
        engine::Log::Error("built-in module \"" + name + "\" refused to register");
      } catch (const std::exception& error) {
        engine::Log::Error("built-in module \"" + name + "\" failed to register: " + error.what());
      }
    }
  }
  // Works on a copy, so appending the loaded modules does not alter the cached built-in list.
  std::vector<std::shared_ptr<HotModule>> all = *builtIn_;
  all.insert(all.end(), loaded_.begin(), loaded_.end());
  return all;
}

AotImageResult HotRuntime::LoadMetadataForAOTAssembly(std::span<const uint8_t> bytes, AotImageMode mode) {
  std::string name;
  try {
    const Envelope envelope = verifier_.Verify(bytes, EnvelopeExpectation{EnvelopeFormat::kKindAotImage, aotImageNames_, {}});
    name = envelope.header.name;
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and so ends as BadPayload.
    const auto payload = nlohmann::json::parse(envelope.payload.begin(), envelope.payload.end(), nullptr, false);
    // The object test must come first because value() throws on other JSON types. A missing key
    // yields null, which equals no string.
    const bool statesThisBuild = payload.is_object() && payload.value("assembly", nlohmann::json()) == name &&
                                 payload.value("host_abi", nlohmann::json()) == verifier_.HostAbi();
    if (!statesThisBuild) return {AotImageCode::BadPayload, "image \"" + name + "\" does not state its name and this host"};
  } catch (const HotModuleError& error) {
    return {CodeFor(error.Refusal()), error.what()};
  }
  // Duplicates are looked for only after verification, and the first registration keeps its mode.
  const bool known = std::any_of(images_.begin(), images_.end(), [&](const auto& image) { return image.name == name; });
  if (known) return {AotImageCode::AlreadyRegistered, "image \"" + name + "\" is registered already"};
  images_.push_back({name, mode});
  return {};
}

}  // namespace runtime::hotrt
