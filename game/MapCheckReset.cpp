/*
 * Builds the endless road and winds it back before it drifts too far. Awake finds the scene parts,
 * fixes the sprite sizes and starts each list with one tile; Start clones the lists up to num,
 * links the tiles into rings and records their resting positions; Update compares the root's z
 * with the limit and restores those positions. The order matters: tile lengths come from the
 * sprite sizes, and the limit and the root's resting place come from the lengths.
 */
#include "game/MapCheckReset.h"

#include <cstddef>

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/tool/TimeInvoke.h"

namespace {

const engine::RecordRegistration<MapCheckReset> registration("MapCheckReset", [](auto& r) {
  r.Field("num", &MapCheckReset::num).Field("m_Checkframe", &MapCheckReset::m_Checkframe);
  r.Field("m_MaxMoveDis", &MapCheckReset::m_MaxMoveDis);
});

// The tiles' sprites are drawn at the road's own sizes, whatever the scene set.
constexpr engine::Vector2 kBorderSize{4, 38.46f};
constexpr engine::Vector2 kRoadSize{11.8f, 38.46f};
constexpr float kTriggerZ = -180;
constexpr float kTriggerDelay = 0.2f;

void SizeFirstSprite(const engine::Ref<engine::Transform>& tile, engine::Vector2 size) {
  if (!tile || tile->childCount() == 0) return;
  if (auto sprite = tile->GetChild(0)->GetComponent<engine::SpriteRenderer>()) sprite->size = size;
}

std::vector<engine::Ref<Vostrelin::MapChilide>> ListOf(const engine::Ref<engine::Transform>& tile) {
  std::vector<engine::Ref<Vostrelin::MapChilide>> list;
  // The component may be missing, which puts a null entry in the list. Start therefore tests the
  // first entry as well as the list's size.
  if (tile) list.push_back(tile->GetComponent<Vostrelin::MapChilide>());
  return list;
}

void Restore(const std::vector<engine::Ref<Vostrelin::MapChilide>>& tiles, const std::vector<engine::Vector3>& positions) {
  // Both bounds are needed: the positions stay empty when Start gives up early, and tiles beyond
  // num have none recorded.
  for (std::size_t i = 0; i < tiles.size() && i < positions.size(); ++i) {
    if (tiles[i]) tiles[i]->transform()->SetLocalPosition(positions[i]);
  }
}

}  // namespace

void MapCheckReset::Awake() {
  const engine::Ref<engine::Transform>& self = transform();
  m_mapRoot = self->Find("RoadRoot");
  m_map1 = self->Find("RoadRoot/map1");
  mapBorder = self->Find("RoadRoot/MapBorder");
  right1 = self->Find("RoadRoot/MapBorder/Right");
  left1 = self->Find("RoadRoot/MapBorder/Left");
  // GetDis later reads size.y as the tile's length, so the sizes must be set before Start lays the
  // tiles out. With scales of 1 a tile is 38.46 long.
  SizeFirstSprite(left1, kBorderSize);
  SizeFirstSprite(right1, kBorderSize);
  SizeFirstSprite(m_map1, kRoadSize);
  mapList = ListOf(m_map1);
  leftList = ListOf(left1);
  rightList = ListOf(right1);
}

void MapCheckReset::Start() {
  if (BrimelFrame::Tool::TimeInvoke* timer = BrimelFrame::Tool::TimeInvoke::Instance().Get()) {
    // The callback may outlive the road: it holds the component's handle and tests it first.
    engine::Ref<MapCheckReset> self(this);
    timer->AddTimeTask(
        [self] {
          if (!self) return;
          engine::Ref<engine::Transform> parent = self->transform()->parent();
          engine::Ref<engine::Transform> trigger = parent ? parent->Find("ChangeTrigger") : engine::Ref<engine::Transform>();
          if (trigger) trigger->SetLocalPosition({0, 0, kTriggerZ});
        },
        kTriggerDelay);
  }
  mapPosList.clear();
  rightPosList.clear();
  leftPosList.clear();
  // LayOut subtracts from this value tile by tile, so it must start at zero; the value set in the
  // scene is dropped.
  m_MaxMoveDis = 0;
  if (!m_map1 || !mapBorder || !right1 || !left1 || mapList.empty() || !mapList[0] || rightList.empty() ||
      !rightList[0] || leftList.empty() || !leftList[0]) {
    return;  // not a road: the scene lacks its tiles
  }
  LayOut(mapList, mapPosList, m_mapRoot, m_map1->localPosition().x, true);
  LayOut(rightList, rightPosList, mapBorder, right1->localPosition().x, false);
  LayOut(leftList, leftPosList, mapBorder, left1->localPosition().x, false);
  // Runs after LayOut because it needs the measured length of the left tile. The root surely
  // exists here, since m_map1 was found on a path through it.
  m_mapRoot->SetLocalPosition({0, 0, leftList[0]->m_interDis});
  m_maprootpos = m_mapRoot->localPosition();
}

void MapCheckReset::LayOut(std::vector<engine::Ref<Vostrelin::MapChilide>>& tiles, std::vector<engine::Vector3>& positions,
                           const engine::Ref<engine::Transform>& parent, float x, bool road) {
  const engine::Vector3 scale = m_map1->localScale();
  // Clones are made from the first tile, which the checks in Start have proved present.
  while (static_cast<int32_t>(tiles.size()) < num) {
    engine::Ref<Vostrelin::MapChilide> clone = engine::Instantiate(tiles[0], parent);
    clone->transform()->SetLocalScale(scale);
    tiles.push_back(clone);
  }
  for (int32_t j = 0; j < num; ++j) {
    Vostrelin::MapChilide& tile = *tiles[static_cast<std::size_t>(j)];
    // Each tile follows the next one and the last follows the first. With three tiles at z 0,
    // -38.46 and -76.92, the last one follows the tile at 0 and so jumps to 38.46. With num at 1 a
    // tile follows itself.
    tile.m_otherts = tiles[static_cast<std::size_t>((j + 1) % num)]->transform();
    tile.GetDis();
    const engine::Vector3 position{x, 0, -(tile.m_interDis * static_cast<float>(j))};
    tile.transform()->SetLocalPosition(position);
    tile.transform()->SetLocalScale(scale);
    positions.push_back(position);
    // Only the road row counts towards the limit, not the two border rows. Three tiles of 38.46
    // give -6 * 38.46 = -230.76.
    if (road) m_MaxMoveDis -= 2 * tile.m_interDis;
  }
  // A list starts with one tile, so this hides it when num is 0.
  for (std::size_t i = static_cast<std::size_t>(num); i < tiles.size(); ++i) {
    if (tiles[i]) tiles[i]->sceneObject()->SetActive(false);
  }
}

void MapCheckReset::Update() {
  // The increment below also runs on the checking frame, so the counter goes on from 1. With the
  // default of 7 the first check falls on the eighth Update and the later ones come seven frames
  // apart.
  if (m_framecounter >= m_Checkframe) {
    m_framecounter = 0;
    const float rootZ = m_mapRoot ? m_mapRoot->position().z : 0;
    if (m_mapRoot && rootZ <= m_MaxMoveDis) {
      Restore(mapList, mapPosList);
      Restore(rightList, rightPosList);
      Restore(leftList, leftPosList);
      // With a limit of -230.76 and a root at -232.76 the overshoot is -2, so the root lands 1
      // below its resting z: 37.46 when that is 38.46.
      m_mapRoot->SetLocalPosition(m_maprootpos + engine::Vector3{0, 0, (rootZ - m_MaxMoveDis) * 0.5f});
    }
  }
  ++m_framecounter;
}
