// A hot-update module of about 5 MB, most of it read-only data, for the loading benchmark.
#include <cstddef>
#include <string_view>

#include "runtime/hotrt/HostAbiId.h"
#include "runtime/hotrt/HotModuleEntry.h"

namespace {

constexpr size_t kBallastSize = size_t{5} << 20;
extern const unsigned char kBallast[kBallastSize];
const unsigned char kBallast[kBallastSize] = {1};

class Ballast : public runtime::hotrt::HotObject {
 public:
  int32_t First() const { return kBallast[0]; }
};

}  // namespace

extern "C" bool vostre_hot_register(runtime::hotrt::HotRegistrar& registrar, const char* host_abi) {
  if (!host_abi || std::string_view(host_abi) != runtime::hotrt::kHostAbiId) return false;
  registrar.Class<Ballast>("HotFix_Vostre.Bench.Ballast").Constructor<>().Method("First", &Ballast::First);
  return true;
}
