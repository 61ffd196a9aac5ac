#pragma once
// The host's own view classes by plain class name (no namespace, exact case), so the window manager
// can make a host view from the name it is asked to show. Views of the hot-update module are made
// by the hot-update runtime instead. Register from a static initialiser:
//
//   const ViewClassRegistration<WaitPanel> registration;   // under "WaitPanel"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/tool/ClassTool.h"
#include "ui/BaseHotView.h"

namespace BrimelFrame::UI {

class ViewClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<BaseHotView>()>;

  ViewClassRegistry() = delete;

  // Raises support::lang::DuplicateKeyError for a name registered twice.
  static void Register(std::string plainName, Factory factory);
  static bool Has(std::string_view plainName);
  // A new view of the class; raises support::lang::KeyNotFoundError when no class has the name.
  static std::shared_ptr<BaseHotView> Create(std::string_view plainName);
};

template <class T>
struct ViewClassRegistration {
  ViewClassRegistration() {
    ViewClassRegistry::Register(Tool::ClassTool::Name<T>(), [] { return std::make_shared<T>(); });
  }
};

}  // namespace BrimelFrame::UI
