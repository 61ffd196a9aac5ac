#include "assets/abframe/AutoReleaseOnDestroy.h"

#include "assets/abframe/ObjectManager.h"
#include "engine/assets/TypeRegistry.h"

namespace BrimelFrame::ABFrame {
namespace {

const engine::RecordRegistration<AutoReleaseOnDestroy> registration(
    "BrimelFrame.ABFrame.AutoReleaseOnDestroy",
    [](auto& r) { r.Field("mReleaseAssets", &AutoReleaseOnDestroy::mReleaseAssets); });

}  // namespace

void AutoReleaseOnDestroy::OnDestroy() {
  // The object still counts as alive here, and the pool's own destroy of it is a no-op.
  if (mReleaseAssets) ObjectManager::Instance()->ReleaseObject(sceneObject(), 0, mReleaseAssets, true);
}

}  // namespace BrimelFrame::ABFrame
