/*
 * Turns pointer events into the points of a line renderer. A press resets the line state and
 * starts a coroutine that obtains a line object; BeginLine then places the first two points and
 * marks the line ready. Drags collect world points in m_point, and OnCrawLine turns each window of
 * four into one drawn point. While a line is being drawn, index_ equals the renderer's position
 * count, and the two must change together.
 */
#include "battle/touch/text.h"

#include <exception>

#include "assets/abframe/ObjectManager.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "framework/MyDebuger.h"
#include "game/ResourcesTool.h"
#include "support/lang/Format.h"

namespace HotFix_Vostre {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kScreenLog = "输出屏幕";

// The engine's text of a vector: two decimals each.
std::string VectorText(Vector3 v) { return support::lang::Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z); }

}  // namespace

void text::Start() {
  if (auto holder = SceneObject::FindWithTag(kCameraTag)) m_camera = holder->GetComponent<engine::Camera>();
}

// Uses m_camera untested: BeginLine and OnBeginDrag check it first, and OnDrag needs lineReady_,
// which BeginLine sets only after its own check.
Vector3 text::WorldPoint(Vector2 screen) const {
  return m_camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, kWorldDepth));
}

void text::LogOnce(const std::string& message) {
  // insert reports false for a message already in the set, so a failure repeated on each press or
  // drag is logged once per component.
  if (logged_.insert(message).second) MyDebuger::LogError(message);
}

void text::OnPointerDown(engine::PointerEventData& eventData) {
  ++onclickcount;
  index_ = 2;
  isDrag_ = true;
  lineReady_ = false;
  pendingDragStart_.reset();
  m_point.clear();
  // The raised serial outdates any press still loading. The position is passed by value because
  // the coroutine can outlast this event.
  Press(Ref<text>(this), ++pressSerial_, eventData.position).Forget();
}

// Static, with a Ref to the component, so that it can tell after the wait whether the component is
// gone.
engine::tasks::Task<void> text::Press(Ref<text> self, int64_t press, Vector2 screen) {
  Ref<SceneObject> line = co_await LineObject(self, self->onclickcount - 1);
  if (!self || press != self->pressSerial_) co_return;  // gone, or a newer press took over
  if (!line) {
    self->isDrag_ = false;
    co_return;
  }
  self->BeginLine(line, screen);
}

engine::tasks::Task<Ref<SceneObject>> text::LineObject(Ref<text> self, int32_t slot) {
  // The first press asks for slot 0; a list that already reaches the slot supplies its object
  // without loading.
  if (static_cast<int32_t>(self->m_listray.size()) > slot) {
    Ref<SceneObject> kept = self->m_listray[static_cast<size_t>(slot)];
    if (!kept) self->LogOnce("text: a kept line object is gone");
    co_return kept;
  }
  Ref<SceneObject> made;
  try {
    made = co_await Vostrelin::ResourcesTool::GetRayItem(kRayTemplate, self->transform());
  } catch (const std::exception& failure) {
    // A missing template, or one without a line renderer.
    if (self) self->LogOnce(std::string("text: no line object: ") + failure.what());
    co_return Ref<SceneObject>();
  }
  if (!self) {
    // The drawing went while its line loaded: the object goes back to the pool.
    if (made) BrimelFrame::ABFrame::ObjectManager::Instance()->ReleaseObject(made);
    co_return Ref<SceneObject>();
  }
  if (!made) {
    self->LogOnce("text: no line object");
    co_return made;
  }
  made->transform()->SetLocalScale(Vector3::One());
  made->transform()->SetLocalPosition(Vector3::Zero());
  // The object is kept even when a newer press took over during the load; Press then leaves
  // without drawing on it.
  self->m_listray.push_back(made);
  co_return made;
}

void text::BeginLine(const Ref<SceneObject>& line, Vector2 screen) {
  m_linerender = line->GetComponent<engine::LineRenderer>();
  if (!m_linerender) {
    LogOnce("text: the line object '" + line->GetName() + "' has no line renderer");
    isDrag_ = false;
    return;
  }
  if (!m_camera) {
    LogOnce("text: no camera tagged UIMain");
    isDrag_ = false;
    return;
  }
  tr = WorldPoint(screen);
  const Vector3 p(tr.x, tr.y, kLineDepth);
  // Both points start at the press place, and the count matches the index_ of 2 set by
  // OnPointerDown.
  m_linerender->SetPositionCount(2);
  m_linerender->SetPosition(0, p);
  m_linerender->SetPosition(1, p);
  m_point.push_back(p);
  if (pendingDragStart_) pos = tr - *pendingDragStart_;
  lineReady_ = true;
}

void text::OnBeginDrag(engine::PointerEventData& eventData) {
  if (!m_camera) return;
  if (!lineReady_) {
    pendingDragStart_ = WorldPoint(eventData.position);
    return;
  }
  // The offset moves the curve back to the press: pressed at x 5 with the drag starting at x 6,
  // pos.x is -1.
  pos = tr - WorldPoint(eventData.position);
}

void text::OnDrag(engine::PointerEventData& eventData) {
  if (!isDrag_ || !lineReady_) return;
  if (!m_linerender) {
    LogOnce("text: the line renderer is gone");
    isDrag_ = false;
    return;
  }
  const Vector3 w = WorldPoint(eventData.position);
  engine::Log::Info(kScreenLog + VectorText(w));
  if (w.x < kMinX || w.x > kMaxX) {
    EndLine(Vector3(engine::Mathf::Clamp(w.x, kMinX, kMaxX), w.y, kLineDepth));
    return;
  }
  if (w.y < kMinY || w.y > kMaxY) {
    engine::Log::Info(kScreenLog + VectorText(w));
    // Every other stored point lies at the line's depth; so does this one.
    EndLine(Vector3(w.x, engine::Mathf::Clamp(w.y, kMinY, kMaxY), kLineDepth));
    return;
  }
  const Vector3 p(w.x, w.y, kLineDepth);
  // The press point and the first two drag points are stored whatever their spacing; after that, a
  // point less than one unit from the last is dropped.
  if (m_point.size() > 2 && Vector3::Distance(p, m_point.back()) < 1) return;
  m_point.push_back(p);
  // A new line has two positions, so its first window is points 2 to 5 and needs six stored
  // points.
  if (m_point.size() >= 6) OnCrawLine();
}

void text::EndLine(Vector3 point) {
  // OnDrag ignores the rest of the gesture until the next press sets this again.
  isDrag_ = false;
  m_linerender->SetPositionCount(index_);
  m_linerender->SetPosition(index_ - 1, point);
  ++index_;
}

void text::OnCrawLine() {
  if (!lineReady_ || !m_linerender) return;
  const int32_t points = static_cast<int32_t>(m_point.size());
  engine::Log::Info("m linerender.positionCount" + std::to_string(m_linerender->positionCount()) + "   " +
                    std::to_string(points));
  // For six points step is 0.0003 and the first t is 0.0006, so the drawn point lies almost on its
  // window's first point. t grows with the point count and the window's index.
  const float step = static_cast<float>(points) * 0.25f / 5000;
  // Starting at the position count adds only windows not drawn yet: with 2 positions and 6 points,
  // a is 2 and the count becomes 3. The bound keeps a + 3 inside m_point.
  for (int32_t a = m_linerender->positionCount(); a + 3 < points; ++a) {
    const auto at = [this](int32_t i) { return m_point[static_cast<size_t>(i)]; };
    const Vector3 q = CalculatorBezier(step * static_cast<float>(a), at(a), at(a + 1), at(a + 2), at(a + 3));
    ++index_;
    m_linerender->SetPositionCount(index_);
    m_linerender->SetPosition(index_ - 1, Vector3(q.x, q.y, kLineDepth) + pos);
  }
}

// The weights sum to 1: t 0 gives p0, t 1 gives p3, and t 0.5 weighs the points 1/8, 3/8, 3/8 and
// 1/8.
Vector3 text::CalculatorBezier(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vector3 text::CalculatorBezier(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4) {
  const float u = 1 - t;
  return u * u * u * u * p0 + 4 * u * u * u * t * p1 + 6 * u * u * t * t * p2 + 4 * u * t * t * t * p3 +
         t * t * t * t * p4;
}

// At t 0.5 the six weights are 1, 5, 10, 10, 5 and 1 thirty-seconds.
Vector3 text::CalculatorBezier(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Vector3 p5) {
  const float u = 1 - t;
  return u * u * u * u * u * p0 + 5 * u * u * u * u * t * p1 + 10 * u * u * u * t * t * p2 +
         10 * u * u * t * t * t * p3 + 5 * u * t * t * t * t * p4 + t * t * t * t * t * p5;
}

}  // namespace HotFix_Vostre
