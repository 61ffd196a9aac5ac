#pragma once
// A guard that lets work run once per engine frame (always outside play, where frames do not run).

#include <cstdint>

class QuenmarExecuteOncePerFrame {
 public:
  bool CanBeExecute() const;
  void MarkAsExecuted();

  int32_t frameCount = -1;
};
