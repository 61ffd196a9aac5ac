#pragma once
// Makes reward icons from their kinds' object templates through the instance pool and puts them
// under the given parent or the scene's "Canvas", keeping their world placement at scale 1. An
// unknown kind or a template that yields no object gives null; a template without a reward widget
// on its root is logged, handed back to the pool and gives null.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "game/widgets/RewardItem.h"
#include "game/widgets/RewardItemType.h"

namespace Vostrelin {

class RewardItemFactory {
 public:
  // The UI rect of the object named "Canvas", looked up again whenever the held one has gone.
  static inline engine::Ref<engine::RectTransform> canvas;

  // UITemplateFolder + "RewardItem/".
  static std::string prototypePath();
  // The kind's template path; empty for an unknown kind.
  static std::string TemplatePath(RewardItemType type);

  static engine::tasks::Task<engine::Ref<RewardItem>> GetRewardItem(RewardItemType type,
                                                                    engine::Ref<engine::Transform> parent = {});
  // Back to the pool without limit, keeping the template, under the pool's hidden parent; the kind
  // changes nothing.
  static void RecycleItem(const engine::Ref<RewardItem>& item, RewardItemType type);

  RewardItemFactory() = delete;

 private:
  static engine::tasks::Task<engine::Ref<RewardItem>> CreateRewardItem(RewardItemType type);
};

}  // namespace Vostrelin
