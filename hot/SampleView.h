#pragma once
// The sample module's own view: it logs each call the window manager makes on it. Also stands for
// the views the host opens by name, which the sample has no content for.

#include <string>

#include "ui/BaseHotView.h"

namespace HotFix_Vostre::UI_Hot {

class SampleView : public BrimelFrame::UI::BaseHotView {
 public:
  void InitView() override;
  void OnEnter(Box param, Box param2, Box param3) override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;
  void OnDestroy() override;
  void AddUIListener() override {}
  void RegisterMsgListener() override {}
  void UnRegisterMsgListener() override {}
  void RegisterNetMsg() override {}
  void UnRegisterNetMsg() override {}

 private:
  void Note(const std::string& step) const;
};

}  // namespace HotFix_Vostre::UI_Hot
