/*
 * Keeps the default image names in one static list, built on first call.
 */
#include "support/hotrt/AotImage.h"

namespace support::hotrt {

const std::vector<std::string>& DefaultAotImageNames() {
  static const std::vector<std::string> names = {"libvostre", "libvostre_tasks", "libstdcxx", "libstdcxx_ext", "libc"};
  return names;
}

}  // namespace support::hotrt
