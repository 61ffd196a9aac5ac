#pragma once
// Editor visibility and saving flags of an object, in the engine's numbering. Stored only: the
// headless engine has no editor, scene saving or inspector.

#include <cstdint>

namespace engine {

enum class HideFlags : int32_t {
  None = 0,
  HideInHierarchy = 1,
  HideInInspector = 2,
  DontSaveInEditor = 4,
  NotEditable = 8,
  DontSaveInBuild = 16,
  DontUnloadUnusedAsset = 32,
  DontSave = 52,
  HideAndDontSave = 61,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
  return static_cast<HideFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace engine
