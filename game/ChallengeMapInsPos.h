#pragma once
// The grid of the challenge map: at start it indexes the boxes under parent_Ts by name (a name must
// be unique) and colours them white and grey in turn, like a board.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "support/lang/OrderedMap.h"

class ChallengeMapInsPos : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> parent_Ts;
  int32_t heng = 11;  // the grid's width and height, for the code that lays the boxes out
  int32_t shu = 29;
  support::lang::OrderedMap<std::string, engine::Ref<engine::Transform>> allMapBoxDic;

 protected:
  // Raises DuplicateKeyError on a repeated box name.
  void Start() override;
};
