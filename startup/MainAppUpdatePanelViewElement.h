/*
 * Ties the panel's code to its template: the paths are relative to the root object, so renaming or
 * moving a child there needs the same change here.
 */
#pragma once
// The children of the app-update panel, found by path under its root.

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/ViewElementBase.h"

namespace BrimelFrame::ABFrame {

class MainAppUpdatePanelViewElement : public UI::ViewElementBase {
 public:
  static constexpr const char* kTitlePath = "UpdatePanel/TitleBack/Title_Txt";
  static constexpr const char* kContentPath = "UpdatePanel/ContentBack/Content_Txt";
  static constexpr const char* kSliderPath = "UpdatePanel/AppProgressSlider_Slider";
  // Lies below the slider's own path, so the progress text belongs to the object that the panel
  // hides and shows with the slider.
  static constexpr const char* kProgressPath = "UpdatePanel/AppProgressSlider_Slider/Progress_Txt";
  static constexpr const char* kConfirmPath = "UpdatePanel/NewVersioConfirm_Btn";

  // The root handed to InitElement; when it is null, the widget references below keep their empty
  // defaults.
  engine::Ref<engine::SceneObject> sceneobject;
  engine::Ref<engine::Text> m_Title_Txt;
  engine::Ref<engine::Text> m_Content_Txt;
  engine::Ref<engine::Slider> m_AppProgressSlider_Slider;
  engine::Ref<engine::Text> m_Progress_Txt;
  engine::Ref<engine::Button> m_NewVersioConfirm_Btn;

 protected:
  void InitElement(const engine::Ref<engine::SceneObject>& go) override;
};

}  // namespace BrimelFrame::ABFrame
