#pragma once
// The root of a drawn UI tree. A root canvas (one with no enabled canvas above it) lays out its own
// rect from the screen: size = screen size / scale factor, pivot and anchors as the engine sets
// them. An overlay canvas covers the screen in pixels (its world corners are screen points); a
// camera canvas stands planeDistance in front of its camera, turned with it and scaled to fill its
// view. A camera canvas without a camera behaves as an overlay one. A canvas scaler on the object
// sets the scale factor.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"

namespace engine {

enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// Extra vertex data the canvas hands to its shaders (flags).
enum AdditionalCanvasShaderChannels : int32_t {
  kShaderChannelsNone = 0,
  kShaderChannelTexCoord1 = 1,
  kShaderChannelTexCoord2 = 2,
  kShaderChannelTexCoord3 = 4,
  kShaderChannelNormal = 8,
  kShaderChannelTangent = 16,
};

class Canvas : public Behaviour {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100;
  int32_t sortingOrder = 0;
  // A nested canvas that sorts on its own also stops ray-cast filters above it.
  bool overrideSorting = false;
  float referencePixelsPerUnit = 100;
  int32_t additionalShaderChannels = kShaderChannelsNone;

  // Refused (kept) when not above 0.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float value);

  bool isRootCanvas() const;
  // The top enabled canvas of this one's tree (this one for a root).
  Ref<Canvas> rootCanvas() const;
  // The camera through which screen points reach this canvas: null for an overlay canvas and for
  // a camera canvas without a camera.
  Ref<Camera> eventCamera() const;
  // The screen size this canvas lays out from, in pixels.
  static Vector2 ScreenSize();

  // A root canvas takes the screen size and its scaler's factor now (the frame does it before
  // the updates and in the render phase).
  void UpdatePlacement();
  // Every root canvas's placement, then every dirty graphic's rebuild.
  static void ForceUpdateCanvases();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct UiFields;

  float scaleFactor_ = 1;
};

}  // namespace engine
