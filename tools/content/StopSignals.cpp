/*
 * Blocks both signals so that they stay pending until sigwait takes one, and puts the thread's
 * earlier mask back at the end.
 */
#include "tools/content/StopSignals.h"

#include <pthread.h>

namespace vostre::content {

StopSignals::StopSignals() {
  sigemptyset(&stopping_);
  sigaddset(&stopping_, SIGINT);
  sigaddset(&stopping_, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopping_, &previous_);
}

StopSignals::~StopSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

int StopSignals::Wait() const {
  int signal = 0;
  while (sigwait(&stopping_, &signal) != 0) {
  }
  return signal;
}

}  // namespace vostre::content
