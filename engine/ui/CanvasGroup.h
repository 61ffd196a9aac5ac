#pragma once
// Settings for the UI subtree below an object: alpha (multiplied into the graphics' drawn alpha),
// whether its selectables are interactable, and whether its graphics block ray casts. Groups
// above one that ignores its parent groups do not count for its subtree.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  bool IsRaycastLocationValid(Vector2, const Ref<Camera>&) const override { return blocksRaycasts; }

  // The product of the enabled groups' alphas on the object and above it, and whether all of them
  // are interactable, each up to the first group that ignores its parents.
  static float AlphaAt(const Transform& transform);
  static bool InteractableAt(const Transform& transform);
};

}  // namespace engine
