#pragma once
// The one scene component of a type: found in the loaded scenes, or created on a new scene object
// named after the type on first read. Only a component created that way, or one that wakes while
// none is known, is kept across scene loads.
//
// Reading Instance while the component it adds is waking returns that component: the wake-up reads
// Instance itself, and without the guard the nested read would log a second line (or, with a find
// that missed waking components, recurse for ever).

#include "engine/app/Application.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectFinds.h"
#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "support/lang/TypeName.h"

namespace BrimelFrame {

template <class T>
class ComponentSingleton : public engine::Behaviour {
 public:
  static engine::Ref<T> Instance() {
    if (mInstance) return mInstance;
    if (mAddingTo) {
      mInstance = mAddingTo->template GetComponent<T>();
      return mInstance;
    }
    mInstance = engine::FindObjectOfType<T>();
    if (engine::FindObjectsOfType<T>().size() >= 2) {
      MyDebuger::LogWarning("More than 1");
    } else if (mInstance) {
      MyDebuger::LogFormat("Already exist: {0}", mInstance->sceneObject().GetName());
    } else {
      mInstance = CreateOnObjectNamedAfterType();
    }
    return mInstance;
  }

 protected:
  void Awake() override {
    if (Instance()) return;
    mInstance = engine::Ref<T>(static_cast<T*>(this));
    engine::Object::DontDestroyOnLoad(sceneObject());
  }

  void OnDestroy() override { mInstance = nullptr; }

 private:
  static engine::Ref<T> CreateOnObjectNamedAfterType() {
    const std::string name(support::lang::TypeName<T>());
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Find(name);
    if (!object) object = engine::SceneObject::Create(name);
    struct Guard {
      engine::SceneObject* previous;
      ~Guard() { mAddingTo = previous; }
    } guard{mAddingTo};
    mAddingTo = object.Get();
    engine::Ref<T> added = object->template AddComponent<T>();
    mInstance = added;
    if (engine::Application::IsPlaying()) engine::Object::DontDestroyOnLoad(object);
    MyDebuger::LogFormat("Add New Singleton {0} in Game!", name);
    return added;
  }

  static inline engine::Ref<T> mInstance;
  static inline engine::SceneObject* mAddingTo = nullptr;
};

}  // namespace BrimelFrame
