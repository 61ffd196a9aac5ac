#pragma once
// One patch of an app version: its version text and description.

#include <string>

namespace BrimelFrame::ABFrame {

struct Pathces {
  std::string Version;
  std::string Des;

  bool operator==(const Pathces&) const = default;
};

}  // namespace BrimelFrame::ABFrame
