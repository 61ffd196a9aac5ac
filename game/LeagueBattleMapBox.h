#pragma once
// The scene box of one league-battle cell: placed from the cell, and while a cell is set it copies
// its own local x and z back into it every frame. No sprite is loaded here: an empty image only
// clears the icon.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/ObjectMessages.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "game/MapRecords.h"

namespace Vostrelin {

class LeagueBattleMapBox : public engine::Behaviour, public engine::MouseMessages {
 public:
  std::shared_ptr<LeagueBattleMapData> m_LeagueBattleMapData;

  void SetBoxData(std::shared_ptr<LeagueBattleMapData> data);
  void SetGroundTypeTexture(const std::string&) {}

  void OnMouseDown() override;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::SpriteRenderer> m_iconRenderer;
  std::string m_curGround;
  std::string m_groundImg;
};

}  // namespace Vostrelin
