#pragma once
// A punch or a shake: a Vector3 value moved along an offset path (VibrationPath) around the value
// it had at start-up, back to exactly that value at the end of every loop. Incremental loops run
// as restarts. Rotations go through a getter/setter pair over Euler offsets (see the shortcuts).

#include <vector>

#include "engine/math/Vector3.h"
#include "runtime/tween/Tween.h"
#include "runtime/tween/Tweener.h"

namespace runtime::tween {

class Vibration final : public Tween {
 public:
  Vibration(Getter<engine::Vector3> getter, Setter<engine::Vector3> setter, std::vector<engine::Vector3> path,
            float duration);

  Vibration& SetSnapping(bool snapping = true);
  engine::Vector3 StartValue() const { return start_; }
  const std::vector<engine::Vector3>& Path() const { return path_; }

 protected:
  void Startup() override;
  Outcome Render(Point from, Point to, Move move, const Drive& drive) override;
  void RenderRunning() override;

 private:
  Getter<engine::Vector3> getter_;
  Setter<engine::Vector3> setter_;
  std::vector<engine::Vector3> path_;
  engine::Vector3 start_;

  void Show(Point point);
};

}  // namespace runtime::tween
