#pragma once
// A follower object "BeZiErLine" whose children are the node objects A (0,0,0) with one handle,
// B (5,0,5) with two and C (10,0,0) with one, and a separate mover. The fixed step is 0.02.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "framework/tool/BezierNodeObject.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace vostre::test {

class BezierPathFixture : public ::testing::Test {
 protected:
  static constexpr engine::Vector3 kA{0, 0, 0};
  static constexpr engine::Vector3 kB{5, 0, 5};
  static constexpr engine::Vector3 kC{10, 0, 0};

  BezierPathFixture() { MyDebuger::InitLogger(); }

  // A node object under the follower, with one child handle per local offset.
  engine::Ref<BrimelFrame::Tool::BezierNodeObject> AddNode(const std::string& name, engine::Vector3 position,
                                                           const std::vector<engine::Vector3>& handles) {
    auto object = engine::SceneObject::Create(name);
    object->transform()->SetParent(follower->transform());
    object->transform()->SetPosition(position);
    for (const engine::Vector3 offset : handles) {
      auto handle = engine::SceneObject::Create(name + "-handle");
      handle->transform()->SetParent(object->transform());
      handle->transform()->SetLocalPosition(offset);
    }
    return object->AddComponent<BrimelFrame::Tool::BezierNodeObject>();
  }

  void AddPathNodes() {
    AddNode("A", kA, {{0, 0, 2}});
    AddNode("B", kB, {{-2, 0, 0}, {2, 0, 0}});
    AddNode("C", kC, {{0, 0, 2}});
  }

  // The follower component on a path of A, B and C, started by the engine (one frame too short
  // for a fixed step).
  template <class Line>
  engine::Ref<Line> MakeLine() {
    AddPathNodes();
    auto line = follower->AddComponent<Line>();
    test.Step();
    return line;
  }

  void FixedSteps(int count) {
    for (int i = 0; i < count; ++i) test.world.RunFixedStep();
  }

  TestWorld test;
  engine::Ref<engine::SceneObject> follower = engine::SceneObject::Create("BeZiErLine");
  engine::Ref<engine::Transform> mover = engine::SceneObject::Create("mover")->transform();
};

}  // namespace vostre::test
