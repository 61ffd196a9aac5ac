#pragma once
// Stand-in for the in-game developer console: off until initialised (the loading screen's hidden
// log switch does it), then drawn at every immediate-mode GUI pass. Nothing is shown headless; the
// stand-in keeps its settings and counts its draws for tests. Process-wide, main thread only.

#include <cstdint>
#include <string>

namespace runtime::sdk {

class DeveloperConsole {
 public:
  // showFrameCounter: the frame counter is part of the console; windowsAssembly: the assembly the
  // console looks in for the windows it offers.
  static void Init(bool showFrameCounter, std::string windowsAssembly);
  static bool Initialised();
  static bool ShowsFrameCounter();
  static const std::string& WindowsAssembly();
  // One immediate-mode GUI pass; does nothing before Init.
  static void Draw();
  static int64_t DrawCount();
  static void Reset();
};

}  // namespace runtime::sdk
