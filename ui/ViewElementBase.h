#pragma once
// The base of element binders: a subclass finds a view's child nodes under the object it is given
// and keeps the components it needs, in InitElement.
//
// Binding at construction goes through New: a C++ base constructor cannot reach the subclass's
// InitElement, so New makes the element first and then hands it the object.

#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace BrimelFrame::UI {

class ViewElementBase {
 public:
  ViewElementBase() = default;
  virtual ~ViewElementBase() = default;

  // A new T bound to go: T's own InitElement has run with it.
  template <class T, class... Args>
  static std::unique_ptr<T> New(const engine::Ref<engine::SceneObject>& go, Args&&... args) {
    auto element = std::make_unique<T>(std::forward<Args>(args)...);
    element->Init(go);
    return element;
  }

  void Init(const engine::Ref<engine::SceneObject>& go) { InitElement(go); }

 protected:
  virtual void InitElement(const engine::Ref<engine::SceneObject>& go) { (void)go; }
};

}  // namespace BrimelFrame::UI
