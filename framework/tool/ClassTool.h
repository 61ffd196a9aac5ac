#pragma once
// A type's simple name, without its namespace.

#include <string>

#include "support/lang/TypeName.h"

namespace BrimelFrame::Tool {

class ClassTool {
 public:
  template <class T>
  static std::string Name() {
    return std::string(support::lang::TypeName<T>());
  }
};

}  // namespace BrimelFrame::Tool
