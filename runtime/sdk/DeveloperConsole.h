#pragma once
// Stand-in of the in-game developer console and of the engine's own console flag. Nothing is shown:
// the set-up and every draw pass are recorded for tests to read. Process-wide, main thread only.

#include <cstdint>
#include <string>

namespace runtime::sdk {

class DeveloperConsole {
 public:
  // The engine's development console (shown by development builds after an error); hidden unless set.
  static bool EngineConsoleVisible();
  static void SetEngineConsoleVisible(bool visible);

  // Sets the console up: with the frame counter or not, its windows placed by the named assembly.
  static void Init(bool showFrameCounter, std::string assemblyName);
  static bool IsInitialised();
  static bool ShowsFrameCounter();
  static const std::string& AssemblyName();

  // One immediate-mode draw of the console.
  static void Draw();
  static int32_t DrawCount();

  // Back to the start state (tests).
  static void Reset();
};

}  // namespace runtime::sdk
