// A hot-update module of about 5 MB for the loading benchmark: one registered class and a block of
// read-only data standing for the code and tables of a real module.

#include <cstddef>
#include <string_view>

#include "support/hotrt/HostAbiId.h"
#include "support/hotrt/HotModuleEntry.h"

namespace {

constexpr std::size_t kBallastSize = 5 * 1024 * 1024;
extern const unsigned char kBallast[kBallastSize];
const unsigned char kBallast[kBallastSize] = {1, 2, 3, 4};

class Probe : public support::hotrt::HotObject {
 public:
  static int32_t First() { return kBallast[0]; }
};

}  // namespace

extern "C" bool vostre_hot_register(support::hotrt::HotRegistrar& registrar, const char* host_abi) {
  if (!host_abi || std::string_view(host_abi) != support::hotrt::kHostAbiId) return false;
  registrar.Class<Probe>("HotFix_Vostre.Bench.Probe").StaticMethod("First", &Probe::First);
  return true;
}
