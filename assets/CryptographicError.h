#pragma once
// The cipher refused its input: a wrong key or a damaged body shows up as a padding error.

#include "support/lang/Exceptions.h"

namespace BrimelFrame::ABFrame {

class CryptographicError : public support::lang::Exception {
 public:
  using support::lang::Exception::Exception;
};

}  // namespace BrimelFrame::ABFrame
