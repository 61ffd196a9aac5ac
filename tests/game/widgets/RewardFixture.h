#pragma once
// Reward widgets over the real instance pool: every kind's template in the template bundle, a
// "Canvas", the timer service, and a random source whose draws the test sets.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/math/Rect.h"
#include "engine/scene/SceneObject.h"
#include "framework/tool/TimeInvoke.h"
#include "game/ContentFolders.h"
#include "game/widgets/RewardItemFactory.h"
#include "support/lang/Random.h"
#include "tests/assets/abframe/ObjectManagerFixture.h"

namespace vostre::test {

// Float draws at `fraction` of their range, integer draws at the lower end, circle points (1, 0)
// unless set.
class SetRandom : public support::lang::Random {
 public:
  float Range(float min, float max) override {
    floatDraws.push_back({min, max});
    return min + (max - min) * fraction;
  }
  int Range(int min, int) override { return min; }
  support::lang::CirclePoint InsideUnitCircle() override { return circle; }

  float fraction = 0;
  support::lang::CirclePoint circle{1, 0};
  std::vector<std::pair<float, float>> floatDraws;
};

class RewardFixture : public ObjectManagerFixture {
 protected:
  void SetUp() override {
    Vostrelin::ContentFolders::Set({});
    ObjectManagerFixture::SetUp();
    random = std::make_shared<SetRandom>();
    previousRandom = support::lang::Random::SetShared(random);
    canvas = engine::SceneObject::CreateUI("Canvas");
    engine::SceneObject::Create("Timer")->AddComponent<BrimelFrame::Tool::TimeInvoke>();
  }
  void TearDown() override {
    if (previousRandom) support::lang::Random::SetShared(previousRandom);
  }

  static std::string PathOf(const std::string& name) { return "Assets/Prefabs/UI/RewardItem/" + name + ".prefab"; }

  template <class T>
  engine::Ref<T> Get(Vostrelin::RewardItemType type, engine::Ref<engine::Transform> parent = {}) {
    auto item = Run(Vostrelin::RewardItemFactory::GetRewardItem(type, std::move(parent)));
    return item.template Cast<T>();
  }

  static engine::Ref<engine::Sprite> MakeSprite(const char* name, float width, float height) {
    return engine::Ref<engine::Sprite>(
        std::make_shared<engine::Sprite>(name, engine::Ref<engine::Texture2D>(), engine::Rect{0, 0, width, height}));
  }

  // Steps of 1/64 s, and a shorter last one, until `seconds` of game time have passed.
  void Seconds(float seconds) {
    const auto frames = static_cast<int32_t>(seconds * 64 + 1e-4f);
    if (frames > 0) world.Step(frames);
    const float rest = seconds - static_cast<float>(frames) / 64;
    if (rest > 1e-5f) world.Step(1, rest);
  }

  std::shared_ptr<SetRandom> random;
  std::shared_ptr<support::lang::Random> previousRandom;
  engine::Ref<engine::SceneObject> canvas;
};

}  // namespace vostre::test
