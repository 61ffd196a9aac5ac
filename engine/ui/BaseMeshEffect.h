#pragma once
// Base of the mesh effects: a component beside a graphic that changes the graphic's mesh after it
// is populated. Enabling or disabling the effect marks the graphic's vertices dirty, so the next
// rebuild applies it or leaves it out.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IMeshModifier.h"

namespace engine {

class BaseMeshEffect : public Behaviour, public IMeshModifier {
 public:
  // The graphic on the same object; empty when there is none.
  Ref<Graphic> graphic() const { return GetComponent<Graphic>(); }
  bool IsActive() const { return isActiveAndEnabled(); }

 protected:
  BaseMeshEffect() = default;

  // Subclasses that override these call the base.
  void OnEnable() override { MarkGraphicDirty(); }
  void OnDisable() override { MarkGraphicDirty(); }

 private:
  void MarkGraphicDirty() const {
    if (const Ref<Graphic> target = graphic()) target->SetVerticesDirty();
  }
};

}  // namespace engine
