#pragma once
// The ABI id this host library was built with (see cmake/HostAbiId.cmake). Code compiled into a
// module reads its own copy from the generated HostAbiId.h; the two must agree.

#include <string_view>

namespace runtime::hotrt {

class HostAbi {
 public:
  HostAbi() = delete;

  static std::string_view Id();
};

}  // namespace runtime::hotrt
