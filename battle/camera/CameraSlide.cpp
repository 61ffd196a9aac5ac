/*
 * The touch count of each frame picks the gesture: two fingers go to Pinch, one finger to Drag,
 * and other counts end both. Pinch works from the distance of the previous frame, Drag from the
 * world point stored at touch-down. Writing CanSlide into the MainCamera stops its own approach,
 * so the two do not compete for the position.
 */
#include "battle/camera/CameraSlide.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {

// The upper limit first and the lower one last, so the lower wins when the two cross.
float Bound(float value, float lower, float upper) { return std::max(lower, std::min(upper, value)); }

}  // namespace

void CameraSlide::Start() {
  if (!m_ca) {
    if (auto main = engine::Camera::main()) m_ca = main->GetComponent<MainCamera>();
  }
  m_Camera = GetComponent<engine::Camera>();
  m_selfTrans = transform();
}

void CameraSlide::Update() {
  if (!m_ca || !m_ca->HasTarget() || m_ca->cameraType != CameraType::LeagueBattle) return;
  const int32_t touches = Input::touchCount();
  if (touches == 2) {
    m_ca->cameraSlideType = CameraSlideType::CanSlide;
    Pinch(Input::GetTouch(0).position, Input::GetTouch(1).position);
  } else if (touches == 1) {
    m_ca->cameraSlideType = CameraSlideType::CanSlide;
    const engine::Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
      m_fingerDown = true;
      const Vector3 pointer = Input::mousePosition();
      m_oneFingerDragStartPos = WorldPoint(Vector2(pointer.x, pointer.y));
    } else if (touch.phase == TouchPhase::Moved) {
      Drag(touch.position);
    }
    // Forgets the pinch distance, so a second finger landing later starts afresh and the zoom does
    // not jump.
    m_twoFingerLastDistance = -1;
  } else {
    m_fingerDown = false;
    m_twoFingerLastDistance = -1;
  }
}

void CameraSlide::Pinch(Vector2 first, Vector2 second) {
  const float distance = Vector2::Distance(first, second);
  // The first frame of a pinch compares the distance with itself, which gives no zoom.
  if (m_twoFingerLastDistance == -1) m_twoFingerLastDistance = distance;
  const float scale = sizeSpeed * (distance - m_twoFingerLastDistance);
  if (m_Camera) {
    // With sizeSpeed 2, spreading from 100 to 102 pixels gives scale 4 and takes 8 off the size:
    // 55 becomes 47.
    m_Camera->orthographicSize = engine::Mathf::Clamp(m_Camera->orthographicSize - sizeSpeed * scale, minSize, maxSize);
  }
  m_twoFingerLastDistance = distance;
}

void CameraSlide::Drag(Vector2 finger) {
  if (!m_selfTrans) return;
  // The start point stays fixed during a drag: moving the camera also moves WorldPoint, so the
  // next delta holds only what is left.
  const Vector3 delta = m_oneFingerDragStartPos - WorldPoint(finger);
  const Vector3 position = m_selfTrans->position();
  // With bounds 0 to 100 and margins of 30, x stays within 30 to 70.
  m_selfTrans->SetPosition(Vector3(Bound(position.x + delta.x, minX + minXSkewing, maxX - maxXSkewing), position.y,
                                   Bound(position.z + delta.z, minZ + minZSkewing, maxZ - maxZSkewing)));
}

Vector3 CameraSlide::WorldPoint(Vector2 screen) const {
  if (!m_Camera) return Vector3::Zero();
  return m_Camera->ScreenToWorldPoint(Vector3(screen.x * moveSpeed, screen.y * moveSpeed * moveYSkewing, 0));
}
