/*
 * Shows a particle effect where the user presses. The first press only starts loading the effect
 * from the object pool; once it is loaded, hidden and in the list, later presses show it through
 * ShowNext. _initDianJiState decides what Update does with a press, and in the Closed state
 * presses are ignored until FunShowDianji is called.
 */
#include "ui/components/JieMianDianJiPanel.h"

#include <string>

#include "assets/FolderConfigAssets.h"
#include "assets/abframe/ObjectManager.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "framework/tool/SceneObjectExtension.h"

using engine::Ref;
using engine::RectTransform;
using engine::SceneObject;

void JieMianDianJiPanel::Update() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  if (_initDianJiState == InitDianJiEffectState::Inited && !dianJiShowList.empty()) {
    ShowNext();
  } else if (_initDianJiState == InitDianJiEffectState::None) {
    InitDianJiEffect(Ref<JieMianDianJiPanel>(this)).Forget();
  }
}

void JieMianDianJiPanel::ShowNext() {
  if (pointNum < 0 || pointNum >= static_cast<int32_t>(dianJiShowList.size())) pointNum = 0;
  const Ref<RectTransform>& entry = dianJiShowList[static_cast<size_t>(pointNum)];
  // The list is used as a ring; with the one loaded entry, (0 + 1) % 1 is 0, so the same effect is
  // moved to each new press.
  pointNum = (pointNum + 1) % static_cast<int32_t>(dianJiShowList.size());
  if (!entry) return;
  SceneObjectExtension::Show(entry->sceneObject());
  entry->SetAsLastSibling();
  if (dianjiTs) dianjiTs->SetAsLastSibling();
  const engine::Vector3 pointer = engine::Input::mousePosition();
  // Screen pixels become units of a 1080-wide layout: on a 540-wide screen m_scalex is 0.5, so
  // pointer x 270 gives 540.
  entry->SetAnchoredPosition(engine::Vector2(pointer.x / m_scalex, pointer.y / m_scalex));
  if (auto child = entry->Find(kEffectChild)) {
    if (auto particles = child->sceneObject()->GetComponent<engine::ParticleSystem>()) particles->Play();
  }
}

engine::tasks::Task<void> JieMianDianJiPanel::InitDianJiEffect(Ref<JieMianDianJiPanel> self) {
  // Set before the first wait, so presses made during the load do not start a second one.
  self->_initDianJiState = InitDianJiEffectState::Initing;
  self->dianJiShowList.clear();
  auto& pool = *BrimelFrame::ABFrame::ObjectManager::Instance();
  const std::string path = std::string(kEffectTemplate) + FolderConfigAssets::Settings().TemplateExtension;
  Ref<SceneObject> effect = co_await pool.InstantiateObject(path, true, true);
  if (!effect) co_return;
  if (!self) {
    // The panel went while the effect loaded: the instance goes back to the pool.
    pool.ReleaseObject(effect, -1, false, true);
    co_return;
  }
  effect->transform()->SetParent(self->dianjiTs, false);
  effect->transform()->SetLocalPosition(engine::Vector3::Zero());
  effect->transform()->SetLocalScale(engine::Vector3::One());
  SceneObjectExtension::Hide(effect);
  self->dianJiShowList.push_back(effect->transform().Cast<RectTransform>());
  self->pointNum = 0;
  // ShowNext divides by m_scalex, so the scale is worked out before the state lets presses
  // through.
  self->FunChangeXY();
  self->_initDianJiState = InitDianJiEffectState::Inited;
}

void JieMianDianJiPanel::HideAll() {
  for (const auto& entry : dianJiShowList) {
    if (entry) SceneObjectExtension::Hide(entry->sceneObject());
  }
  pointNum = 0;
}

void JieMianDianJiPanel::FunCloseDianji() {
  _initDianJiState = InitDianJiEffectState::Closed;
  HideAll();
}

void JieMianDianJiPanel::FunShowDianji() {
  FunChangeXY();
  // Only Closed changes here; None stays, so the next press still starts the load.
  if (_initDianJiState == InitDianJiEffectState::Closed) _initDianJiState = InitDianJiEffectState::Inited;
  HideAll();
}

void JieMianDianJiPanel::FunChangeXY() {
  m_scalex = static_cast<float>(engine::Screen::width()) / 1080;
  m_scaley = static_cast<float>(engine::Screen::height()) / 1920;
}
