/*
 * Checks how a set of manager components agrees on one environment when a scene starts, and which
 * hook each manager then runs. LoadScene describes the scene as plain data, loads it and steps
 * once. Each RecordingMgr appends its name and hook to the list held by the fixture, so a test
 * reads order and choice from one vector and complaints from the captured log. The model manager
 * is tested apart from the fixture, with its own world and with the object's activation as the
 * trigger.
 */
#include "framework/BaseMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/ModelMgr.h"
#include "framework/MyDebuger.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using BrimelFrame::Enviormnet;
using engine::SceneObject;
using Texts = std::vector<std::string>;

class RecordingMgr : public BrimelFrame::BaseMgr {
 public:
  // Not owned, and dereferenced by the hooks without a check, so it must be set before the first
  // step.
  std::vector<std::string>* ran = nullptr;

 protected:
  void OnBeforeDestroy() override {}
  void RunInDevloping() override { ran->push_back(GetName() + ":Developing"); }
  void RunInTest() override { ran->push_back(GetName() + ":Test"); }
  void RunInProduct() override { ran->push_back(GetName() + ":Product"); }
};

class BaseMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { MyDebuger::InitLogger(); }

  struct Placed {
    const char* name;
    bool controller;
    Enviormnet environment;
  };

  // Builds a scene whose managers are set up before any of them wakes, as a scene file would.
  void LoadScene(std::vector<Placed> managers) {
    // The list is captured by copy, so the registered builder does not depend on this function's
    // parameter staying alive.
    engine::SceneManager::RegisterScene("Managers", [this, managers](engine::Scene&) {
      for (const auto& placed : managers) {
        auto mgr = SceneObject::Create(placed.name)->AddComponent<RecordingMgr>();
        mgr->ran = &ran;
        mgr->m_IsEnviormentCtr = placed.controller;
        mgr->m_Enviorment = placed.environment;
      }
    });
    engine::SceneManager::LoadScene("Managers");
    t.Step();
  }

  // Declared before the world, so it is destroyed after it; managers in that world hold a pointer
  // to it.
  std::vector<std::string> ran;
  vostre::test::TestWorld t;
};

TEST_F(BaseMgrTest, WithoutAControllerEveryManagerRunsTheDevelopingHook) {
  // The managers' own values, Product and Test, have no effect here: with no controller flag set,
  // both run the Developing hook.
  LoadScene({{"a", false, Enviormnet::Product}, {"b", false, Enviormnet::Test}});
  EXPECT_EQ(ran, (Texts{"a:Developing", "b:Developing"}));
  EXPECT_TRUE(t.log->Entries().empty());
}

TEST_F(BaseMgrTest, TheControllersEnvironmentReachesEveryManagerOfTheScene) {
  // The controller is placed second, yet "other" also runs Product instead of its own Developing.
  // The shared value must therefore be settled before the first hook runs.
  LoadScene({{"other", false, Enviormnet::Developing}, {"ctr", true, Enviormnet::Product}});
  EXPECT_EQ(ran, (Texts{"other:Product", "ctr:Product"}));
  EXPECT_EQ(t.log->Texts(), Texts{"[MyLog]Awake==========Product"});
  EXPECT_EQ(BrimelFrame::BaseMgr::SharedEnviorment(), Enviormnet::Product);
}

TEST_F(BaseMgrTest, ASecondControllerWinsAndLaterManagersReportIt) {
  // "second" raises the controller count to 2 and complains; "late" is no controller but sees the
  // same count and complains too. "first" woke while the count was 1, so it logs no error, yet its
  // hook still follows the later controller's Product.
  LoadScene({{"first", true, Enviormnet::Test}, {"second", true, Enviormnet::Product}, {"late", false, Enviormnet::Test}});
  EXPECT_EQ(t.log->Texts(engine::LogChannel::Error),
            (Texts{"[MyLog]EnviormentCtr Not Only one second", "[MyLog]EnviormentCtr Not Only one late"}));
  EXPECT_EQ(ran, (Texts{"first:Product", "second:Product", "late:Product"}));
  EXPECT_EQ(BrimelFrame::BaseMgr::ControllerCount(), 2);
}

TEST_F(BaseMgrTest, AnEnvironmentOutsideTheEnumerationRunsNoHook) {
  LoadScene({{"ctr", true, static_cast<Enviormnet>(7)}});
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(t.log->Texts(engine::LogChannel::Error), Texts{"[MyLog]未找到游戏运行环境"});
}

class CountingModel : public Vostrelin::ModelBase {
 public:
  explicit CountingModel(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void Init() override { log_->push_back(name_); }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

TEST(ModelMgr, InitsItsModelsInOrderAndBecomesTheInstance) {
  vostre::test::TestWorld t;
  std::vector<std::string> inits;
  EXPECT_FALSE(Vostrelin::ModelMgr::Instance());
  auto object = SceneObject::Create("models");
  // Keeps the component asleep until its list is filled; activating the object below is what
  // triggers the Init calls.
  object->SetActive(false);
  auto mgr = object->AddComponent<Vostrelin::ModelMgr>();
  // The null in the middle must be skipped without ending the pass, so "b" is still initialised
  // after "a".
  mgr->modelList = {std::make_shared<CountingModel>(&inits, "a"), nullptr, std::make_shared<CountingModel>(&inits, "b")};
  object->SetActive(true);
  EXPECT_EQ(inits, (Texts{"a", "b"}));
  EXPECT_EQ(Vostrelin::ModelMgr::Instance(), mgr);
  t.Step();  // its hooks do nothing
}

}  // namespace
