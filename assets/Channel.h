#pragma once
// Distribution channel of a build. No reader in the host.

#include <cstdint>

namespace BrimelFrame {

enum class Channel : int32_t {
  Normal = 0,
  Pellwyn = 1,
};

}  // namespace BrimelFrame
