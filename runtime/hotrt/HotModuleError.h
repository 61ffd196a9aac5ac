#pragma once
// Raised when an envelope, a module or an image is refused; what() is the reason a log line quotes.

#include <string>

#include "runtime/hotrt/HotRefusal.h"
#include "support/lang/Exceptions.h"

namespace runtime::hotrt {

class HotModuleError : public support::lang::Exception {
 public:
  HotModuleError(HotRefusal refusal, const std::string& reason) : Exception(reason), refusal_(refusal) {}

  HotRefusal Refusal() const { return refusal_; }

 private:
  HotRefusal refusal_ = HotRefusal::BadHeader;
};

}  // namespace runtime::hotrt
