/*
 * Carries no link to an architecture; the virtual destructor permits deletion through this base.
 */
#pragma once

namespace BrimelFrame {

class IUtility {
 public:
  virtual ~IUtility() = default;
};

}  // namespace BrimelFrame
