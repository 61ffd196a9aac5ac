#pragma once
// One patch file: name, platform, MD5 and size.

#include <string>

namespace BrimelFrame::ABFrame {

struct Patch {
  std::string Name;
  std::string Platform;
  std::string MD5;
  float Size = 0;

  bool operator==(const Patch&) const = default;
};

}  // namespace BrimelFrame::ABFrame
