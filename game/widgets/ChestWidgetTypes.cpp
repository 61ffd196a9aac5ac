// The chest, registered so that object templates carry it with its parts, and the methods its
// clips call as animation events.

#include "engine/assets/RecordBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/AnimationEvents.h"
#include "game/widgets/BoxLikeOpenEffectScript.h"

namespace {

// The fields listed are exactly the parts that Awake looks up by path when they are empty, so a
// part set by the template takes precedence over the lookup. Run-time state such as playClips is
// left out.
const engine::RecordRegistration<BoxLikeOpenEffectScript> chest("BoxLikeOpenEffectScript", [](auto& r) {
  r.Field("m_g", &BoxLikeOpenEffectScript::m_g)
      .Field("m_d", &BoxLikeOpenEffectScript::m_d)
      .Field("m_open", &BoxLikeOpenEffectScript::m_open)
      .Field("pos", &BoxLikeOpenEffectScript::pos)
      .Field("changtaiEffect_go", &BoxLikeOpenEffectScript::changtaiEffect_go)
      .Field("KaiXiangEffect_Ts", &BoxLikeOpenEffectScript::KaiXiangEffect_Ts)
      .Field("m_animator", &BoxLikeOpenEffectScript::m_animator)
      .Field("xuliGos", &BoxLikeOpenEffectScript::xuliGos);
});

// The constant exists so that the lambda runs during static initialisation. The strings are the
// names the clips call by: without KaiXiangLoopAniPlayOver, for one, playClips would not advance
// and the chest would not get to its opening clip.
const bool animationEvents = [] {
  using Chest = BoxLikeOpenEffectScript;
  engine::AnimationEvents::Register("KaiXiangLoopAniPlayStart", &Chest::KaiXiangLoopAniPlayStart);
  engine::AnimationEvents::Register("KaiXiangLoopAniPlayOver", &Chest::KaiXiangLoopAniPlayOver);
  engine::AnimationEvents::Register("KaiQiAniPlayStart", &Chest::KaiQiAniPlayStart);
  engine::AnimationEvents::Register("ShowOpen", &Chest::ShowOpen);
  engine::AnimationEvents::Register("KaiQiAniPlayOver", &Chest::KaiQiAniPlayOver);
  return true;
}();

}  // namespace
