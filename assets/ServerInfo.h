#pragma once
// What a version server answers: the current app version.

#include "assets/GameVersion.h"

namespace BrimelFrame::ABFrame {

struct ServerInfo {
  ABFrame::GameVersion GameVersion;

  bool operator==(const ServerInfo&) const = default;
};

}  // namespace BrimelFrame::ABFrame
