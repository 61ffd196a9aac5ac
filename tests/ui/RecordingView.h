#pragma once
// A view that writes every call the window manager and the base make on it into one shared journal
// ("Demo InitView", "Demo OnEnter 7", ...), and can be told to act from its Update.

#include <functional>
#include <string>
#include <vector>

#include "support/lang/Box.h"
#include "ui/BaseHotView.h"

namespace vostre::test {

class RecordingView : public BrimelFrame::UI::BaseHotView {
 public:
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }

  void InitView() override { Note("InitView"); }
  void OnEnter(Box param, Box param2, Box param3) override {
    Note(param.has_value() && param.type() == typeid(int) ? "OnEnter " + std::to_string(std::any_cast<int>(param)) : "OnEnter");
    BaseHotView::OnEnter(std::move(param), std::move(param2), std::move(param3));
  }
  void OnPause() override { Note("OnPause"); }
  void OnResume() override { Note("OnResume"); }
  void OnExit() override {
    Note("OnExit");
    BaseHotView::OnExit();
  }
  void OnDestroy() override {
    Note("OnDestroy");
    BaseHotView::OnDestroy();
  }
  void AddUIListener() override {}
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void RegisterMsgListener() override {}
  void UnRegisterMsgListener() override { Note("UnRegisterMsgListener"); }
  void RegisterNetMsg() override {}
  void UnRegisterNetMsg() override { Note("UnRegisterNetMsg"); }

  std::function<void()> onUpdate;

 private:
  void Note(const std::string& call) { Journal().push_back((ViewName().empty() ? "?" : ViewName()) + " " + call); }
};

}  // namespace vostre::test
