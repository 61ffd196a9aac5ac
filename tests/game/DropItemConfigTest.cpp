/*
 * Checks that a DropItemConfig created from a bundled template takes the fields the template names
 * and keeps its own defaults for the others.
 */
#include "game/DropItemConfig.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/TestWorld.h"
#include "tools/content/writers/BundleWriter.h"

namespace {

TEST(DropItemConfigTest, TemplatesCarryItsSettingsOverTheDefaults) {
  vostre::test::TestWorld t;
  engine::BundleWriter writer("scene");
  // The template sets m_GetherSpeed alone, so 80 comes from here, while 5 and 1 below are the
  // component's defaults.
  writer.AddAsset("Drops", engine::AssetKind::Template,
                  R"({"name": "Drops", "components": [{"type": "Vostrelin.DropItemConfig", "fields": {"m_GetherSpeed": 80}}]})");
  // The bundle is written and read back in memory, without a file.
  auto bundle = engine::AssetBundle::LoadFromMemory(writer.Write());
  ASSERT_TRUE(bundle);
  auto drops = engine::Instantiate(bundle->LoadAsset<engine::ObjectTemplate>("Drops"));
  ASSERT_TRUE(drops);
  auto config = drops->GetComponent<Vostrelin::DropItemConfig>();
  ASSERT_TRUE(config);
  EXPECT_EQ(config->m_BeGettdRange, 5);
  EXPECT_EQ(config->m_GetherSpeed, 80);
  EXPECT_EQ(config->m_CoinRestTime, 1);
  EXPECT_TRUE(t.log->Texts(engine::LogChannel::Error).empty());
}

}  // namespace
