#pragma once
// The sample architecture: one utility.

#include "framework/architecture/Architecture.h"

namespace BrimelFrame {

class TestArchitecure : public Architecture<TestArchitecure> {
 protected:
  void Init() override;
};

}  // namespace BrimelFrame
