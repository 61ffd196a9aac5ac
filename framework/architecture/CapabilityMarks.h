#pragma once
// Marks that open the matching extension operations (ArchitectureExtensions.h) to a class.

#include "framework/architecture/IBelongToArchitecture.h"

namespace BrimelFrame {

class ICanGetModel : public virtual IBelongToArchitecture {};
class ICanGetSystem : public virtual IBelongToArchitecture {};
class ICanGetUtility : public virtual IBelongToArchitecture {};
class ICanSendCommand : public virtual IBelongToArchitecture {};
class ICanSendMsg : public virtual IBelongToArchitecture {};
class ICanRegisterMsg : public virtual IBelongToArchitecture {};

}  // namespace BrimelFrame
