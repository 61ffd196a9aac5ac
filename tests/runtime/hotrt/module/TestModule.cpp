/*
 * A minimal hot-update module for the loader tests. Opening it sets an environment variable, and
 * its registration function offers one class only to a host with the matching ABI id.
 */
#include <cstdlib>
#include <string_view>

#include "runtime/hotrt/HostAbiId.h"
#include "runtime/hotrt/HotModuleEntry.h"

namespace {

const bool initialised = [] {
  ::setenv("VOSTRE_HOTRT_TEST_MODULE_RAN", "1", 1);
  return true;
}();

class Probe : public runtime::hotrt::HotObject {
 public:
  int64_t Answer() const { return initialised ? 42 : 0; }
  static int64_t NowTimeStamp() { return 1700000000; }
};

}  // namespace

extern "C" bool vostre_hot_register(runtime::hotrt::HotRegistrar& registrar, const char* host_abi) {
  // Compared before the registrar is touched, so a refused host is left with no half-registered
  // classes.
  if (!host_abi || std::string_view(host_abi) != runtime::hotrt::kHostAbiId) return false;
  registrar.Class<Probe>("HotFix_Vostre.Test.Probe")
      .Constructor<>()
      .Method("Answer", &Probe::Answer)
      .StaticMethod("NowTimeStamp", &Probe::NowTimeStamp);
  return true;
}
