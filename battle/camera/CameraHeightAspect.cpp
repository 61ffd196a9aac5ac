/*
 * Start and end notices record the wanted state and show or hide the line object if it exists; a
 * start without one launches CreateLine, which takes it from the pool. wanted_ carries the latest
 * notice across the load. CreateLine must test self after the wait before touching a member, as
 * the component can be gone by then.
 */
#include "battle/camera/CameraHeightAspect.h"

#include <string>

#include "assets/FolderConfigAssets.h"
#include "assets/abframe/ObjectManager.h"
#include "engine/math/Vector3.h"
#include "framework/MyDebuger.h"
#include "framework/tool/MyStringBuilder.h"
#include "framework/tool/SceneObjectExtension.h"

using BrimelFrame::ABFrame::ObjectManager;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

namespace {

const Vector3 kLinePosition(0, 8.9f, 25.2f);
const Vector3 kLineEuler(-145, 0, 0);

}  // namespace

void CameraHeightAspect::OnMapAddSpeed(const support::lang::Box&, const support::lang::Box&,
                                       const support::lang::Box&) {
  // Set ahead of the early returns, so a start that arrives during loading still counts when
  // CreateLine finishes.
  wanted_ = true;
  if (m_lineSp) {
    SceneObjectExtension::Show(m_lineSp);
    return;
  }
  if (creating_) return;
  CreateLine(Ref<CameraHeightAspect>(this)).Forget();
}

void CameraHeightAspect::OnMapAddSpeedOver(const support::lang::Box&, const support::lang::Box&,
                                           const support::lang::Box&) {
  wanted_ = false;
  if (m_lineSp) SceneObjectExtension::Hide(m_lineSp);
}

engine::tasks::Task<void> CameraHeightAspect::CreateLine(Ref<CameraHeightAspect> self) {
  self->creating_ = true;
  BrimelFrame::Tool::MyStringBuilder path;
  path.SetStrs(FolderConfigAssets::EffectPrototypeFloder(), kSpeedLineTemplate,
               FolderConfigAssets::Settings().TemplateExtension);
  auto& pool = *ObjectManager::Instance();
  Ref<SceneObject> line = co_await pool.InstantiateObject(path.ToString(), false, true);
  if (!self) {
    // The camera went while the template loaded: the instance goes back to the pool.
    if (line) pool.ReleaseObject(line, -1, false, true);
    co_return;
  }
  // Cleared before the null test, so after a failed load the next start can try again.
  self->creating_ = false;
  if (!line) {
    MyDebuger::LogError("CameraHeightAspect: no speed-line object from " + path.ToString());
    co_return;
  }
  self->m_lineSp = line;
  self->Place(line);
  // A start followed by an end during loading leaves wanted_ false, and the new object is hidden
  // at once.
  if (self->wanted_) {
    SceneObjectExtension::Show(line);
  } else {
    SceneObjectExtension::Hide(line);
  }
}

// The parent is set first because the position and angles after it are meant relative to the
// camera.
void CameraHeightAspect::Place(const Ref<SceneObject>& line) {
  SceneObjectExtension::SetParent(line, transform());
  line->transform()->SetLocalPosition(kLinePosition);
  line->transform()->SetLocalEulerAngles(kLineEuler);
}
