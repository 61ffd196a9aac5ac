/*
 * Assembles a flight from small steps: BeginFlight prepares the widget and appends the fly-out,
 * Init adds the travel, and AppendCompletion closes the sequence. RestartSequence must come before
 * any append, because the later steps use _sequence without testing it.
 */
#include "game/widgets/RewardItem.h"

#include <utility>

#include "framework/tool/SceneObjectExtension.h"
#include "runtime/tween/RefTarget.h"
#include "runtime/tween/TransformTweens.h"
#include "runtime/tween/Tweens.h"
#include "support/lang/Random.h"

namespace Vostrelin {

namespace tween = runtime::tween;
using engine::Ref;
using engine::Vector3;

void RewardItem::Init(Vector3 from, Vector3 to, float delay, Callback completeCallback) {
  BeginFlight(from, delay, std::move(completeCallback));
  _sequence->Append(tween::Move(transform(), to, flyTime)).Join(tween::Scale(transform(), endSize, flyTime));
  AppendCompletion();
}

void RewardItem::OnComplete() {
  if (!completeCallback_) return;
  // The callback is moved out and the member cleared before the call, so a callback that starts a
  // new Init can arm the next one without losing it.
  Callback callback = std::move(completeCallback_);
  completeCallback_ = nullptr;
  callback();
}

void RewardItem::OnBeforeDestroy() {
  if (_sequence) _sequence->Kill(false);
  _sequence.reset();
}

void RewardItem::FetchRect() {
  if (!rectTransform) rectTransform = transform().Cast<engine::RectTransform>();
}

tween::Sequence& RewardItem::RestartSequence() {
  if (_sequence) _sequence->Kill(false);
  _sequence = tween::NewSequence();
  tween::SetTargetRef(*_sequence, transform());
  return *_sequence;
}

void RewardItem::Arm(Callback completeCallback) {
  completeCallback_ = std::move(completeCallback);
  SceneObjectExtension::Show(sceneObject());
}

void RewardItem::BeginFlight(Vector3 from, float delay, Callback completeCallback) {
  FetchRect();
  transform()->SetLocalScale(startSize);
  Arm(std::move(completeCallback));
  RestartSequence();
  transform()->SetPosition(from);
  auto& random = support::lang::Random::Shared();
  const support::lang::CirclePoint point = random.InsideUnitCircle();
  // Normalising keeps only the angle of the random point; the distance is drawn separately below.
  const Vector3 direction = Vector3(point.x, point.y, 0).Normalized();
  const float distance = random.Range(minFlyOutDistance, maxFlyOutDistance);
  const Vector3 flyOut = transform()->position() + direction * distance;
  // A larger delay lengthens the fly-out and does not postpone it: flyOutTime 0.3, delayTiem 0.1
  // and delay 2 give 0.7.
  auto move = tween::Move(transform(), flyOut, flyOutTime + delayTiem * delay * 2);
  move->SetEase(easeType);
  _sequence->Append(move);
}

void RewardItem::AppendCompletion() {
  // Belongs after the last Append or Join, so that OnComplete runs once the travel has ended.
  _sequence->AppendCallback([self = Ref<RewardItem>(this)] {
    if (RewardItem* item = self.Get()) item->OnComplete();
  });
}

}  // namespace Vostrelin
