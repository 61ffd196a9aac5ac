/*
 * Init creates the utility and passes it as a shared_ptr to its concrete class, not to IUtility.
 */
#include "framework/architecture/TestArchitecure.h"

#include <memory>

#include "framework/architecture/TestUitility.h"

namespace BrimelFrame {

void TestArchitecure::Init() { RegisterUtility(std::make_shared<TestUitility>()); }

}  // namespace BrimelFrame
