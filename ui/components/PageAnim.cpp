/*
 * Routes a named animation event to the matching member function through a static table, built on
 * the first event and shared by all instances.
 */
#include "ui/components/PageAnim.h"

#include "engine/events/AnimationEventTable.h"

namespace Vostrelin {

bool PageAnim::ReceiveAnimationEvent(std::string_view functionName, const engine::AnimationEventArgument& argument) {
  static const auto table = engine::AnimationEventTable<PageAnim>().None("OnAnimEndCallBack", &PageAnim::OnAnimEndCallBack);
  return table.Dispatch(*this, functionName, argument);
}

}  // namespace Vostrelin
