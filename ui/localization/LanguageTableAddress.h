#pragma once
// Where the remote language table's address is asked for. The endpoint table that knows it sits in
// a higher layer, so it installs itself here at start; until it does, the address is empty and a
// fetch fails like any unreachable request.

#include <functional>
#include <string>

namespace Localization {

class LanguageTableAddress {
 public:
  using Source = std::function<std::string()>;

  // An empty source uninstalls.
  static void Install(Source source);
  static bool IsInstalled();
  // The installed source's address of the moment; empty without one.
  static std::string Get();
};

}  // namespace Localization
