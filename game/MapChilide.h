#pragma once
// One tile of the endless road. Its length comes from the sprite it shows; when it passes the road's
// "ChangeTrigger" it jumps ahead of the tile it follows.

#include "engine/core/Ref.h"
#include "engine/events/ObjectMessages.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Vostrelin {

class MapChilide : public engine::Behaviour, public engine::TriggerMessages {
 public:
  engine::Ref<engine::Transform> m_otherts;  // the tile this one follows
  float m_interDis = 37.5f;                  // the tile's length

  // The length: the draw height of the first child's sprite times that child's y scale times the
  // tile's z scale. A tile without such a child keeps its length.
  void GetDis();

  void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override;
};

}  // namespace Vostrelin
