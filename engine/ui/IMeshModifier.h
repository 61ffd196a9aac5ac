#pragma once
// A mesh effect: a component beside a graphic that changes the graphic's mesh after the graphic
// populated it. Active effects run in component order at each rebuild.

#include "engine/ui/VertexHelper.h"

namespace engine {

class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

}  // namespace engine
