// Property blocks: values by name or id, the record of writes, and renderers keeping a copy of the
// block they are given.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Shader.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/fixtures/MathPrinters.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::MaterialPropertyBlock;
using engine::Matrix4x4;
using engine::Shader;
using engine::Vector4;

// A write by name and a write by id land in the same slot. The vector set by name as (3, 40, 0, 0)
// is overwritten through its id, so reading it back by name gives (4, 40, 0, 0).
TEST(MaterialPropertyBlockTest, NamesAndIdsReachOneValueAndWritesAreRecordedInOrder) {
  MaterialPropertyBlock block;
  EXPECT_TRUE(block.isEmpty());
  block.SetVector("_Quenmar_FrameIndex_PixelSegmentation", Vector4(3, 40, 0, 0));
  block.SetMatrix(Shader::PropertyToID("_Quenmar_RootMotion"), Matrix4x4::Translate({0, 0, 2}));
  block.SetFloat("_F", 1);
  block.SetVector(Shader::PropertyToID("_Quenmar_FrameIndex_PixelSegmentation"), Vector4(4, 40, 0, 0));

  EXPECT_EQ(block.GetVector("_Quenmar_FrameIndex_PixelSegmentation"), Vector4(4, 40, 0, 0));
  EXPECT_EQ(block.GetMatrix("_Quenmar_RootMotion"), Matrix4x4::Translate({0, 0, 2}));
  EXPECT_EQ(block.GetFloat(Shader::PropertyToID("_F")), 1);
  // A getter needs the stored type to match as well as the name. A mismatch and an unknown name
  // both give a result that tests false, and neither throws.
  EXPECT_FALSE(block.GetMatrix("_F")) << "a float is no matrix";
  EXPECT_FALSE(block.GetVector("_Missing"));
  std::vector<std::string> names;
  for (const auto& write : block.Writes()) names.push_back(write.property);
  // The record gains an entry for an overwrite too, so four calls give four entries although the
  // block holds three values. A write made by id is listed under the property's name.
  EXPECT_EQ(names, (std::vector<std::string>{"_Quenmar_FrameIndex_PixelSegmentation", "_Quenmar_RootMotion", "_F",
                                             "_Quenmar_FrameIndex_PixelSegmentation"}));

  block.Clear();
  EXPECT_TRUE(block.isEmpty());
  EXPECT_EQ(block.Writes().size(), 4u) << "clearing keeps the record";
}

TEST(MaterialPropertyBlockTest, ARendererKeepsACopyOfEachBlockItIsGiven) {
  vostre::test::TestWorld t;
  auto renderer = engine::SceneObject::Create("Member")->AddComponent<engine::MeshRenderer>();
  MaterialPropertyBlock block;
  block.SetFloat("_F", 1);
  renderer->SetPropertyBlock(block);
  // This edit stays in the local block: the renderer still answers 1 until the second
  // SetPropertyBlock hands over the 2.
  block.SetFloat("_F", 2);
  EXPECT_EQ(renderer->PropertyBlock().GetFloat("_F"), 1) << "later edits reach the renderer only when handed over";
  renderer->SetPropertyBlock(block);
  MaterialPropertyBlock read;
  renderer->GetPropertyBlock(read);
  EXPECT_EQ(read.GetFloat("_F"), 2);
  // Only handovers count here. The read through GetPropertyBlock adds nothing, so the count stays
  // at 2.
  EXPECT_EQ(renderer->PropertyBlockSets(), 2);
}

}  // namespace
