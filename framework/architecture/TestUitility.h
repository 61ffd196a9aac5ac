#pragma once
// The sample utility of the sample architecture.

#include "framework/architecture/IUtility.h"

class TestUitility : public BrimelFrame::IUtility {
 public:
  void Test() {}
};
