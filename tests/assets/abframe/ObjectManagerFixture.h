#pragma once
// The instance pool over the real resource cache and bundle manager, with bundles of object
// templates served from memory by the fake load mode. Every template lives in the bundle "fx".

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "assets/Crc32.h"
#include "assets/abframe/ObjectManager.h"
#include "assets/abframe/ResourceItem.h"
#include "assets/abframe/ResourceManager.h"
#include "tools/content/writers/BundleWriter.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "tests/fixtures/FakeLoadMode.h"

namespace vostre::test {

class ObjectManagerFixture : public StoreFixture {
 protected:
  static constexpr const char* kBundle = "fx";
  // A root with an inactive child that keeps its own flag.
  static constexpr const char* kPlainTemplate = R"({"children": [{"name": "Spark", "active": false}]})";

  void SetUp() override {
    StoreFixture::SetUp();
    AddTemplates();
    Bundle(writer, kBundle);
    Start();
    EXPECT_TRUE(StepUntil(world, [this] { return configOver == 1; }));
    Manager().SetHardRelease(true);
    BrimelFrame::ABFrame::ResourceManager::Instance()->Init();
    Pool().Init();
  }

  // Templates to put in the bundle, before it is written.
  virtual void AddTemplates() { Template("Assets/Prefabs/Effect/HitPar.prefab"); }

  void Template(const std::string& path, const std::string& json = kPlainTemplate) {
    writer.AddAsset(path, engine::AssetKind::Template, json);
    Catalogue(path, kBundle, path);
  }

  static BrimelFrame::ABFrame::ObjectManager& Pool() { return *BrimelFrame::ABFrame::ObjectManager::Instance(); }
  static BrimelFrame::ABFrame::ResourceManager& Cache() { return *BrimelFrame::ABFrame::ResourceManager::Instance(); }

  engine::Ref<engine::SceneObject> Make(const std::string& path, bool isSceneObj = true, bool bclear = true) {
    return Run(Pool().InstantiateObject(path, isSceneObj, bclear));
  }

  // The cached asset's count; -1 when the asset is not cached.
  static int32_t Refs(const std::string& path) {
    auto& table = Cache().MUsingAssetDic();
    auto found = table.find(::Crc32::GetCrc32(path));
    return found == table.end() ? -1 : found->second->RefCount();
  }
  static std::size_t Pooled(const std::string& path) {
    auto found = Pool().ObjectPoolDic().find(::Crc32::GetCrc32(path));
    return found == Pool().ObjectPoolDic().end() ? 0 : found->second.size();
  }
  bool Errored(const std::string& text) const { return world.log->Contains(engine::LogChannel::Error, "[MyLog]" + text); }

  engine::BundleWriter writer{kBundle};
};

}  // namespace vostre::test
