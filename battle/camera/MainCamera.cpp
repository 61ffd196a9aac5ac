/*
 * Moves the battle camera each frame as its mode asks, starting from the pose that Start records.
 * SetFollowTarget supplies target and mode; without a target Update does nothing, and a shake
 * takes the frame for itself. In the league mode cameraSlideType says whether this class or
 * CameraSlide moves the camera, and both write it. Start has to run before SetFollowTarget or
 * ResetCameraPos, which return to the recorded position.
 */
#include "battle/camera/MainCamera.h"

#include <cmath>

#include "battle/camera/CameraSlide.h"

using engine::Ref;
using engine::Vector3;

engine::Ref<engine::Camera> MainCamera::mCamera() {
  if (!m_camera) m_camera = GetComponent<engine::Camera>();
  return m_camera;
}

void MainCamera::Start() {
  shake_ = std::make_unique<BrimelFrame::Tool::ShakeEffect>(transform());
  m_leftBlueLine = -m_blueLineInternal / 2;
  m_rightBlueLine = m_blueLineInternal / 2;
  m_startPos = transform()->position();
  m_startRos = transform()->rotation();
  m_targetmovepos = Vector3(0, m_startPos.y, m_startPos.z);
}

void MainCamera::SetFollowTarget(Ref<engine::Transform> playerts, CameraType type) {
  m_followTarget = std::move(playerts);
  transform()->SetPosition(m_startPos);
  if (type == cameraType) return;
  cameraType = type;
  const CameraModePose pose = PoseOf(type);
  transform()->SetLocalEulerAngles(Vector3(pose.tilt, 0, 0));
  if (auto camera = mCamera()) camera->orthographicSize = pose.orthographicSize;
}

void MainCamera::ResetCameraPos() {
  m_followTarget = {};
  transform()->SetPosition(m_startPos);
  transform()->SetRotation(m_startRos);
  if (auto camera = mCamera()) camera->orthographicSize = PoseOf(CameraType::Normal).orthographicSize;
}

void MainCamera::Update() {
  if (!HasTarget()) return;
  // The shake sets positions about its own centre, so following in the same frame would overwrite
  // them. A paused shake still counts as shaking and holds the camera too.
  if (shake_ && shake_->IsShaking()) {
    shake_->onUpdate();
    return;
  }
  const Vector3 target = m_followTarget->position();
  switch (cameraType) {
    case CameraType::Normal:
      transform()->SetPosition(m_startPos);
      transform()->SetRotation(m_startRos);
      break;
    case CameraType::AlienMaze: {
      const Vector3 position = transform()->position();
      // With m_alienZdis at -36, a target at z 100 puts the camera at z 136.
      m_alienMovePos = Vector3(position.x, position.y, target.z - m_alienZdis);
      transform()->SetPosition(m_alienMovePos);
      break;
    }
    case CameraType::LeagueBattle:
      if (cameraSlideType == CameraSlideType::NotCanSlide) ApproachLeagueGoal(target);
      break;
    case CameraType::PuzzleCamera:
      break;
  }
}

void MainCamera::ApproachLeagueGoal(Vector3 target) {
  Vector3 position = transform()->position();
  m_leagueBattleMovePos = Vector3(target.x - m_leagueBattleXdis, position.y, target.z - m_leagueBattleZdis);
  // At smoothSpeed 0.05 a distance of 20 shrinks to 19, then 18.05. The steps keep getting
  // smaller, so arrival is judged by kArriveDistance and not by equality.
  position = Vector3::Lerp(position, m_leagueBattleMovePos, smoothSpeed);
  transform()->SetPosition(position);
  if (std::fabs(position.x - m_leagueBattleMovePos.x) > kArriveDistance ||
      std::fabs(position.z - m_leagueBattleMovePos.z) > kArriveDistance || cameraType != CameraType::LeagueBattle) {
    return;
  }
  // A main camera without the finger control still hands over; only the arrival point is not kept.
  if (auto main = engine::Camera::main()) {
    if (auto slide = main->GetComponent<CameraSlide>()) slide->cameraOldPos = m_leagueBattleMovePos;
  }
  // From the next frame on Update leaves the league position alone; SetFollowTarget does not
  // switch this back.
  cameraSlideType = CameraSlideType::CanSlide;
}
