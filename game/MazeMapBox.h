#pragma once
// The scene box of one alien-maze cell: placed from the cell, and while a cell is set it copies its
// own local x and z back into it every frame, so a box moved in the scene moves its cell.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/events/ObjectMessages.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "game/MapRecords.h"

class MazeMapBox : public engine::Behaviour, public engine::MouseMessages {
 public:
  std::shared_ptr<Vostrelin::AliebMazeBoxData> m_MazeBoxData;

  // Keeps the cell and places the box at (PosX, its current local y, PosZ).
  void SetBoxData(std::shared_ptr<Vostrelin::AliebMazeBoxData> data);
  void SetGroundTypeTexture(Vostrelin::MazeGroundType) {}
  void SetGroundLightTexture(Vostrelin::MazeGroundLight) {}

  void OnMouseDown() override;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::SpriteRenderer> m_selfRenderer;
  engine::Ref<engine::SpriteRenderer> m_iconRenderer;
  engine::Ref<engine::SpriteRenderer> m_lightRenderer;
  Vostrelin::MazeGroundLight m_curLight = Vostrelin::MazeGroundLight::Normal;
  Vostrelin::MazeGroundType m_curGround = Vostrelin::MazeGroundType::Space;
};
