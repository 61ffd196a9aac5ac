/*
 * Gets the baked texture data for one crowd member, builds its player from it and drives that
 * player every update. Init starts CheckTexture, which in play loads the file for the best
 * supported texture format and then calls CreatePlayer; outside play it goes straight to
 * CreatePlayer with the data already set. In play the resources come from the manager shared by
 * all components, outside play the component owns its own. OnDestroy gives back whichever were
 * used, along with the loaded file.
 */
#include "battle/crowd/QuenmarPlayerComponent.h"

#include <algorithm>

#include "assets/abframe/ResourceManager.h"
#include "battle/crowd/QuenmarUtil.h"
#include "engine/app/Application.h"
#include "engine/assets/TextureFormatSupport.h"
#include "engine/core/Time.h"

using BrimelFrame::ABFrame::ResourceManager;
using engine::Ref;
using engine::TextureFormat;
using engine::TextureFormatSupport;

QuenmarPlayerComponentManager& QuenmarPlayerComponent::playerManager() {
  static QuenmarPlayerComponentManager manager;
  return manager;
}

int32_t QuenmarPlayerComponent::UseMinMax() {
  // Gives 1 in the same case in which CheckTexture falls back to the RGBA32 file.
  return !TextureFormatSupport::Supports(TextureFormat::RGBAHalf) && !TextureFormatSupport::Supports(TextureFormat::RGBAFloat)
             ? 1
             : 0;
}

void QuenmarPlayerComponent::Init(Ref<QuenmarAnimation> animation, Ref<engine::Mesh> skinMesh,
                                  Ref<engine::Material> material, Ref<engine::TextAsset> rawData) {
  if (player) return;
  anim = std::move(animation);
  mesh = std::move(skinMesh);
  mtrl = std::move(material);
  textureRawData = std::move(rawData);
  Init();
}

void QuenmarPlayerComponent::Init() {
  if (player || !sceneObject() || !sceneObject()->activeInHierarchy()) return;
  CheckTexture().Forget();
}

engine::tasks::Task<void> QuenmarPlayerComponent::CheckTexture() {
  // Stays set across the wait, so a second Init during the load does not take another reference to
  // the file.
  if (_checking) co_return;
  _checking = true;
  if (engine::Application::IsPlaying()) {
    TextureFormat format = TextureFormat::RGBA32;
    std::string path;
    if (TextureFormatSupport::Supports(TextureFormat::RGBAHalf)) {
      format = TextureFormat::RGBAHalf;
      path = std::string(HalfSkinFloder) + SkinName + "_Half.bytes";
    } else if (TextureFormatSupport::Supports(TextureFormat::RGBAFloat)) {
      format = TextureFormat::RGBAFloat;
      path = std::string(FloatSkinFloder) + SkinName + "_Float.bytes";
    } else {
      path = std::string(_32SkinFloder) + SkinName + "_32.bytes";
    }
    // Holds the component's memory across the wait, so it can tell whether it died meanwhile.
    const Ref<QuenmarPlayerComponent> self(this);
    Ref<engine::TextAsset> bytes = co_await ResourceManager::Instance()->LoadResource<engine::TextAsset>(std::string_view(path));
    if (!self) {
      // Destroyed during the load: its destroy step has run, so give the reference back here.
      if (bytes) ResourceManager::Instance()->ReleaseResource(path, false);
      co_return;
    }
    // Recorded only when the load succeeded, so the release later matches a reference really
    // taken.
    if (bytes) loadedPath_ = path;
    textureRawData = bytes;
    MTextureFormart = format;
  }
  // After a failed load textureRawData is null and no player is made; with the flag cleared, a
  // later Init can try again.
  _checking = false;
  CreatePlayer();
}

void QuenmarPlayerComponent::CreatePlayer() {
  if (!anim || !mesh || !mtrl || !textureRawData) return;
  const bool playing = engine::Application::IsPlaying();
  std::shared_ptr<QuenmarPlayerResources> res;
  if (playing) {
    playerManager().Register(anim, mesh, mtrl, textureRawData, Ref<QuenmarPlayerComponent>(this), MTextureFormart, res);
  } else {
    res = std::make_shared<QuenmarPlayerResources>();
    res->anim = anim;
    res->mesh = mesh;
    res->InitMaterial(mtrl, engine::HideFlags::HideAndDontSave);
    res->texture = QuenmarUtil::CreateTexture2D(textureRawData, anim, MTextureFormart);
    res->MaxColorValue = MaxClolorValue;
    res->MinColorValue = MinClolorValue;
    res->UseMinMax = UseMinMax();
    // Without a texture the resources are destroyed at once and ownResources_ stays empty, so
    // OnDestroy has nothing left to free.
    if (!res->texture) {
      res->Destroy();
      res.reset();
    }
    ownResources_ = res;
  }
  if (!res) return;

  player = std::make_shared<QuenmarPlayer>(sceneObject(), res);
  // Root motion and LOD stay off outside play, whatever the component's settings say.
  player->SetRootMotionEnabled(playing && rootMotionEnabled);
  player->SetLODEnabled(playing && lodEnabled);
  player->SetCullingMode(cullingMode);
  if (!anim->clips.empty()) {
    const auto last = static_cast<int32_t>(anim->clips.size()) - 1;
    // The index is clamped: with 3 clips, 5 plays the last and -1 the first.
    player->Play(anim->clips[static_cast<std::size_t>(std::clamp(defaultPlayingClipIndex, 0, last))].name);
  }
}

void QuenmarPlayerComponent::Update() {
  // The player applies its own speed: passing a scaled time here would apply it twice.
  if (player) player->Update(engine::Time::deltaTime());
}

void QuenmarPlayerComponent::ReleaseLoadedTexture() {
  if (loadedPath_.empty()) return;
  ResourceManager::Instance()->ReleaseResource(loadedPath_, false);
  // Clearing the path makes a second call do nothing, so the reference is returned once.
  loadedPath_.clear();
}

void QuenmarPlayerComponent::OnDestroy() {
  // The player drops its share of the resources before they are unregistered or destroyed.
  player.reset();
  if (engine::Application::IsPlaying()) playerManager().Unregister(Ref<QuenmarPlayerComponent>(this));
  if (ownResources_) {
    ownResources_->Destroy();
    ownResources_.reset();
  }
  anim = Ref<QuenmarAnimation>();
  mesh = Ref<engine::Mesh>();
  mtrl = Ref<engine::Material>();
  textureRawData = Ref<engine::TextAsset>();
  ReleaseLoadedTexture();
}
