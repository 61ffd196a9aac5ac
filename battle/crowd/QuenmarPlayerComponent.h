#pragma once
// The scene component a crowd member carries. At start it loads the baked matrix texture in the
// best format the device samples (half floats, else floats, else 8-bit texels normalised to the
// skin's range), joins the resources shared by its animation and makes its QuenmarPlayer. Each
// frame it advances the player by the frame time; the player applies its speed.
//
// The raw texture's reference, taken by the load, is given back when the component is destroyed
// (also when it is destroyed while the load runs: then nothing is built).

#include <cstdint>
#include <memory>
#include <string>

#include "battle/crowd/QuenmarAnimation.h"
#include "battle/crowd/QuenmarEnums.h"
#include "battle/crowd/QuenmarPlayer.h"
#include "battle/crowd/QuenmarPlayerComponentManager.h"
#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TextureFormat.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

class QuenmarPlayerComponent : public engine::Behaviour {
 public:
  static constexpr const char* HalfSkinFloder = "Assets/Model/Enemy/HalfSkin/";
  static constexpr const char* FloatSkinFloder = "Assets/Model/Enemy/FloatSkin/";
  static constexpr const char* _32SkinFloder = "Assets/Model/Enemy/32Skin/";

  std::string SkinName;
  float MaxClolorValue = 0;
  float MinClolorValue = 0;
  engine::TextureFormat MTextureFormart = engine::TextureFormat::RGBAHalf;
  engine::Ref<QuenmarAnimation> anim;
  engine::Ref<engine::Mesh> mesh;
  engine::Ref<engine::Material> mtrl;
  engine::Ref<engine::TextAsset> textureRawData;
  int32_t defaultPlayingClipIndex = 0;
  bool rootMotionEnabled = false;
  bool lodEnabled = true;
  bool UsingEditorTest = false;  // a template flag nothing reads
  QuenmarCullingMode cullingMode = QuenmarCullingMode::CullUpdateTransforms;

  // The one registry of shared resources.
  static QuenmarPlayerComponentManager& playerManager();

  // Ignored once a player exists; otherwise takes the inputs and runs Init().
  void Init(engine::Ref<QuenmarAnimation> anim, engine::Ref<engine::Mesh> mesh, engine::Ref<engine::Material> mtrl,
            engine::Ref<engine::TextAsset> textureRawData);
  // Starts the texture check when there is no player yet and the object is active in hierarchy.
  void Init();

  // Null until the texture is in and the player made.
  QuenmarPlayer* Player() const { return player.get(); }
  bool Checking() const { return _checking; }
  // 1 when the device samples neither half-float nor float RGBA textures.
  static int32_t UseMinMax();

 protected:
  void Start() override { Init(); }
  void Update() override;
  void OnDestroy() override;

 private:
  engine::tasks::Task<void> CheckTexture();
  void CreatePlayer();
  void ReleaseLoadedTexture();

  std::shared_ptr<QuenmarPlayer> player;
  bool _checking = false;
  // The asset path whose reference this component holds; empty when it holds none.
  std::string loadedPath_;
  // Outside play the member makes resources of its own instead of sharing.
  std::shared_ptr<QuenmarPlayerResources> ownResources_;
};
