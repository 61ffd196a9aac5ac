#pragma once
// A file could not be opened, read or written; the text names the file and the reason.

#include "support/lang/Exceptions.h"

namespace engine {

class IOError : public support::lang::Exception {
 public:
  using support::lang::Exception::Exception;
};

}  // namespace engine
