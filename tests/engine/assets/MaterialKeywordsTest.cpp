// Materials: copies, keywords as a set, instancing and hide flags, properties by name and by id,
// and the record of writes that tests of effects read.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"
#include "engine/assets/Texture2D.h"
#include "tests/fixtures/MathPrinters.h"

namespace {

using engine::Material;
using engine::MaterialWrite;
using engine::Matrix4x4;
using engine::Ref;
using engine::Shader;
using engine::Vector4;

// Reduces the record of writes to kind and property, in call order, so a test can compare it with
// a plain list. The values written are dropped and must be checked through the getters.
std::vector<std::pair<MaterialWrite::Kind, std::string>> Writes(const Material& m) {
  std::vector<std::pair<MaterialWrite::Kind, std::string>> out;
  for (const MaterialWrite& w : m.Writes()) out.emplace_back(w.kind, w.property);
  return out;
}

// Ids belong to the Shader class and not to a material, so the same name gives the same id
// wherever it is asked for. An id that was never given out, negative or too high, yields an empty
// name instead of an error.
TEST(ShaderPropertyIdTest, OneStableIdPerNameAndBack) {
  const int32_t a = Shader::PropertyToID("_Quenmar_TextureMatrix");
  const int32_t b = Shader::PropertyToID("_MainTex");
  EXPECT_NE(a, b);
  EXPECT_EQ(Shader::PropertyToID("_Quenmar_TextureMatrix"), a);
  EXPECT_EQ(Shader::PropertyName(a), "_Quenmar_TextureMatrix");
  EXPECT_EQ(Shader::PropertyName(-5), "");
  EXPECT_EQ(Shader::PropertyName(b + 1000), "");
}

// The set and the record differ on purpose. Five calls leave five entries, including the second
// enable and the disable of a keyword that was never on, while Keywords() holds the single name
// still enabled.
TEST(MaterialTest, KeywordsAreASetAndEveryCallIsRecorded) {
  Material m("M", "Quenmar/Unlit");
  m.EnableKeyword("ROOTON_BLENDOFF");
  m.EnableKeyword("ROOTON_BLENDOFF");
  m.EnableKeyword("ROOTOFF_BLENDOFF");
  m.DisableKeyword("ROOTOFF_BLENDOFF");
  m.DisableKeyword("NEVER_ON");
  EXPECT_TRUE(m.IsKeywordEnabled("ROOTON_BLENDOFF"));
  EXPECT_FALSE(m.IsKeywordEnabled("ROOTOFF_BLENDOFF"));
  EXPECT_EQ(m.Keywords(), std::vector<std::string>{"ROOTON_BLENDOFF"});
  using K = MaterialWrite::Kind;
  EXPECT_EQ(Writes(m), (std::vector<std::pair<K, std::string>>{{K::EnableKeyword, "ROOTON_BLENDOFF"},
                                                               {K::EnableKeyword, "ROOTON_BLENDOFF"},
                                                               {K::EnableKeyword, "ROOTOFF_BLENDOFF"},
                                                               {K::DisableKeyword, "ROOTOFF_BLENDOFF"},
                                                               {K::DisableKeyword, "NEVER_ON"}}));
}

// Ids and names address the same values: three properties are set by id, read by name and recorded
// under the name. The record has just four entries after all the reads, so getters add nothing to
// it. A property never set reads as a zero vector or an empty reference.
TEST(MaterialTest, PropertiesByIdReachTheNamedValuesAndAreRecordedByName) {
  Material m("M");
  auto texture = std::make_shared<engine::Texture2D>("T", 2, 2);
  const Matrix4x4 matrix = Matrix4x4::Translate({1, 2, 3});
  m.SetTexture(Shader::PropertyToID("_Tex"), Ref<engine::Texture>(texture));
  m.SetFloat(Shader::PropertyToID("_F"), 0.5f);
  m.SetVector(Shader::PropertyToID("_V"), Vector4(1, 2, 3, 4));
  m.SetMatrix("_M", matrix);
  EXPECT_EQ(m.GetTexture("_Tex"), Ref<engine::Texture>(texture));
  EXPECT_EQ(m.GetFloat("_F"), 0.5f);
  EXPECT_EQ(m.GetVector("_V"), Vector4(1, 2, 3, 4));
  EXPECT_EQ(m.GetMatrix("_M"), matrix);
  EXPECT_EQ(m.GetVector("_Missing"), Vector4());
  EXPECT_FALSE(m.GetTexture("_Missing"));
  using K = MaterialWrite::Kind;
  EXPECT_EQ(Writes(m), (std::vector<std::pair<K, std::string>>{
                           {K::Texture, "_Tex"}, {K::Float, "_F"}, {K::Vector, "_V"}, {K::Matrix, "_M"}}));
}

TEST(MaterialTest, ACopyTakesTheSettingsAndPropertiesButNotTheRecordOrHideFlags) {
  Material source("Skin", "Quenmar/Unlit");
  source.SetRenderQueue(2450);
  source.SetFloat("_F", 2);
  source.SetMatrix("_M", Matrix4x4::Identity());
  source.EnableKeyword("K");
  source.enableInstancing = true;
  source.hideFlags = engine::HideFlags::DontSave;

  // The copy carries over name, shader, queue, properties, keywords and instancing. It starts with
  // hide flags of None, an empty record and an instance id of its own, so writes seen on it were
  // made after the copy.
  Material copy(source);
  EXPECT_EQ(copy.GetName(), "Skin");
  EXPECT_EQ(copy.ShaderName(), "Quenmar/Unlit");
  EXPECT_EQ(copy.RenderQueue(), 2450);
  EXPECT_EQ(copy.GetFloat("_F"), 2);
  EXPECT_EQ(copy.GetMatrix("_M"), Matrix4x4::Identity());
  EXPECT_TRUE(copy.IsKeywordEnabled("K"));
  EXPECT_TRUE(copy.enableInstancing);
  EXPECT_EQ(copy.hideFlags, engine::HideFlags::None);
  EXPECT_TRUE(copy.Writes().empty());
  EXPECT_NE(copy.GetInstanceID(), source.GetInstanceID());

  // Changing the copy must not reach the source, which would happen if the two shared their
  // property or keyword storage.
  copy.SetFloat("_F", 3);
  copy.DisableKeyword("K");
  EXPECT_EQ(source.GetFloat("_F"), 2) << "the copy is independent";
  EXPECT_TRUE(source.IsKeywordEnabled("K"));
}

}  // namespace
