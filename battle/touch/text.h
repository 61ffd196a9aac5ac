#pragma once
// Finger-drawn lines: each press on the UI element starts a new line object (one per press, kept
// in m_listray), and dragging extends it in world space through cubic Bezier windows over the last
// touch points. The line ends when the finger leaves the world rectangle x -8..30, y -12..45.
// World points are the "UIMain" camera's at depth 100; stored and drawn points lie at depth 115.
//
// A press loads its line object first: drags before that press's line is ready change nothing (a
// drag that begins then takes its offset once the press is there), and a newer press takes over
// from one still loading. A missing camera, line object or line
// renderer is logged once and stops the line; nothing else happens.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/PointerEventData.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/EventTrigger.h"

namespace HotFix_Vostre {

class text : public engine::EventTrigger {
 public:
  static constexpr const char* kCameraTag = "UIMain";
  static constexpr const char* kRayTemplate = "Ray";
  static constexpr float kWorldDepth = 100;
  static constexpr float kLineDepth = 115;
  static constexpr float kMinX = -8;
  static constexpr float kMaxX = 30;
  static constexpr float kMinY = -12;
  static constexpr float kMaxY = 45;

  int32_t onclickcount = 0;
  std::vector<engine::Ref<engine::SceneObject>> m_listray;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnCrawLine();

  static engine::Vector3 CalculatorBezier(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                          engine::Vector3 p3);
  static engine::Vector3 CalculatorBezier(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                          engine::Vector3 p3, engine::Vector3 p4);
  static engine::Vector3 CalculatorBezier(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                          engine::Vector3 p3, engine::Vector3 p4, engine::Vector3 p5);

  // Read by tests and the content's debugging aids.
  int32_t Index() const { return index_; }
  bool IsDrag() const { return isDrag_; }
  bool LineReady() const { return lineReady_; }
  const std::vector<engine::Vector3>& Points() const { return m_point; }
  const engine::Ref<engine::LineRenderer>& LineRender() const { return m_linerender; }
  engine::Vector3 DragOffset() const { return pos; }

 protected:
  void Start() override;

 private:
  static engine::tasks::Task<void> Press(engine::Ref<text> self, int64_t press, engine::Vector2 screen);
  // The line object of a press: a kept one, or a new one from the template; empty after a logged failure.
  static engine::tasks::Task<engine::Ref<engine::SceneObject>> LineObject(engine::Ref<text> self, int32_t slot);
  void BeginLine(const engine::Ref<engine::SceneObject>& line, engine::Vector2 screen);
  engine::Vector3 WorldPoint(engine::Vector2 screen) const;
  // Ends the line at an exit point: the last written slot is written again.
  void EndLine(engine::Vector3 point);
  void LogOnce(const std::string& message);

  engine::Ref<engine::Camera> m_camera;
  int32_t index_ = 2;
  std::vector<engine::Vector3> m_point;
  bool isDrag_ = false;
  bool lineReady_ = false;
  engine::Ref<engine::LineRenderer> m_linerender;
  engine::Vector3 tr;
  engine::Vector3 pos;
  int64_t pressSerial_ = 0;
  // Where a drag began while its press was still loading; the offset is taken once the press is there.
  std::optional<engine::Vector3> pendingDragStart_;
  std::set<std::string> logged_;
};

}  // namespace HotFix_Vostre
