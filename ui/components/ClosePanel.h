#pragma once
// Click-to-close area: a click whose topmost UI hit is this very object hides the view of the
// panel's name (children of the area do not close it). Without a name set, the name is the
// object's with every "(Clone)" removed.

#include <string>

#include "engine/events/PointerHandlers.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"

namespace BrimelFrame::UI {

class ClosePanel : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  bool m_UseClickToClosePanel = true;
  std::string m_panelName;

  void SetClosePanelName(std::string panelname) { m_panelName = std::move(panelname); }
  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;
};

// A UI image that draws nothing and still receives ray casts.
class RayCastImage : public engine::Image {
 protected:
  void OnPopulateMesh(engine::VertexHelper& mesh) override { mesh.Clear(); }
};

}  // namespace BrimelFrame::UI
