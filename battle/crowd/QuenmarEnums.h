#pragma once
// The crowd animation's enumerations, in their stored numbering.

#include <cstdint>

enum class QuenmarWrapMode : int32_t { Once = 0, Loop = 1 };

// What an invisible member still does: everything, everything but its per-instance data and joints,
// or nothing (not even root motion).
enum class QuenmarCullingMode : int32_t { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

// Bake settings: bones per vertex and the shader family the baking tool writes for.
enum class QuenmarQuality : int32_t { Bone1 = 0, Bone2 = 1, Bone4 = 2 };
enum class QuenmarShaderType : int32_t { Unlit = 0, StandardSpecular = 1, StandardMetallic = 2 };
