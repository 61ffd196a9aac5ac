#pragma once
// Turns SIGINT and SIGTERM into an orderly stop: while it lives, the calling thread (and every thread
// it starts) has them blocked, and Wait() takes the first one that arrives.

#include <signal.h>

namespace vostre::content {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Blocks until SIGINT or SIGTERM arrives; returns its number.
  int Wait() const;

 private:
  sigset_t stopping_{};
  sigset_t previous_{};
};

}  // namespace vostre::content
