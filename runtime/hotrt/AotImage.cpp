/*
 * Supplies the default AOT image names from one list, built on the first call.
 */
#include "runtime/hotrt/AotImage.h"

namespace runtime::hotrt {

const std::vector<std::string>& DefaultAotImageNames() {
  static const std::vector<std::string> names = {"libvostre", "libvostre_tasks", "libstdcxx", "libstdcxx_ext", "libc"};
  return names;
}

}  // namespace runtime::hotrt
