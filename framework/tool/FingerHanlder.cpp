/*
 * Turns mouse button 0 and the pointer position into stick events, one poll per frame. Start must
 * find the canvas first, since Update uses its rect and camera to convert screen points. Update
 * handles press, release and hold in that order, so the press frame already measures against the
 * moved rect, and the release frame reports no move.
 */
#include "framework/tool/FingerHanlder.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/MyDebuger.h"

using engine::Input;
using engine::RectTransformUtility;
using engine::Vector2;
using engine::Vector3;

void FingerHanlder::Start() {
  const engine::Ref<engine::SceneObject> canvasObject = engine::SceneObject::Find("Canvas");
  if (canvasObject) m_canvas = canvasObject->GetComponent<engine::Canvas>();
  if (!m_canvas) {
    MyDebuger::LogError("FingerHanlder: no active \"Canvas\" with a canvas to place the stick on", this);
    SetEnabled(false);
    return;
  }
  m_cansrecttts = m_canvas->transform().Cast<engine::RectTransform>();
  m_myrectts = transform().Cast<engine::RectTransform>();
  m_ismouseDown = false;
  GetComponent<engine::Image>()->SetEnabled(false);
}

// Zero marks a radius not yet measured; once a non-zero one is kept, later changes of the rect's
// width are ignored.
float FingerHanlder::mRadius() {
  // The rect's real width, which under stretched anchors is not its size delta.
  if (m_raudio == 0) m_raudio = m_myrectts->rect().width * 0.5f;
  return m_raudio;
}

void FingerHanlder::ShowImages(bool shown) {
  GetComponent<engine::Image>()->SetEnabled(shown);
  m_centerTs->GetComponent<engine::Image>()->SetEnabled(shown);
}

void FingerHanlder::Update() {
  const Vector2 pointer = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) {
    m_ismouseDown = true;
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*m_cansrecttts, pointer, m_canvas->worldCamera.Get(), local);
    m_myrectts->SetLocalPosition(local);
    ShowImages(true);
    if (mOnFingerDownAc) mOnFingerDownAc();
  }
  if (Input::GetMouseButtonUp(0)) {
    m_centerTs->SetLocalPosition(Vector3::Zero());
    m_ismouseDown = false;
    ShowImages(false);
    if (mOnFingerUpAc) mOnFingerUpAc();
  }
  if (m_ismouseDown) {
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*m_myrectts, pointer, m_canvas->worldCamera.Get(), uipos);
    // Only the knob is limited: with radius 50, an offset of (60, 80) has length 100, so the knob
    // sits at (30, 40) while the callback gets (60, 80). The dead zone is compared with the
    // limited length.
    const float d = engine::Mathf::Clamp(uipos.Magnitude(), 0.0f, mRadius());
    m_centerTs->SetLocalPosition(uipos.Normalized() * d);
    if (d > m_unUseRadius && mOnFingerMoveAc) mOnFingerMoveAc(uipos);
  }
}
