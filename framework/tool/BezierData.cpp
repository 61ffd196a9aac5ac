/*
 * Turns node objects into a flat list of nodes and samples cubic curves from it. Both layouts end
 * in the same Segment of four control points; they differ in which entries they pair and where the
 * first handle comes from.
 */
#include "framework/tool/BezierData.h"

#include "framework/tool/BezierMath.h"

namespace BrimelFrame::Tool {

using engine::Vector3;

namespace {

struct Segment {
  Vector3 p0, p1, p2, p3;

  Vector3 At(float t) const { return BezierMath::Bezier_3(p0, p1, p2, p3, t); }
};

// Takes a 64-bit index so that 2 * region + 1 cannot overflow for a large region.
bool HasEntry(const std::vector<BezierNode>& nodes, int64_t index) {
  return index >= 0 && index < static_cast<int64_t>(nodes.size());
}

// accuracy samples from t = 0 to t = 1; a single sample is the start.
void Sample(const Segment& segment, int32_t accuracy, std::vector<Vector3>& out) {
  out.clear();
  if (accuracy <= 0) return;
  out.reserve(static_cast<std::size_t>(accuracy));
  if (accuracy == 1) {
    out.push_back(segment.At(0));
    return;
  }
  // Dividing by accuracy - 1 puts the last sample exactly on the segment's end: 5 samples give t =
  // 0, 0.25, 0.5, 0.75 and 1. A single sample returned above, as it would divide by zero.
  const auto last = static_cast<float>(accuracy - 1);
  for (int32_t i = 0; i < accuracy; ++i) out.push_back(segment.At(static_cast<float>(i) / last));
}

// Mirroring makes the curve pass smoothly through a point: a node at z = 5 with its handle at z =
// 3 is left towards z = 7.
std::optional<Segment> MirroredSegment(const std::vector<BezierNode>& nodes, int32_t region) {
  if (region < 0 || !HasEntry(nodes, int64_t{region} + 1)) return std::nullopt;
  const BezierNode& from = nodes[static_cast<std::size_t>(region)];
  const BezierNode& to = nodes[static_cast<std::size_t>(region) + 1];
  return Segment{from.nodePos, from.getReverseNodeOffset(), to.nodeOffset, to.nodePos};
}

}  // namespace

std::shared_ptr<BezierData> BezierData::CreateWithNodeObjects(const std::vector<engine::Ref<BezierNodeObject>>& nodeObjects) {
  auto data = std::make_shared<BezierData>();
  data->SetBezierNode(nodeObjects);
  return data;
}

// Three objects with 1, 2 and 1 handles give entries A, B1, B2, C, so segment 0 is A to B1 and
// segment 1 is B2 to C. If the middle one had a single handle, just three entries would remain and
// segment 1 would be missing.
void BezierData::SetBezierNode(const std::vector<engine::Ref<BezierNodeObject>>& nodeObjects) {
  bezierNodes.clear();
  for (const engine::Ref<BezierNodeObject>& node : nodeObjects) {
    if (node->BezierOffset1()) bezierNodes.push_back(node->GetBezierNode1());
    if (node->BezierOffset2()) bezierNodes.push_back(node->GetBezierNode2());
  }
}

std::optional<std::vector<Vector3>> BezierData::GetBezierDatas(int32_t region) const {
  if (region < 0 || !HasEntry(bezierNodes, 2 * int64_t{region} + 1)) return std::nullopt;
  const BezierNode& from = bezierNodes[2 * static_cast<std::size_t>(region)];
  const BezierNode& to = bezierNodes[2 * static_cast<std::size_t>(region) + 1];
  std::vector<Vector3> samples;
  Sample({from.nodePos, from.nodeOffset, to.nodeOffset, to.nodePos}, accuracy, samples);
  return samples;
}

void BezierData::GetBezuerDatas(int32_t region, std::vector<Vector3>& datas) const {
  if (const auto segment = MirroredSegment(bezierNodes, region)) Sample(*segment, accuracy, datas);
}

void BezierData::GetBezuerData(int32_t region, float t, Vector3& data) const {
  if (const auto segment = MirroredSegment(bezierNodes, region)) data = segment->At(t);
}

}  // namespace BrimelFrame::Tool
