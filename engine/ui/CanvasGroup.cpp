#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

// Calls visit on every enabled group from the object up, up to one that ignores its parents.
template <class Visit>
void VisitGroups(const Transform& transform, Visit&& visit) {
  for (const Transform* t = &transform; t; t = t->parent().Raw()) {
    for (const auto& group : t->GetComponents<CanvasGroup>()) {
      if (!group->isActiveAndEnabled()) continue;
      visit(*group);
      if (group->ignoreParentGroups) return;
    }
  }
}

}  // namespace

float CanvasGroup::AlphaAt(const Transform& transform) {
  float alpha = 1;
  VisitGroups(transform, [&alpha](const CanvasGroup& group) { alpha *= group.alpha; });
  return alpha;
}

bool CanvasGroup::InteractableAt(const Transform& transform) {
  bool interactable = true;
  VisitGroups(transform, [&interactable](const CanvasGroup& group) { interactable = interactable && group.interactable; });
  return interactable;
}

}  // namespace engine
