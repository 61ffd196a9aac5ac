/*
 * Keeps one source for the whole process and calls it on each Get, storing no address.
 */
#include "ui/localization/LanguageTableAddress.h"

#include <utility>

namespace Localization {
namespace {

// The local static is built on first use, so Install also works during static initialisation.
LanguageTableAddress::Source& Installed() {
  static LanguageTableAddress::Source source;
  return source;
}

}  // namespace

void LanguageTableAddress::Install(Source source) { Installed() = std::move(source); }
bool LanguageTableAddress::IsInstalled() { return static_cast<bool>(Installed()); }
std::string LanguageTableAddress::Get() { return Installed() ? Installed()() : std::string(); }

}  // namespace Localization
