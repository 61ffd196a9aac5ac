/*
 * Tests bounding spheres against a camera's view planes, sorts them into distance bands and
 * reports what changed since the last pass. The world's render hook calls Update on each living
 * group; Update derives the planes once, computes visibility and band per sphere, and calls the
 * handler when they differ from the stored state. IsVisible and GetDistance read only that stored
 * state, so new settings show after the next Update.
 */
#include "engine/render/CullingGroup.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/PerWorld.h"
#include "engine/core/PhaseHooks.h"
#include "engine/core/RunningWorld.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

// The living groups of one world, computed in its render phase in creation order.
struct CullingGroups {
  std::vector<std::weak_ptr<CullingGroup>> groups;

  static void AttachTo(const RunningWorld& world, const std::shared_ptr<CullingGroups>& all) {
    std::weak_ptr<CullingGroups> weak = all;
    // The hook holds the list weakly and the list holds its groups weakly, so neither extends a
    // group's life beyond its owners.
    world.hooks().Add(FramePhase::Render, [weak] {
      auto live = weak.lock();
      if (!live) return;
      // A group made by a callback joins from the next frame; expired ones are dropped.
      std::vector<std::weak_ptr<CullingGroup>> snapshot = live->groups;
      for (const auto& entry : snapshot) {
        if (auto group = entry.lock()) group->Update();
      }
      std::erase_if(live->groups, [](const auto& entry) { return entry.expired(); });
    });
  }
};

}  // namespace

std::shared_ptr<CullingGroup> CullingGroup::Create() {
  auto group = std::make_shared<CullingGroup>();
  if (RunningWorld::Find()) PerWorld<CullingGroups>::Get().groups.push_back(group);
  return group;
}

void CullingGroup::SetBoundingSpheres(std::shared_ptr<BoundingSphere[]> spheres, int32_t length) {
  spheres_ = std::move(spheres);
  length_ = spheres_ ? std::max(length, 0) : 0;
  // The count can only shrink here: a count of 8 drops to 5 with an array of 5, and a later array
  // of 10 leaves it at 5 until SetBoundingSphereCount raises it.
  count_ = std::min(count_, length_);
}

void CullingGroup::SetBoundingSphereCount(int32_t count) { count_ = std::clamp(count, 0, length_); }

void CullingGroup::SetBoundingDistances(std::vector<float> distances) {
  // ComputeBand stops at the first limit above the distance, which needs ascending order.
  std::sort(distances.begin(), distances.end());
  distances_ = std::move(distances);
}

void CullingGroup::SetDistanceReferencePoint(Ref<Transform> reference) {
  referenceTransform_ = std::move(reference);
  hasReferencePoint_ = false;
}

void CullingGroup::SetDistanceReferencePoint(Vector3 point) {
  referenceTransform_ = Ref<Transform>();
  referencePoint_ = point;
  hasReferencePoint_ = true;
}

bool CullingGroup::IsVisible(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(states_.size())) return false;
  return states_[static_cast<std::size_t>(index)].visible;
}

int32_t CullingGroup::GetDistance(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(states_.size())) return 0;
  return states_[static_cast<std::size_t>(index)].band;
}

std::optional<CullingGroup::Planes> CullingGroup::ViewPlanes(const Camera* camera) {
  if (!camera) return std::nullopt;
  const Matrix4x4 m = camera->projectionMatrix() * camera->worldToCameraMatrix();
  const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
  // A point is inside when each clip coordinate lies between -w and w; adding a row to the last
  // row, or subtracting it, turns each bound into a plane whose value is non-negative inside.
  const Vector4 rows[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  Planes planes;
  for (std::size_t i = 0; i < planes.size(); ++i) {
    const Vector4& plane = rows[i];
    const float length = std::sqrt(plane.x * plane.x + plane.y * plane.y + plane.z * plane.z);
    if (!(length > 0)) return std::nullopt;
    planes[i] = {plane, length};
  }
  return planes;
}

bool CullingGroup::ComputeVisible(const BoundingSphere& sphere, const std::optional<Planes>& planes) {
  if (!planes) return false;
  for (const auto& [plane, length] : *planes) {
    const float distance =
        (plane.x * sphere.position.x + plane.y * sphere.position.y + plane.z * sphere.position.z + plane.w) / length;
    // With radius 2, a centre 1.5 outside the plane still reaches in and one 2.5 outside does not.
    // The negated test also rejects NaN.
    if (!(distance >= -sphere.radius)) return false;
  }
  return true;
}

int32_t CullingGroup::ComputeBand(const BoundingSphere& sphere) const {
  Vector3 reference;
  if (referenceTransform_) {
    reference = referenceTransform_->position();
  } else if (hasReferencePoint_) {
    reference = referencePoint_;
  } else {
    return 0;
  }
  // A reference point inside the sphere counts as distance 0. With limits 10 and 20, a centre 12
  // away with radius 1 gives 11 and band 1; a distance of exactly 10 is band 1 too.
  const float distance = std::max(0.0f, Vector3::Distance(reference, sphere.position) - sphere.radius);
  int32_t band = 0;
  for (float limit : distances_) {
    if (distance < limit) break;
    ++band;
  }
  return band;
}

void CullingGroup::Update() {
  if (disposed_) return;
  // The view's planes, once a pass.
  const std::optional<Planes> planes = ViewPlanes(targetCamera.Get());
  // The count is read again each turn: a callback may add or remove spheres.
  for (int32_t i = 0; i < count_ && !disposed_; ++i) {
    if (states_.size() < static_cast<std::size_t>(count_)) states_.resize(static_cast<std::size_t>(count_));
    const BoundingSphere sphere = spheres_[static_cast<std::size_t>(i)];
    State& state = states_[static_cast<std::size_t>(i)];
    // A fresh state is invisible in band 0, so a new sphere raises an event only if it differs
    // from that.
    const State before = state;
    const State now{ComputeVisible(sphere, planes), ComputeBand(sphere)};
    // Stored before the callback, which thus reads the new state and may dispose the group or
    // resize states_; the reference is not used afterwards.
    state = now;
    if (now.visible == before.visible && now.band == before.band) continue;
    CullingGroupEvent event;
    event.index = i;
    event.isVisible = now.visible;
    event.wasVisible = before.visible;
    event.hasBecomeVisible = now.visible && !before.visible;
    event.hasBecomeInvisible = !now.visible && before.visible;
    event.currentDistance = now.band;
    event.previousDistance = before.band;
    // A copy: the callback may replace or clear itself.
    if (StateChanged handler = onStateChanged) handler(event);
  }
  if (states_.size() > static_cast<std::size_t>(count_)) states_.resize(static_cast<std::size_t>(count_));
}

void CullingGroup::InjectEvent(const CullingGroupEvent& event) {
  if (disposed_) return;
  if (StateChanged handler = onStateChanged) handler(event);
}

void CullingGroup::Dispose() {
  // The flag and the zero count end an Update loop that is running when a callback disposes the
  // group.
  disposed_ = true;
  onStateChanged = nullptr;
  targetCamera = Ref<Camera>();
  referenceTransform_ = Ref<Transform>();
  spheres_.reset();
  length_ = 0;
  count_ = 0;
  states_.clear();
}

}  // namespace engine
