#pragma once
// Where a channel login stands.

#include <cstdint>

namespace BrimelFrame::Platform {

enum class LoginState : int32_t { Logining = 0, LoginSuccess = 1, LoginOut = 2, LoginFail = 3, InitFail = 4, Relogin = 5 };

}  // namespace BrimelFrame::Platform
