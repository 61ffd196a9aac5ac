/*
 * Start launches a routine that yields between its steps, so the camera has a frame to render in
 * before its texture is saved, and the file is shared only after the saving.
 */
#include "platform/Entry.h"

#include "engine/scene/SceneObject.h"
#include "platform/RenderTexturePng.h"

namespace platform {

void Entry::Start() { StartRoutine(ShareShot(engine::Ref<Entry>(this))); }

engine::Routine Entry::ShareShot(engine::Ref<Entry> self) {
  co_yield engine::WaitForSeconds(2);
  if (!self->rtCamera) co_return;
  self->rtCamera->sceneObject()->SetActive(true);
  co_yield engine::WaitForEndOfFrame{};
  const std::string path = SaveRenderTextureToPNG(self->rtCamera->targetTexture, "123");
  co_yield engine::WaitForEndOfFrame{};
  // Asked again because the camera may have gone during the wait.
  if (self->rtCamera) self->rtCamera->sceneObject()->SetActive(false);
  self->shareMgr->Share(path, "分享 " + self->shareLink);
}

}  // namespace platform
