#pragma once
// What the bus calls and the names it files handlers under.

#include <optional>
#include <string_view>

#include "support/lang/Box.h"
#include "support/lang/Delegate.h"

namespace BrimelFrame {

using MsgHandler =
    support::lang::Delegate<void(const support::lang::Box&, const support::lang::Box&, const support::lang::Box&)>;

// A text name that may be null: the managed callers pass null names, which several operations
// treat differently from the empty text.
using MsgName = std::optional<std::string_view>;

}  // namespace BrimelFrame
