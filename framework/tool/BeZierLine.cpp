/*
 * Walks the mover over the samples that the base class prepared. FixedUpdate turns credited time
 * into steps, RunPattern picks the pattern, and the pattern moves through ForwardStep,
 * BackwardStep or StepAlongSegment. They share a cursor: m_currentPointIndex is the segment and
 * item the sample within it. Patterns that turn or repeat also set m_timer, which Waits counts
 * down before the next step.
 */
#include "framework/tool/BeZierLine.h"

#include "engine/core/Time.h"

namespace BrimelFrame::Tool {

using engine::Time;
using engine::Vector3;

void BeZierLine::FixedUpdate() {
  if (LinePause || !m_startRun || !m_moveTs) return;
  // With a credit of 0.01 and a fixed step of 0.02, every second call takes a step. One call takes
  // at most one step, so a larger credit does not make the mover faster.
  m_movetimer += LineFixedDeltaTime;
  if (m_movetimer < Time::fixedDeltaTime()) return;
  m_movetimer -= Time::fixedDeltaTime();
  RunPattern();
}

void BeZierLine::RunPattern() {
  // A resumed follower whose path was stopped has nothing to walk.
  if (SegmentCount() == 0) return;
  // Normal is handled before Waits, so it neither rests nor glides back: a mover that was pushed
  // away is put straight onto the next sample.
  if (m_MoveType == BeZierLineType::Normal) {
    RunNormal();
    return;
  }
  if (Waits()) return;
  switch (m_MoveType) {
    case BeZierLineType::PingPang:
      RunPingPang();
      break;
    case BeZierLineType::Loop:
      RunLoop();
      break;
    case BeZierLineType::PartLoop:
      RunPartLoop();
      break;
    case BeZierLineType::PartPingPang:
      RunPartPingPang();
      break;
    case BeZierLineType::Normal:
      break;
  }
  // Waits compares against this on the next step to notice that other code moved the mover.
  m_temptargetPos = m_moveTs->position();
}

// Runs once per credited step, so a smaller credit stretches the rests as well. A rest of 0.2 at a
// fixed step of 0.02 skips about ten steps.
bool BeZierLine::Waits() {
  // The rest first: a mover pushed during a rest glides back after it.
  if (m_timer > 0) {
    m_timer -= Time::fixedDeltaTime();
    return true;
  }
  const Vector3 position = m_moveTs->position();
  if (position == m_temptargetPos) return false;
  m_moveTs->SetPosition(Vector3::MoveTowards(position, m_temptargetPos, m_MoveBackSpeed * Time::deltaTime()));
  return true;
}

void BeZierLine::RunNormal() {
  // A finished run that is resumed stops here, so the callback does not fire a second time.
  if (m_currentPointIndex >= SegmentCount()) return;
  ForwardStep();
  if (m_currentPointIndex < SegmentCount()) return;
  // Stopped first, so a callback that starts a new run keeps it; and called from a copy, as it
  // may replace itself.
  m_startRun = false;
  if (const Callback callback = m_lineRunOverCallBack) callback();
}

// The cursor leaves the path to mark a turn: SegmentCount() past the end, -1 before the start. The
// next leg first brings it back. With 2 segments of 5 samples, the forward leg ends at segment 2
// and the way back begins at segment 1, item 4.
void BeZierLine::RunPingPang() {
  if (m_pingPangForward) {
    if (m_currentPointIndex < 0) {
      m_currentPointIndex = 0;
      item = 0;
    }
    ForwardStep();
    if (m_currentPointIndex >= SegmentCount()) {
      m_pingPangForward = false;
      m_timer = m_RestTimeOnEnd;
    }
    return;
  }
  if (m_currentPointIndex >= SegmentCount()) {
    m_currentPointIndex = SegmentCount() - 1;
    item = static_cast<int32_t>(SegmentSamples(m_currentPointIndex).size()) - 1;
  }
  BackwardStep();
  if (m_currentPointIndex < 0) {
    m_pingPangForward = true;
    m_timer = m_RestTimeOnStart;
  }
}

void BeZierLine::RunLoop() {
  ForwardStep();
  if (m_currentPointIndex < SegmentCount()) return;
  // Only the cursor returns to the start now; the mover stays at the end for the rest and jumps
  // with the following step.
  m_currentPointIndex = 0;
  item = 0;
  m_timer = m_RestTimeOnEnd;
}

void BeZierLine::RunPartLoop() {
  if (m_currentPointIndex < m_LoopPointIndex) {
    ForwardStep();
    return;
  }
  // A loop segment that is not on the path never repeats: with a negative index the mover stays
  // put, with one too large it walks to the end and stays there.
  if (m_currentPointIndex != m_LoopPointIndex || m_currentPointIndex >= SegmentCount()) return;
  if (!StepAlongSegment()) return;
  // The next step after the rest jumps back to the segment's start.
  item = 0;
  m_timer = m_RestTimeOnEnd;
}

void BeZierLine::RunPartPingPang() {
  if (m_currentPointIndex < m_LoopPointIndex) {
    ForwardStep();
    return;
  }
  if (m_currentPointIndex != m_LoopPointIndex || m_currentPointIndex >= SegmentCount()) return;
  const auto& samples = SegmentSamples(m_currentPointIndex);
  if (m_pingPangForward) {
    if (!StepAlongSegment()) return;
    m_pingPangForward = false;
    item = static_cast<int32_t>(samples.size()) - 1;
    m_timer = m_RestTimeOnEnd;
    return;
  }
  // On the way back only item changes; the segment index stays on the loop segment, so the turn is
  // recognised by item reaching 0.
  if (item > 0) {
    Face(samples[static_cast<std::size_t>(item - 1)]);
    MoveTo(samples[static_cast<std::size_t>(item)]);
    --item;
    return;
  }
  MoveTo(samples.front());
  m_pingPangForward = true;
  m_timer = m_RestTimeOnStart;
}

// With 4 samples, calls at items 0, 1 and 2 place the mover there and return false. The call at
// item 3 places it on the last sample and returns true, leaving item for the caller to reset.
bool BeZierLine::StepAlongSegment() {
  const auto& samples = SegmentSamples(m_currentPointIndex);
  const auto last = static_cast<int32_t>(samples.size()) - 1;
  if (item < last) {
    Face(samples[static_cast<std::size_t>(item + 1)]);
    MoveTo(samples[static_cast<std::size_t>(item)]);
    ++item;
    return false;
  }
  MoveTo(samples.back());
  return true;
}

void BeZierLine::ForwardStep() {
  if (m_currentPointIndex >= SegmentCount()) return;
  if (!StepAlongSegment()) return;
  ++m_currentPointIndex;
  item = 0;
}

void BeZierLine::BackwardStep() {
  if (m_currentPointIndex < 0) return;
  const auto& samples = SegmentSamples(m_currentPointIndex);
  if (item <= 0) {
    MoveTo(samples.front());
    --m_currentPointIndex;
    // Entering the previous segment from its far end needs that segment's last item; below segment
    // 0 there is none to load.
    if (m_currentPointIndex >= 0) item = static_cast<int32_t>(SegmentSamples(m_currentPointIndex).size()) - 1;
    return;
  }
  Face(samples[static_cast<std::size_t>(item - 1)]);
  MoveTo(samples[static_cast<std::size_t>(item)]);
  --item;
}

void BeZierLine::Face(Vector3 point) {
  if (m_UseLineDir) m_moveTs->LookAt(point, Vector3::Up());
}

void BeZierLine::MoveTo(Vector3 point) { m_moveTs->SetPosition(point); }

}  // namespace BrimelFrame::Tool
