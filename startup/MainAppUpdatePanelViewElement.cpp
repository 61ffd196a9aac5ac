/*
 * Resolves the panel's widgets once, by path and component type, and stores the references; a
 * failed lookup is logged and leaves that reference null.
 */
#include "startup/MainAppUpdatePanelViewElement.h"

#include "engine/core/Log.h"

namespace BrimelFrame::ABFrame {
namespace {

// The root must not be null, which InitElement checks first. A missing child and a child without
// the wanted component end alike: one error naming the path, and an empty Ref.
template <class T>
engine::Ref<T> Bound(const engine::Ref<engine::SceneObject>& root, const char* path) {
  const engine::Ref<engine::Transform> child = root->transform()->Find(path);
  engine::Ref<T> component = child ? child->sceneObject()->GetComponent<T>() : engine::Ref<T>();
  if (!component) engine::Log::Error(std::string("MainAppUpdatePanel: the template has no ") + path);
  return component;
}

}  // namespace

void MainAppUpdatePanelViewElement::InitElement(const engine::Ref<engine::SceneObject>& go) {
  sceneobject = go;
  if (!go) return;
  m_Title_Txt = Bound<engine::Text>(go, kTitlePath);
  m_Content_Txt = Bound<engine::Text>(go, kContentPath);
  m_AppProgressSlider_Slider = Bound<engine::Slider>(go, kSliderPath);
  m_Progress_Txt = Bound<engine::Text>(go, kProgressPath);
  m_NewVersioConfirm_Btn = Bound<engine::Button>(go, kConfirmPath);
}

}  // namespace BrimelFrame::ABFrame
