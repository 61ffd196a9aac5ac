/*
 * Ties an alien-maze box to its shared cell. SetBoxData places the box once, then Update copies
 * the box's position into the cell and calls the texture methods when the ground kind or light
 * differs from the last one seen.
 */
#include "game/MazeMapBox.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/MyDebuger.h"
#include "game/MapBoxPlacement.h"

namespace {

const engine::RecordRegistration<MazeMapBox> registration("MazeMapBox", [](auto&) {});

engine::Ref<engine::SpriteRenderer> ChildRenderer(const engine::Transform& box, const char* name) {
  engine::Ref<engine::Transform> child = box.Find(name);
  // A missing child and a child without a sprite renderer both end in a null reference, so test
  // the result before use.
  return child ? child->GetComponent<engine::SpriteRenderer>() : engine::Ref<engine::SpriteRenderer>();
}

}  // namespace

void MazeMapBox::SetBoxData(std::shared_ptr<Vostrelin::AliebMazeBoxData> data) {
  m_MazeBoxData = std::move(data);
  if (m_MazeBoxData) Vostrelin::PlaceBox(*transform(), m_MazeBoxData->PosX, m_MazeBoxData->PosZ);
}

void MazeMapBox::Start() {
  m_selfRenderer = GetComponent<engine::SpriteRenderer>();
  m_iconRenderer = ChildRenderer(*transform(), "Icon");
  m_lightRenderer = ChildRenderer(*transform(), "Light");
}

void MazeMapBox::Update() {
  if (!m_MazeBoxData) return;
  Vostrelin::FollowBox(*transform(), *m_MazeBoxData);
  if (m_curGround != m_MazeBoxData->GroundType) {
    m_curGround = m_MazeBoxData->GroundType;
    SetGroundTypeTexture(m_curGround);
  }
  // m_curLight starts at Normal while a new cell is Gray, so a default cell causes this call on
  // its first frame. Its ground kind, Space, equals the starting m_curGround and causes none.
  if (m_curLight != m_MazeBoxData->Light) {
    m_curLight = m_MazeBoxData->Light;
    SetGroundLightTexture(m_curLight);
  }
}

void MazeMapBox::OnMouseDown() { MyDebuger::Log("OnMouseDown " + sceneObject()->GetName()); }
