#pragma once
// A test component for the share road: two seconds after start it turns its camera on for one
// frame, saves what the camera renders into as "123.png" and shares it with the placeholder link
// (a setting). It must not ship in product scenes. The nested WXShare is an empty stand-in the
// hot-update code still names.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "platform/DeviceTools.h"

namespace platform {

class Entry : public engine::Behaviour {
 public:
  struct WXShare {
    static void Share() {}
    static void RegisterShare() {}
    static void CheckUpdate() {}
  };

  engine::Ref<engine::Camera> rtCamera;
  std::string shareLink;  // the placeholder link, from the build settings
  std::shared_ptr<ShareMgr> shareMgr = std::make_shared<ShareMgr>();

 protected:
  void Start() override;

 private:
  static engine::Routine ShareShot(engine::Ref<Entry> self);
};

}  // namespace platform
