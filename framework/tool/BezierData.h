#pragma once
// A stored Bezier path: its nodes and the number of samples per segment (both ends included).
//
// Two layouts of the node list, each read by its own sampling operations:
// - handle pairs (GetBezierDatas): every handle of a node object gives one entry; segment r runs
//   from entry 2r's position, by its handle and entry 2r+1's handle, to entry 2r+1's position;
// - mirrored handles (GetBezuerDatas, GetBezuerData): one entry per point with its incoming handle;
//   segment r runs from entry r, by the mirror of its handle and entry r+1's handle, to entry r+1.
// A segment that the list lacks (also a negative one) is missing. An accuracy of 0 or below gives no
// samples, 1 the segment's start only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/core/Ref.h"
#include "framework/tool/BezierNode.h"
#include "framework/tool/BezierNodeObject.h"

namespace BrimelFrame::Tool {

class BezierData {
 public:
  static constexpr int32_t kDefaultAccuracy = 10;

  std::string DataName;
  std::vector<BezierNode> bezierNodes;
  int32_t accuracy = kDefaultAccuracy;

  // A new path with the default accuracy and the handle pairs of the node objects.
  static std::shared_ptr<BezierData> CreateWithNodeObjects(const std::vector<engine::Ref<BezierNodeObject>>& nodeObjects);
  // Replaces the nodes with one entry per handle of each node object, in order (handle-pair layout).
  // A missing node object raises NullReferenceError.
  void SetBezierNode(const std::vector<engine::Ref<BezierNodeObject>>& nodeObjects);

  // accuracy samples of segment region in the handle-pair layout, t = i / (accuracy - 1); nullopt when
  // the segment is missing.
  std::optional<std::vector<engine::Vector3>> GetBezierDatas(int32_t region) const;
  // Replaces datas with the samples of segment region in the mirrored layout; leaves it untouched
  // when the segment is missing.
  void GetBezuerDatas(int32_t region, std::vector<engine::Vector3>& datas) const;
  // The point at t of segment region in the mirrored layout; data untouched when it is missing.
  void GetBezuerData(int32_t region, float t, engine::Vector3& data) const;
};

}  // namespace BrimelFrame::Tool
