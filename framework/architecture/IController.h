/*
 * Joins capabilities and adds no method of its own; unlike ICommand, IModel and ISystem it does
 * not list ICanSetArchitecture.
 */
#pragma once

#include "framework/architecture/CapabilityMarks.h"

namespace BrimelFrame {

class IController : public virtual IBelongToArchitecture,
                    public virtual ICanSendCommand,
                    public virtual ICanGetSystem,
                    public virtual ICanGetModel {};

}  // namespace BrimelFrame
