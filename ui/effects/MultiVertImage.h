#pragma once
// An image drawn as two columns of triangles: six vertices across the rect's width, texture
// coordinates 0, 0.5 and 1 across, whatever the sprite's place in its atlas.

#include "engine/ui/Image.h"

class MultiVertImage : public engine::Image {
 protected:
  void OnPopulateMesh(engine::VertexHelper& mesh) override;
};
