/*
 * Ties a league-battle box to its shared cell in both directions. SetBoxData moves the box to the
 * cell once; after that Update writes the box's position into the cell before it compares the
 * ground kind and the image. Start looks up the icon renderer that Update clears.
 */
#include "game/LeagueBattleMapBox.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "game/MapBoxPlacement.h"

namespace Vostrelin {
namespace {

const engine::RecordRegistration<LeagueBattleMapBox> registration("Vostrelin.LeagueBattleMapBox", [](auto&) {});

}  // namespace

void LeagueBattleMapBox::SetBoxData(std::shared_ptr<LeagueBattleMapData> data) {
  m_LeagueBattleMapData = std::move(data);
  // The cell's position is read only here. A PosX or PosZ changed later is overwritten by the next
  // Update, so move the box instead or call SetBoxData again. Null data leaves the box where it
  // stands.
  if (m_LeagueBattleMapData) PlaceBox(*transform(), m_LeagueBattleMapData->PosX, m_LeagueBattleMapData->PosZ);
}

void LeagueBattleMapBox::Start() {
  if (engine::Ref<engine::Transform> icon = transform()->Find("Icon")) {
    m_iconRenderer = icon->GetComponent<engine::SpriteRenderer>();
    icon->sceneObject()->SetActive(true);
  }
  if (engine::Ref<engine::Transform> light = transform()->Find("Light")) light->sceneObject()->SetActive(false);
}

void LeagueBattleMapBox::Update() {
  if (!m_LeagueBattleMapData) return;
  FollowBox(*transform(), *m_LeagueBattleMapData);
  // m_curGround starts empty, so a cell with an empty GroundType causes no call until that text
  // changes.
  if (m_curGround != m_LeagueBattleMapData->GroundType) {
    m_curGround = m_LeagueBattleMapData->GroundType;
    SetGroundTypeTexture(m_curGround);
  }
  if (m_LeagueBattleMapData->Image.empty()) {
    if (m_iconRenderer) m_iconRenderer->sprite = {};
  } else if (m_groundImg != m_LeagueBattleMapData->Image) {
    m_groundImg = m_LeagueBattleMapData->Image;
  }
}

void LeagueBattleMapBox::OnMouseDown() { MyDebuger::Log("OnMouseDown " + sceneObject()->GetName()); }

}  // namespace Vostrelin
