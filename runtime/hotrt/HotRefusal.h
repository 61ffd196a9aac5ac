#pragma once
// Why a module or image was not taken. Every check has its own value so that callers and tests can
// tell a forged module from a stale one or a damaged download.

#include <string_view>

namespace runtime::hotrt {

enum class HotRefusal {
  Truncated,           // the envelope ends before its parts do
  BadMagic,            // not an envelope at all
  HeaderTooLarge,      // header length beyond the limit
  PayloadTooLarge,     // payload length beyond the limit
  TrailingBytes,       // bytes after the signature
  BadHeader,           // header is not the expected JSON object
  WrongKind,           // "assembly" asked, "aot-image" found, or the reverse
  WrongName,           // signed for another module
  WrongHostAbi,        // built against another host
  UnknownKey,          // key id not among the trusted keys
  BadSignature,        // signature does not verify
  VersionTooOld,       // below the minimum module version
  BadElf,              // payload is not a shared object for this machine
  AlreadyLoaded,       // a module of that name is loaded already
  UnknownModule,       // in-process runtime: no module registered under the payload's name
  LoadFailed,          // memory file or dynamic loader failed
  NoEntryPoint,        // the module lacks its registration function
  RegistrationFailed,  // the registration function refused or raised
};

std::string_view HotRefusalName(HotRefusal refusal);

}  // namespace runtime::hotrt
