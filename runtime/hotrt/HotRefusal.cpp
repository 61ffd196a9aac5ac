/*
 * Turns each refusal reason into its enumerator's spelling, for use as text.
 */
#include "runtime/hotrt/HotRefusal.h"

namespace runtime::hotrt {

std::string_view HotRefusalName(HotRefusal refusal) {
  // There is no default label, so a compiler that warns about unhandled enumerators can point at a
  // newly added reason without a name. The views refer to string literals and stay valid for the
  // whole program.
  switch (refusal) {
    case HotRefusal::Truncated: return "Truncated";
    case HotRefusal::BadMagic: return "BadMagic";
    case HotRefusal::HeaderTooLarge: return "HeaderTooLarge";
    case HotRefusal::PayloadTooLarge: return "PayloadTooLarge";
    case HotRefusal::TrailingBytes: return "TrailingBytes";
    case HotRefusal::BadHeader: return "BadHeader";
    case HotRefusal::WrongKind: return "WrongKind";
    case HotRefusal::WrongName: return "WrongName";
    case HotRefusal::WrongHostAbi: return "WrongHostAbi";
    case HotRefusal::UnknownKey: return "UnknownKey";
    case HotRefusal::BadSignature: return "BadSignature";
    case HotRefusal::VersionTooOld: return "VersionTooOld";
    case HotRefusal::BadElf: return "BadElf";
    case HotRefusal::AlreadyLoaded: return "AlreadyLoaded";
    case HotRefusal::UnknownModule: return "UnknownModule";
    case HotRefusal::LoadFailed: return "LoadFailed";
    case HotRefusal::NoEntryPoint: return "NoEntryPoint";
    case HotRefusal::RegistrationFailed: return "RegistrationFailed";
  }
  // Reached only by a value that matches no enumerator, such as one cast from an integer.
  return "Unknown";
}

}  // namespace runtime::hotrt
