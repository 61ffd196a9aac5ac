#pragma once
// The speed lines in front of the camera while the map speeds up. The rules send the start and the
// end of a speed-up as bus messages of the three-object form; the parameters are not read.
//
// The speed-line object is made once, from the effect template "LineSp", and then only shown and
// hidden. While it loads, further starts make no second object, and the last notice (start or end)
// decides whether it shows once it is there.

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "framework/ComponentSimplify.h"
#include "support/lang/Box.h"

class CameraHeightAspect : public BrimelFrame::ComponentSimplify {
 public:
  static constexpr const char* kSpeedLineTemplate = "LineSp";

  engine::Ref<engine::SceneObject> m_lineSp;
  float m_zinfo = 0;  // kept for the content; nothing reads it

  void OnMapAddSpeed(const support::lang::Box& param = {}, const support::lang::Box& param2 = {},
                     const support::lang::Box& param3 = {});
  void OnMapAddSpeedOver(const support::lang::Box& param = {}, const support::lang::Box& param2 = {},
                         const support::lang::Box& param3 = {});

  // Whether the speed-line template is being loaded.
  bool IsCreatingLine() const { return creating_; }

 protected:
  void OnBeforeDestroy() override {}

 private:
  static engine::tasks::Task<void> CreateLine(engine::Ref<CameraHeightAspect> self);
  void Place(const engine::Ref<engine::SceneObject>& line);

  bool creating_ = false;
  bool wanted_ = false;  // the last notice was a start
};
