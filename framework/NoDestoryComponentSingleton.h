#pragma once
// A scene-placed component whose first instance to wake is kept across scene loads; later ones
// destroy their own scene objects when they wake. A destroyed instance reads as null, and the next
// component to wake takes its place.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

template <class T>
class NoDestoryComponentSingleton : public engine::Behaviour {
 public:
  static const engine::Ref<T>& Instance() { return mInstance; }

 protected:
  void Awake() override {
    if (mInstance) {
      engine::Object::Destroy(sceneObject());
      return;
    }
    mInstance = engine::Ref<T>(static_cast<T*>(this));
    engine::Object::DontDestroyOnLoad(sceneObject());
  }

 private:
  static inline engine::Ref<T> mInstance;
};
