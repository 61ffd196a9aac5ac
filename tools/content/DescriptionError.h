#pragma once
// A content description the tool cannot build; the text names the field ("bundles[1].assets[0].type")
// and what is wrong with it.

#include "support/lang/Exceptions.h"

namespace vostre::content {

class DescriptionError : public support::lang::Exception {
 public:
  using support::lang::Exception::Exception;
};

}  // namespace vostre::content
