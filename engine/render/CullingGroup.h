#pragma once
// Visibility and distance bands of many spheres, computed once per frame in the render phase of the
// world that created the group, without a renderer per object. A sphere is visible when it reaches
// into the target camera's view volume (no camera, or a destroyed one: nothing is visible). Its
// distance band comes from the distance between the reference point and the sphere's surface
// against the ascending bounding distances: band 0 nearer than the first, band k from the k-th on
// (the number of distances beyond the last); without a reference every sphere is in band 0.
//
// The state-changed callback runs only on transitions: a sphere that became visible or invisible,
// or moved into another band. The sphere array is handed over, not copied: the group reads the
// caller's array (it shares ownership of it) at every computation, up to the sphere count. Dispose
// stops all of it and may be called any number of times. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/BoundingSphere.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

struct CullingGroupEvent {
  int32_t index = 0;
  bool isVisible = false;
  bool wasVisible = false;
  bool hasBecomeVisible = false;
  bool hasBecomeInvisible = false;
  int32_t currentDistance = 0;
  int32_t previousDistance = 0;
};

class CullingGroup {
 public:
  using StateChanged = std::function<void(const CullingGroupEvent&)>;

  // A group computed by the running world's render phase (by nobody when no world runs).
  static std::shared_ptr<CullingGroup> Create();

  Ref<Camera> targetCamera;
  StateChanged onStateChanged;

  // length is the usable part of the array; the count is clamped to it.
  void SetBoundingSpheres(std::shared_ptr<BoundingSphere[]> spheres, int32_t length);
  void SetBoundingSphereCount(int32_t count);
  int32_t BoundingSphereCount() const { return count_; }
  // Sorted ascending as given.
  void SetBoundingDistances(std::vector<float> distances);
  const std::vector<float>& BoundingDistances() const { return distances_; }
  // A transform followed at each computation, or a fixed point; setting one drops the other.
  void SetDistanceReferencePoint(Ref<Transform> reference);
  void SetDistanceReferencePoint(Vector3 point);

  // The state of the last computation; invisible and band 0 out of range or before the first.
  bool IsVisible(int32_t index) const;
  int32_t GetDistance(int32_t index) const;

  // The render phase's work; tests may call it to compute at once. Nothing after Dispose.
  void Update();
  // Hands an event to the callback as the engine would (tests of stale or odd events).
  void InjectEvent(const CullingGroupEvent& event);

  void Dispose();
  bool IsDisposed() const { return disposed_; }

 private:
  struct State {
    bool visible = false;
    int32_t band = 0;
  };

  // The camera's six view planes, each with the length of its normal.
  struct Plane {
    Vector4 plane;
    float length = 0;
  };
  using Planes = std::array<Plane, 6>;
  // None without a camera or for a degenerate view.
  static std::optional<Planes> ViewPlanes(const Camera* camera);
  static bool ComputeVisible(const BoundingSphere& sphere, const std::optional<Planes>& planes);
  int32_t ComputeBand(const BoundingSphere& sphere) const;

  std::shared_ptr<BoundingSphere[]> spheres_;
  int32_t length_ = 0;
  int32_t count_ = 0;
  std::vector<float> distances_;
  Ref<Transform> referenceTransform_;
  Vector3 referencePoint_;
  bool hasReferencePoint_ = false;
  std::vector<State> states_;
  bool disposed_ = false;
};

}  // namespace engine
