#pragma once
// The screen-tap effect: each press of the primary pointer shows the next effect instance at the
// pointer (in canvas units of a 1080-wide reference, both axes divided by the width ratio) and
// plays its particles. The first press makes the effect instance (asynchronously, once); presses
// before it is ready only ask for it. A failed set-up stays in Initing: no retry.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"

enum class InitDianJiEffectState : int32_t { None = 0, Initing = 1, Inited = 2, Closed = 3 };

class JieMianDianJiPanel : public engine::Behaviour {
 public:
  static constexpr const char* kEffectTemplate = "Assets/Effect/JIEMIANdianji/Pre/E_JIEMIANdianji";
  static constexpr const char* kEffectChild = "E_JIEMIANdianji_001";

  engine::Ref<engine::Transform> dianjiTs;
  std::vector<engine::Ref<engine::RectTransform>> dianJiShowList;
  int32_t pointNum = 0;
  float m_scalex = 0;
  float m_scaley = 0;
  InitDianJiEffectState _initDianJiState = InitDianJiEffectState::None;

  void FunCloseDianji();
  void FunShowDianji();
  void FunChangeXY();

 protected:
  void Update() override;

 private:
  void ShowNext();
  void HideAll();
  static engine::tasks::Task<void> InitDianJiEffect(engine::Ref<JieMianDianJiPanel> self);
};
