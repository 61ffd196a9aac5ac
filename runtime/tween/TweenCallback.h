#pragma once
// The callback type of the tweening library: no arguments, no result.

#include "support/lang/Delegate.h"

namespace runtime::tween {

using TweenCallback = support::lang::Delegate<void()>;

}  // namespace runtime::tween
