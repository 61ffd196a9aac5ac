#pragma once
// The endless road: a ring of num road tiles between left and right border tiles. A tile that passes
// the trigger leapfrogs ahead (MapChilide); every m_Checkframe frames the road looks whether its root
// has travelled past m_MaxMoveDis, and if so puts every tile back and the root back, keeping half
// of the overshoot.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/MapChilide.h"

class MapCheckReset : public engine::Behaviour {
 public:
  int32_t num = 3;
  engine::Ref<engine::Transform> mapBorder;
  engine::Ref<engine::Transform> m_mapRoot;
  engine::Ref<engine::Transform> m_map1;
  engine::Ref<engine::Transform> right1;
  engine::Ref<engine::Transform> left1;
  std::vector<engine::Ref<Vostrelin::MapChilide>> mapList;
  std::vector<engine::Ref<Vostrelin::MapChilide>> rightList;
  std::vector<engine::Ref<Vostrelin::MapChilide>> leftList;
  int32_t m_Checkframe = 7;
  float m_MaxMoveDis = -200;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Fills a list to num tiles with clones of its first under parent, then lays the ring out from x.
  void LayOut(std::vector<engine::Ref<Vostrelin::MapChilide>>& tiles, std::vector<engine::Vector3>& positions,
              const engine::Ref<engine::Transform>& parent, float x, bool road);

  std::vector<engine::Vector3> mapPosList;
  std::vector<engine::Vector3> rightPosList;
  std::vector<engine::Vector3> leftPosList;
  engine::Vector3 m_maprootpos;
  int32_t m_framecounter = 0;
};
