#pragma once
// A file the inspector cannot read: damaged, of an unknown kind, or encrypted under other settings.

#include "support/lang/Exceptions.h"

namespace vostre::content {

class InspectError : public support::lang::Exception {
 public:
  using support::lang::Exception::Exception;
};

}  // namespace vostre::content
