// The battle camera's components, registered so that scenes and object templates carry them with
// their settings.

#include "battle/camera/CameraHeightAspect.h"
#include "battle/camera/CameraSlide.h"
#include "battle/camera/MainCamera.h"
#include "engine/assets/RecordBuilder.h"
#include "engine/assets/TypeRegistry.h"

namespace {

using engine::RecordRegistration;

// Each string is bound to a member by pointer, so renaming the member in C++ does not change the
// registered name. Positions, target and blue lines are left out because Start, Update and
// SetFollowTarget fill them. A cameraType set here is already the current mode, so SetFollowTarget
// with that same mode keeps the existing tilt and size.
const RecordRegistration<MainCamera> mainCamera("MainCamera", [](auto& r) {
  r.Field("m_alienZdis", &MainCamera::m_alienZdis)
      .Field("m_leagueBattleXdis", &MainCamera::m_leagueBattleXdis)
      .Field("m_leagueBattleZdis", &MainCamera::m_leagueBattleZdis)
      .Field("m_blueLineInternal", &MainCamera::m_blueLineInternal)
      .Field("cameraType", &MainCamera::cameraType)
      .Field("cameraSlideType", &MainCamera::cameraSlideType)
      .Field("smoothSpeed", &MainCamera::smoothSpeed)
      .Field("m_moveSpeed", &MainCamera::m_moveSpeed)
      .Field("m_upfactor", &MainCamera::m_upfactor);
});

// The four bounds default to 0 and need real settings: with the default margins the limits cross,
// which pins x at 30 and z at 20.
const RecordRegistration<CameraSlide> cameraSlide("CameraSlide", [](auto& r) {
  r.Field("minX", &CameraSlide::minX)
      .Field("maxX", &CameraSlide::maxX)
      .Field("minZ", &CameraSlide::minZ)
      .Field("maxZ", &CameraSlide::maxZ)
      .Field("minXSkewing", &CameraSlide::minXSkewing)
      .Field("maxXSkewing", &CameraSlide::maxXSkewing)
      .Field("minZSkewing", &CameraSlide::minZSkewing)
      .Field("maxZSkewing", &CameraSlide::maxZSkewing)
      .Field("moveSpeed", &CameraSlide::moveSpeed)
      .Field("moveYSkewing", &CameraSlide::moveYSkewing)
      .Field("minSize", &CameraSlide::minSize)
      .Field("maxSize", &CameraSlide::maxSize)
      .Field("sizeSpeed", &CameraSlide::sizeSpeed);
});

// No fields are listed: the line object is made at run time.
const RecordRegistration<CameraHeightAspect> heightAspect("CameraHeightAspect", [](auto&) {});

}  // namespace
