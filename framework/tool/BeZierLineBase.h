#pragma once
// What the two Bezier line followers share: a path through the BezierNodeObject components among
// the follower's children (own object included, hierarchy order), sampled per segment, and the
// mover that runs along it. Segment k runs from node object k to node object k + 1; each segment
// has `accuracy` samples, both ends included, so neighbouring segments share their joint.
//
// A segment the node data lacks (a node object without the handles the pairing needs) ends the
// path before it. A path without segment 0 cannot run: StartLineRun logs an error and does not
// start. A node object in the list that was destroyed raises NullReferenceError when used.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "framework/ComponentSimplify.h"
#include "framework/tool/BeZierLineType.h"
#include "framework/tool/BezierData.h"
#include "framework/tool/BezierNodeObject.h"

namespace BrimelFrame::Tool {

class BeZierLineBase : public ComponentSimplify {
 public:
  using Samples = std::map<int32_t, std::vector<engine::Vector3>>;

  // Resets the segment, the rest and the credit; takes moveTaget as the mover when given and
  // replaces the run-over callback. With a mover: rebuilds the path, puts the mover on its first
  // sample and runs (a path without a segment is logged and stops the follower).
  void StartLineRun(const engine::Ref<engine::Transform>& moveTaget = {}, Callback runOverCallback = {});
  // The same with the current mover, once the last node object stands at targetpos.
  void StartLineRun(engine::Vector3 targetpos, Callback runOverCallback = {});
  void ReflashBeierLinePath();

  // The node-index operations collect the node objects first when the list is empty. An index
  // outside the list is logged as an error and changes nothing.
  // Moves node object nodeIndex to the world position and rebuilds the path.
  void SetNodePos(int32_t nodeIndex, engine::Vector3 pos);
  void SetTargetPos(engine::Vector3 targetpos);
  // The local position of the node object's first handle; the path keeps its samples until the
  // next rebuild.
  void SetNodeSlop(int32_t nodeIndex, engine::Vector3 localpos);

  void PauseMove() { m_startRun = false; }
  void ResumeMove() { m_startRun = true; }
  // Used from the next rebuild on.
  void SetBezierType(BeZierLineType type) { m_MoveType = type; }
  void SetDuring(float during) { m_during = during; }
  void SetMoveSpeed(float movespeed) { m_Speed = movespeed; }
  // Not running; forgets the samples and the node objects.
  virtual void StopRunLine();

  // Samples per segment.
  float Speed() const { return static_cast<float>(accuracy); }
  const Samples& vector3sDic() const { return m_vector3sDic; }
  bool IsRunning() const { return m_startRun; }

  BeZierLineType m_MoveType = BeZierLineType::Normal;
  bool m_RunOnAwake = false;
  // Turn the mover to face the next sample before each step.
  bool m_UseLineDir = true;
  engine::Ref<engine::Transform> m_moveTs;
  // Seconds a whole run takes with time control.
  float m_during = 2;
  // Without time control the run lasts start-to-end distance / m_Speed.
  float m_Speed = 100;
  bool m_UseTimeCtr = true;
  // Units per second of the glide back to the path after the mover was pushed off it.
  float m_MoveBackSpeed = 5;
  // The segment PartLoop and PartPingPang keep to.
  int32_t m_LoopPointIndex = 0;
  float m_RestTimeOnEnd = 0.2f;
  float m_RestTimeOnStart = 0.2f;
  std::vector<engine::Ref<BezierNodeObject>> bezierNodeObjects;

 protected:
  BeZierLineBase() = default;

  void Start() override;
  // When StartLineRun has reset the run, before anything can refuse it.
  virtual void OnRunReset() {}
  // After StartLineRun started a run and after SetNodePos moved a node.
  virtual void OnPathStarted() {}
  virtual void OnNodeMoved() {}

  // A path without segment 0 cannot run.
  void LogShortPath() const;
  int32_t SegmentCount() const { return static_cast<int32_t>(m_vector3sDic.size()); }
  const std::vector<engine::Vector3>& SegmentSamples(int32_t segment) const { return m_vector3sDic.at(segment); }

  float m_timer = 0;
  Callback m_lineRunOverCallBack;
  bool m_pingPangForward = true;
  bool m_startRun = false;
  std::shared_ptr<BezierData> bezierData;
  int32_t accuracy = 0;
  int32_t item = 1;
  int32_t m_currentPointIndex = 0;
  engine::Vector3 m_temptargetPos;
  float m_movetimer = 0;

 private:
  void CollectNodeObjects();
  // Logs the bounds error for a bad index.
  bool IsNodeIndex(int32_t nodeIndex);
  bool MoveNode(int32_t nodeIndex, engine::Vector3 pos);
  float RunTime();

  Samples m_vector3sDic;
};

}  // namespace BrimelFrame::Tool
