#pragma once
// A trail of the last ten pointer positions, drawn by a line renderer while the primary button is
// held. Points are world points 10 units in front of the main camera, flattened to z = 0; until
// ten are stored the newest fills every slot after the stored ones, so the line always ends at
// the pointer. Released, the trail is cleared.

#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Behaviour.h"

class MouseTrack : public engine::Behaviour {
 public:
  static constexpr int32_t kPositions = 10;
  static constexpr float kDepth = 10;

  engine::Ref<engine::LineRenderer> lineRenderer;
  float distanceOfPositions = 0.01f;

  const std::array<engine::Vector3, kPositions>& positions() const { return mouseTrackPositions; }

 protected:
  void Update() override;

 private:
  void Store(engine::Vector3 position);

  std::array<engine::Vector3, kPositions> mouseTrackPositions{};
  engine::Vector3 headPosition;
  engine::Vector3 lastPosition;
  int32_t positionCount = 0;
  bool firstMouseDown = false;
  bool mouseDown = false;
};
