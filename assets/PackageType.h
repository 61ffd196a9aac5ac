#pragma once
// Kind of package; its name is shown on the loading screen, so the names are kept exactly.

#include <cstdint>
#include <string>

namespace BrimelFrame {

enum class PackageType : int32_t {
  Business = 0,
  TestIn = 1,
  Produce = 2,
};

// "Business", "TestIn", "Produce"; another value as its number.
std::string ToString(PackageType type);

}  // namespace BrimelFrame
