/*
 * Turns a model into a running effect. CreateAoe takes either a bare new object or a pooled
 * instance, then passes the model and the creator to its AoeState through StartAoe. Only the
 * pooled branch waits, and its failures return null before anything has started.
 */
#include "battle/world/AoeModel.h"

#include <utility>

#include "assets/abframe/ObjectManager.h"
#include "battle/world/AoeState.h"
#include "engine/core/ControlCharacters.h"
#include "framework/MyDebuger.h"

namespace BrimelFrame {

engine::tasks::Task<engine::Ref<AoeState>> AoeModel::CreateAoe(engine::Ref<engine::SceneObject> creator) {
  // The asset may go while the template loads: the task keeps a handle and tests it.
  const engine::Ref<AoeModel> self(this);
  engine::Ref<AoeState> state;
  if (prototypePath.empty()) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(AoeName);
    state = object->AddComponent<AoeState>();
  } else {
    // Copied before the wait, so the log lines can still name it if the asset is gone on
    // resumption.
    const std::string path = prototypePath;
    ABFrame::ObjectManager& pool = *ABFrame::ObjectManager::Instance();
    engine::Ref<engine::SceneObject> instance = co_await pool.InstantiateObject(path, true, true);
    if (!instance) {
      MyDebuger::LogError("CreateAoe: no instance of " + engine::EscapedText(path));
      co_return engine::Ref<AoeState>();
    }
    state = instance->GetComponent<AoeState>();
    if (!state) MyDebuger::LogError("CreateAoe: no AoeState on " + engine::EscapedText(path));
    // A model lost during the wait also ends here, without a log line; the instance goes back to
    // the pool either way.
    if (!state || !self) {
      pool.ReleaseObject(instance, 0, false, true);
      co_return engine::Ref<AoeState>();
    }
  }
  if (!state) co_return state;
  state->StartAoe(self, creator);
  co_return state;
}

}  // namespace BrimelFrame
