#pragma once
// The player's control of the league camera: one finger pans over the map inside its bounds (less
// the margins), two fingers zoom between minSize and maxSize. It acts only while the main camera
// has a target in the league mode, and any touch takes the camera from its own approach.
//
// Screen points are scaled (moveSpeed, and moveYSkewing on the vertical) before they become world
// points in the camera's plane. The zoom applies sizeSpeed twice: a pixel of pinch moves the size
// by sizeSpeed squared.

#include "battle/camera/MainCamera.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "framework/ComponentSimplify.h"

class CameraSlide : public BrimelFrame::ComponentSimplify {
 public:
  engine::Vector3 cameraOldPos;  // where the league camera arrived
  float minX = 0;  // the map bounds: content
  float maxX = 0;
  float minZ = 0;
  float maxZ = 0;
  float minXSkewing = 30;
  float maxXSkewing = 30;
  float minZSkewing = 20;
  float maxZSkewing = 20;
  float moveSpeed = 1;
  float moveYSkewing = 1.7f;
  float minSize = 45;
  float maxSize = 55;
  float sizeSpeed = 2;
  engine::Ref<engine::Camera> m_Camera;
  engine::Ref<MainCamera> m_ca;
  engine::Ref<engine::Transform> m_selfTrans;
  bool m_fingerDown = false;
  engine::Vector3 m_oneFingerDragStartPos;
  float m_twoFingerLastDistance = -1;  // -1: no pinch under way

 protected:
  void Start() override;
  void Update() override;
  void OnBeforeDestroy() override {}

 private:
  void Pinch(engine::Vector2 first, engine::Vector2 second);
  void Drag(engine::Vector2 finger);
  // The world point of a screen position, scaled as the class comment says.
  engine::Vector3 WorldPoint(engine::Vector2 screen) const;
};
