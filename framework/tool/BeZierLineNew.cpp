/*
 * Turns the samples of all segments into one tween sequence, which then moves the mover without
 * further calls from here. The old sequence is killed before a new one is built, so two never pull
 * at the same mover.
 */
#include "framework/tool/BeZierLineNew.h"

#include "runtime/tween/TransformTweens.h"
#include "runtime/tween/Tweens.h"

namespace BrimelFrame::Tool {

using engine::Vector3;

void BeZierLineNew::StopRunLine() {
  BeZierLineBase::StopRunLine();
  KillSequence();
}

void BeZierLineNew::KillSequence() {
  if (_sequence) _sequence->Kill();
  _sequence.reset();
}

void BeZierLineNew::RunSequence() {
  m_posV3List.clear();
  for (const auto& [segment, samples] : vector3sDic()) m_posV3List.insert(m_posV3List.end(), samples.begin(), samples.end());
  KillSequence();
  if (m_posV3List.empty()) {
    LogShortPath();
    return;
  }
  m_moveTs->SetPosition(m_posV3List.front());
  // With 50 samples in 1 second each move takes 0.02 seconds, and the 49 moves together 0.98.
  const float each = m_during / static_cast<float>(m_posV3List.size());
  _sequence = runtime::tween::NewSequence();
  for (std::size_t i = 1; i < m_posV3List.size(); ++i) {
    auto move = runtime::tween::Move(m_moveTs, m_posV3List[i], each);
    move->SetEase(runtime::tween::Ease::Linear);
    _sequence->Append(move);
  }
  if (m_lineRunOverCallBack) _sequence->OnComplete(m_lineRunOverCallBack);
}

}  // namespace BrimelFrame::Tool
