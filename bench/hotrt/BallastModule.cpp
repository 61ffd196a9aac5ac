// A hot-update module of about 5 MB, most of it read-only data, for the loading benchmark. The
// ballast has external linkage and a method reads it at an index known only at run time, so the
// compiler and linker keep all of it in the module's read-only segment, which the loader maps.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/hotrt/HostAbiId.h"
#include "runtime/hotrt/HotModuleEntry.h"

namespace {
constexpr size_t kBallastSize = size_t{5} << 20;
}  // namespace

extern "C" {
extern const unsigned char vostre_bench_ballast[kBallastSize];
// Not all zero, so it is file data in the read-only segment rather than zero-filled memory.
const unsigned char vostre_bench_ballast[kBallastSize] = {1};
}

namespace {

class Ballast : public runtime::hotrt::HotObject {
 public:
  // The byte at `index`, counted from the end for negative values.
  int32_t ByteAt(int32_t index) const {
    const auto size = static_cast<int64_t>(kBallastSize);
    const int64_t at = ((int64_t{index} % size) + size) % size;
    return vostre_bench_ballast[at];
  }
};

}  // namespace

extern "C" bool vostre_hot_register(runtime::hotrt::HotRegistrar& registrar, const char* host_abi) {
  if (!host_abi || std::string_view(host_abi) != runtime::hotrt::kHostAbiId) return false;
  registrar.Class<Ballast>("HotFix_Vostre.Bench.Ballast").Constructor<>().Method("ByteAt", &Ballast::ByteAt);
  return true;
}
