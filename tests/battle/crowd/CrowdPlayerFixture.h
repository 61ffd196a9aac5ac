#pragma once
// A crowd member made by hand over hand-made resources: a player on its own object, always
// animating (no culling group decides its visibility here), a seeded random source and a
// listener that records the events it hears. Advance steps one engine frame and updates the
// player by the same time.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/crowd/QuenmarPlayer.h"
#include "engine/assets/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "support/lang/Random.h"
#include "tests/battle/crowd/CrowdAnimation.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace vostre::test {

// Counts the phase draws and gives the middle of each range.
class CountingRandom : public support::lang::Random {
 public:
  CountingRandom() : Random(7) {}
  float Range(float min, float max) override {
    ++draws;
    return min + (max - min) * 0.5f;
  }
  int32_t draws = 0;
};

class CrowdPlayerFixture : public testing::Test {
 protected:
  void SetUp() override {
    support::lang::Random::SetShared(random);
    anim = CrowdAnimation();
    res = CrowdResources(anim, mesh);
    member = engine::SceneObject::Create("Orc");
    player = std::make_unique<QuenmarPlayer>(member, res);
    player->SetCullingMode(QuenmarCullingMode::AlwaysAnimate);
  }
  void TearDown() override { support::lang::Random::SetShared(nullptr); }

  void Listen() {
    player->onAnimEvent.Add([this](QuenmarPlayer*, const std::string& name) { heard.push_back(name); });
  }
  void Advance(float dt) {
    t.Step(1, dt);
    player->Update(dt);
  }
  QuenmarClip& Clip(const std::string& name) {
    for (QuenmarClip& clip : anim->clips) {
      if (clip.name == name) return clip;
    }
    throw std::runtime_error("no clip " + name);
  }
  const engine::MaterialPropertyBlock& Block() const { return player->Renderer()->PropertyBlock(); }

  TestWorld t;
  std::shared_ptr<CountingRandom> random = std::make_shared<CountingRandom>();
  engine::Ref<QuenmarAnimation> anim;
  engine::Ref<engine::Mesh> mesh{std::make_shared<engine::Mesh>("OrcMesh")};
  std::shared_ptr<QuenmarPlayerResources> res;
  engine::Ref<engine::SceneObject> member;
  std::unique_ptr<QuenmarPlayer> player;
  std::vector<std::string> heard;
};

}  // namespace vostre::test
