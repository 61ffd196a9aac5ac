#pragma once
// The look of one carousel item: the images it tints and the transforms it scales.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

class PageScrollviewXunHuanAddChangeScaleItem : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Image>> m_colorImg;
  std::vector<engine::Ref<engine::Transform>> m_ScaleTs;

  // Stops running tweens and sets the look at once.
  void FunReset(engine::Vector3 scale, engine::Color color);
  // Stops running tweens and tweens to the look over 1 / moveSpeed seconds.
  void FunChange(engine::Vector3 scale, engine::Color color, float moveSpeed);

 private:
  void KillTweens();
};
