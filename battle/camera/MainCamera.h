#pragma once
// The battle's main camera: the hot-update rules give it a target and a mode, and each frame it
// follows the target as the mode asks (CameraType.h). A running shake suspends the following.
//
// The league mode approaches its goal by a fixed share of the distance each frame; once within 0.5
// on X and Z it hands over to the player's fingers (CameraSlide), which also happens at once when
// the player touches the screen.

#include <memory>

#include "battle/camera/CameraType.h"
#include "battle/camera/ShakeEffect.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "framework/ComponentSimplify.h"

class MainCamera : public BrimelFrame::ComponentSimplify {
 public:
  static constexpr float kArriveDistance = 0.5f;

  float m_alienZdis = -36;
  float m_leagueBattleXdis = 0;  // content
  float m_leagueBattleZdis = 10;
  engine::Vector3 m_alienMovePos;
  engine::Vector3 m_leagueBattleMovePos;
  engine::Vector3 m_targetmovepos;
  float m_blueLineInternal = 22;
  float m_leftBlueLine = 0;
  float m_rightBlueLine = 0;
  engine::Vector3 m_startPos;
  engine::Quaternion m_startRos;
  engine::Ref<engine::Transform> m_followTarget;
  CameraType cameraType = CameraType::Normal;
  CameraSlideType cameraSlideType = CameraSlideType::NotCanSlide;
  float smoothSpeed = 0.05f;
  // Kept for the content; nothing reads them.
  float m_moveSpeed = 1;
  engine::Vector3 m_movedetal;
  float m_upfactor = 1.2f;

  // Moves to the start position; a new mode also sets its tilt and size, the same mode neither.
  void SetFollowTarget(engine::Ref<engine::Transform> playerts, CameraType type);
  // Back to the start pose at size 30, without a target; the mode stays.
  void ResetCameraPos();

  // The camera on this object, looked up on first use.
  engine::Ref<engine::Camera> mCamera();
  // Made at start; null before.
  BrimelFrame::Tool::ShakeEffect* mShakeeffct() const { return shake_.get(); }
  // A destroyed target counts as none.
  bool HasTarget() const { return static_cast<bool>(m_followTarget); }

 protected:
  void Start() override;
  void Update() override;
  void OnBeforeDestroy() override {}

 private:
  void ApproachLeagueGoal(engine::Vector3 target);

  engine::Ref<engine::Camera> m_camera;
  std::unique_ptr<BrimelFrame::Tool::ShakeEffect> shake_;
};
