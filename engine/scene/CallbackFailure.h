#pragma once

namespace engine {

// What an engine call does with exceptions from the callbacks it runs. Log: each goes to the
// error log and the call goes on (the frame loop's way). Rethrow: the call still runs every
// callback, logs any later exception and then raises the first one to its caller.
enum class CallbackFailure { Log, Rethrow };

}  // namespace engine
