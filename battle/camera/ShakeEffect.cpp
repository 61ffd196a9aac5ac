/*
 * StartShake records centre and amplitude, and each onUpdate places the transform at the centre
 * plus a fresh offset, so offsets do not add up to a drift.
 */
#include "battle/camera/ShakeEffect.h"

#include "support/lang/Random.h"

namespace BrimelFrame::Tool {

void ShakeEffect::StartShake(float factor, float value) {
  if (isShaking_) return;
  isShaking_ = true;
  if (m_shakeTs) m_startshakePos = m_shakeTs->position();
  m_shakevalue = value == -1 ? kDefaultValue : value;
  m_shakefactor = factor == -1 ? kDefaultFactor : factor;
}

void ShakeEffect::StopShake() {
  // Zero amplitude meets the end test in onUpdate; running_ must be true for that test to be
  // reached.
  m_shakevalue = 0;
  running_ = true;
}

void ShakeEffect::onUpdate() {
  if (!isShaking_ || !running_) return;
  auto& random = support::lang::Random::Shared();
  const float a = m_shakevalue;
  m_originalPos.x = random.Range(-a, a);
  m_originalPos.y = random.Range(-a, a);
  m_originalPos.z = random.Range(-a, a);
  // The defaults go 0.12, 0.08, 0.053 and so on, ending at the seventh step with about 0.007.
  m_shakevalue /= m_shakefactor;
  if (m_shakevalue < kEndAmplitude) {
    isShaking_ = false;
    m_shakevalue = 0;
    m_originalPos = engine::Vector3::Zero();
    if (m_shakeTs) m_shakeTs->SetPosition(m_startshakePos);
    return;
  }
  if (m_shakeTs) m_shakeTs->SetPosition(m_startshakePos + m_originalPos);
}

}  // namespace BrimelFrame::Tool
