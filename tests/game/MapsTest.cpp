// The maze and league boxes, the challenge grid and the endless road in a running world.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventDelivery.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/MyDebuger.h"
#include "framework/tool/TimeInvoke.h"
#include "game/ChallengeMapInsPos.h"
#include "game/LeagueBattleMapBox.h"
#include "game/MapCheckReset.h"
#include "game/MapMove.h"
#include "game/MazeMapBox.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::LogChannel;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using Vostrelin::MapChilide;

// The child is returned already attached, so a component the caller adds to it starts out inside
// its hierarchy.
Ref<SceneObject> Child(const Ref<SceneObject>& parent, const std::string& name) {
  Ref<SceneObject> child = SceneObject::Create(name);
  child->transform()->SetParent(parent->transform(), false);
  return child;
}

class MapsTest : public ::testing::Test {
 protected:
  MapsTest() { MyDebuger::InitLogger(LogLevel::All); }
  vostre::test::TestWorld t;
};

TEST_F(MapsTest, MazeBoxPlacesItselfAndItsCellFollowsIt) {
  Ref<SceneObject> box = SceneObject::Create("Cell7");
  box->transform()->SetLocalPosition({0, 3, 0});
  Ref<MazeMapBox> maze = box->AddComponent<MazeMapBox>();
  // The box and the test share this record, which is how the test sees what the box writes back
  // into it.
  auto cell = std::make_shared<Vostrelin::AliebMazeBoxData>();
  cell->PosX = 4;
  cell->PosZ = -6;
  // Setting the data moves the box at once, without a frame: x and z come from PosX and PosZ,
  // while y stays 3. It also sets the record's light to Gray.
  maze->SetBoxData(cell);
  EXPECT_EQ(box->transform()->localPosition(), (Vector3{4, 3, -6})) << "the height stays";
  EXPECT_EQ(cell->Light, Vostrelin::MazeGroundLight::Gray);

  t.Step();
  // From here the data flows the other way. The box is moved by hand, and its x of 6 reaches PosX
  // at the next step.
  box->transform()->SetLocalPosition({6, 3, -6});
  EXPECT_FLOAT_EQ(cell->PosX, 4) << "not before the next frame";
  t.Step();
  EXPECT_FLOAT_EQ(cell->PosX, 6);
  EXPECT_FLOAT_EQ(cell->PosZ, -6);

  EXPECT_EQ(engine::EventDelivery::MouseDown(box), 1);
  EXPECT_EQ(t.log->Texts(LogChannel::Info), std::vector<std::string>{"[MyLog]OnMouseDown Cell7"});
}

TEST_F(MapsTest, LeagueBoxShowsItsIconHidesItsLightAndClearsAnEmptyImage) {
  Ref<SceneObject> box = SceneObject::Create("Camp");
  Ref<SceneObject> icon = Child(box, "Icon");
  // The icon starts hidden and the light starts shown, so both checks after the first step prove a
  // change made by the box.
  icon->SetActive(false);
  Ref<engine::SpriteRenderer> iconRenderer = icon->AddComponent<engine::SpriteRenderer>();
  // The sprite has no texture; the test looks at whether the renderer holds a sprite, not at what
  // it draws.
  iconRenderer->sprite = engine::Ref<engine::Sprite>(std::make_shared<engine::Sprite>("camp", engine::Ref<engine::Texture2D>(), engine::Rect{}));
  Ref<SceneObject> light = Child(box, "Light");
  Ref<Vostrelin::LeagueBattleMapBox> league = box->AddComponent<Vostrelin::LeagueBattleMapBox>();
  auto cell = std::make_shared<Vostrelin::LeagueBattleMapData>();
  cell->PosX = 1;
  cell->PosZ = 2;
  cell->Image = "camp";
  league->SetBoxData(cell);

  t.Step();
  EXPECT_TRUE(icon->activeSelf());
  EXPECT_FALSE(light->activeSelf());
  EXPECT_TRUE(iconRenderer->sprite);
  // The image name is looked at again after the first step: once it is empty, the next step takes
  // the sprite away. The same step copies the new position into the record.
  cell->Image.clear();
  box->transform()->SetLocalPosition({-1, 0, 5});
  t.Step();
  EXPECT_FALSE(iconRenderer->sprite);
  EXPECT_FLOAT_EQ(cell->PosX, -1);
  EXPECT_FLOAT_EQ(cell->PosZ, 5);
}

TEST_F(MapsTest, ChallengeGridIndexesBoxesAndColoursThemInTurn) {
  Ref<SceneObject> grid = SceneObject::Create("Grid");
  Ref<SceneObject> boxes = Child(grid, "Boxes");
  std::vector<Ref<engine::MeshRenderer>> renderers;
  // The order of creation matters, because the colours below alternate in child order.
  for (const char* name : {"b0", "b1", "b2"}) {
    Ref<engine::MeshRenderer> renderer = Child(boxes, name)->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterials.push_back(Ref<engine::Material>(std::make_shared<engine::Material>("Board")));
    renderers.push_back(renderer);
  }
  Ref<ChallengeMapInsPos> challenge = grid->AddComponent<ChallengeMapInsPos>();
  // The parent is set after the component is added and before the first step, which is when
  // start-up reads it to index the boxes.
  challenge->parent_Ts = boxes->transform();
  t.Step();

  ASSERT_EQ(challenge->allMapBoxDic.size(), 3u);
  EXPECT_EQ(challenge->allMapBoxDic.at("b1"), renderers[1]->transform());
  const std::vector<engine::Color> colours = {renderers[0]->material()->Colors().at("_Color"),
                                              renderers[1]->material()->Colors().at("_Color"),
                                              renderers[2]->material()->Colors().at("_Color")};
  // Boxes 0 and 2 are white and box 1 is half grey, so the colour alternates with the index.
  EXPECT_EQ(colours, (std::vector<engine::Color>{engine::Color::White(), {0.5f, 0.5f, 0.5f, 1}, engine::Color::White()}));
  // The colour went to the copy that material() returns. Had it been set on the shared material,
  // others using that material would change colour too.
  EXPECT_TRUE(renderers[0]->sharedMaterials[0]->Colors().empty()) << "each box colours its own copy";
}

TEST_F(MapsTest, ChallengeGridRefusesRepeatedBoxNames) {
  Ref<SceneObject> grid = SceneObject::Create("Grid");
  Ref<SceneObject> boxes = Child(grid, "Boxes");
  Child(boxes, "b0");
  Child(boxes, "b0");
  Ref<ChallengeMapInsPos> challenge = grid->AddComponent<ChallengeMapInsPos>();
  challenge->parent_Ts = boxes->transform();
  t.Step();
  // The first b0 is indexed, and the second stops the start-up. The error ends on the log instead
  // of reaching the test, and the one entry already made stays in the index.
  EXPECT_EQ(t.log->Texts(LogChannel::Error).size(), 1u) << "the start-up stops with the error on the log";
  EXPECT_EQ(challenge->allMapBoxDic.size(), 1u);
}

// A road whose tiles are all 37.5 long: the sprites are drawn 38.46 high, so the tile's first child
// carries the y scale that makes up the difference.
class RoadTest : public MapsTest {
 protected:
  static constexpr float kLength = 37.5f;

  // Builds Level with ChangeTrigger and Road side by side, and below Road a RoadRoot holding map1
  // and MapBorder with Right and Left. MapCheckReset goes on last because it collects the tiles
  // and sizes their sprites as it is created, so the tree below it must be complete by then.
  RoadTest() {
    timer = SceneObject::Create("Timer")->AddComponent<BrimelFrame::Tool::TimeInvoke>();
    level = SceneObject::Create("Level");
    trigger = Child(level, "ChangeTrigger");
    road = Child(level, "Road");
    Ref<SceneObject> root = Child(road, "RoadRoot");
    Tile(root, "map1", 0);
    Ref<SceneObject> border = Child(root, "MapBorder");
    Tile(border, "Right", 6);
    Tile(border, "Left", -6);
    reset = road->AddComponent<MapCheckReset>();
  }

  // The sprite has to be the tile's first child, as it is reached through GetChild(0). Its y scale
  // is 37.5 / 38.46, about 0.975, which brings a height of 38.46 back to 37.5.
  static void Tile(const Ref<SceneObject>& parent, const std::string& name, float x) {
    Ref<SceneObject> tile = Child(parent, name);
    tile->transform()->SetLocalPosition({x, 0, 0});
    tile->AddComponent<MapChilide>();
    Ref<SceneObject> sprite = Child(tile, "Sprite");
    sprite->transform()->SetLocalScale({1, kLength / 38.46f, 1});
    sprite->AddComponent<engine::SpriteRenderer>();
  }

  // Collects the local z of the tiles in list order, the axis along which the road runs.
  static std::vector<float> Zs(const std::vector<Ref<MapChilide>>& tiles) {
    std::vector<float> zs;
    for (const auto& tile : tiles) zs.push_back(tile->transform()->localPosition().z);
    return zs;
  }

  Ref<BrimelFrame::Tool::TimeInvoke> timer;
  Ref<SceneObject> level;
  Ref<SceneObject> trigger;
  Ref<SceneObject> road;
  Ref<MapCheckReset> reset;
};

TEST_F(RoadTest, CreationSizesTheSpritesAndStartLaysTheRingOut) {
  // Read before any step, so the sizes come from creation and not from start-up. Road tiles are
  // 11.8 wide and border tiles 4.
  EXPECT_EQ(reset->mapList[0]->transform()->GetChild(0)->GetComponent<engine::SpriteRenderer>()->size,
            (engine::Vector2{11.8f, 38.46f}));
  EXPECT_EQ(reset->leftList[0]->transform()->GetChild(0)->GetComponent<engine::SpriteRenderer>()->size,
            (engine::Vector2{4, 38.46f}));
  t.Step();

  for (const auto* list : {&reset->mapList, &reset->rightList, &reset->leftList}) {
    // Each list began with the one tile built by the fixture; start-up adds two more, one length
    // apart, at 0, -37.5 and -75.
    ASSERT_EQ(list->size(), 3u);
    const std::vector<float> zs = Zs(*list);
    EXPECT_NEAR(zs[0], 0, 1e-4);
    EXPECT_NEAR(zs[1], -37.5, 1e-4);
    EXPECT_NEAR(zs[2], -75, 1e-4);
    // Each tile refers to the next in its list and the last refers to the first: for tile 2, (2 +
    // 1) % 3 is 0. This closes the ring.
    for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ((*list)[j]->m_otherts, (*list)[(j + 1) % 3]->transform());
  }
  // The added tiles keep the x of their own side and hang under the same parent as the tile they
  // extend.
  EXPECT_FLOAT_EQ(reset->rightList[2]->transform()->localPosition().x, 6);
  EXPECT_FLOAT_EQ(reset->leftList[1]->transform()->localPosition().x, -6);
  EXPECT_EQ(reset->mapList[1]->transform()->parent(), reset->m_mapRoot);
  EXPECT_EQ(reset->leftList[1]->transform()->parent(), reset->mapBorder);
  // The limit of -225 equals six tile lengths of 37.5, and the root starts one length ahead, at
  // 37.5.
  EXPECT_NEAR(reset->m_MaxMoveDis, -225, 1e-3);
  EXPECT_NEAR(reset->m_mapRoot->localPosition().z, 37.5, 1e-4);

  // The trigger is still at its origin 12 steps after start-up and has moved 2 steps later, so the
  // test leaves a small margin around the delay.
  t.Step(12);
  EXPECT_EQ(trigger->transform()->localPosition(), (Vector3{})) << "the trigger waits 0.2 s";
  t.Step(2);
  EXPECT_EQ(trigger->transform()->localPosition(), (Vector3{0, 0, -180}));
}

TEST_F(RoadTest, ARoadDestroyedBeforeItsTriggerTimerLeavesTheTriggerAlone) {
  t.Step();
  // The road goes while its delayed move is still waiting. The trigger is the road's sibling and
  // survives, and 20 more steps pass the moment when it would have moved. It must stay put, and
  // nothing may be logged.
  engine::Object::Destroy(road);
  t.Step(20);
  EXPECT_EQ(trigger->transform()->localPosition(), (Vector3{}));
  EXPECT_TRUE(t.log->Texts(LogChannel::Error).empty());
}

TEST_F(RoadTest, TheResetCheckRunsEverySeventhFrameAndKeepsHalfTheOvershoot) {
  t.Step();  // frame 1: start, and the first count
  // The layout right after start-up is the reference that a reset has to restore.
  const std::vector<float> laid = Zs(reset->mapList);
  const float max = reset->m_MaxMoveDis;
  // Frames 2 to 16: the check runs on frames 8 and 15 only.
  std::vector<int32_t> restoredOn;
  for (int32_t frame = 2; frame <= 16; ++frame) {
    // Before each step the root is put 10 past its limit and tile 1 is marked with z 99. The mark
    // survives a frame without the check and is overwritten when the check lays the tiles out
    // again.
    reset->m_mapRoot->SetLocalPosition({0, 0, max - 10});
    reset->mapList[1]->transform()->SetLocalPosition({0, 0, 99});
    t.Step();
    if (reset->mapList[1]->transform()->localPosition().z != 99) {
      restoredOn.push_back(frame);
      // The overshoot is -10 and half of it is kept, so the root lands at 37.5 - 5 = 32.5 instead
      // of jumping straight to 37.5.
      EXPECT_NEAR(reset->m_mapRoot->localPosition().z, 37.5f + (max - 10 - max) * 0.5f, 1e-4) << frame;
      EXPECT_EQ(Zs(reset->mapList), laid);
    }
  }
  // The count starts on frame 1, so the checks fall on 1 + 7 = 8 and 8 + 7 = 15, although the root
  // was past the limit before each frame.
  EXPECT_EQ(restoredOn, (std::vector<int32_t>{8, 15}));
}

TEST_F(RoadTest, ATilePassingTheTriggerJumpsAheadOfTheTileItFollows) {
  t.Step();
  Ref<engine::Collider> changeTrigger = trigger->AddComponent<engine::Collider>();
  Ref<engine::Collider> other = Child(level, "Coin")->AddComponent<engine::Collider>();
  const Ref<MapChilide>& first = reset->mapList[0];
  // A copy taken before the events, so the expected position does not depend on anything a handler
  // moves.
  const Vector3 followed = first->m_otherts->localPosition();

  // The event is delivered by hand and no frame is stepped, so whatever moves the tile is its own
  // handler.
  engine::EventDelivery::TriggerEnter(first->sceneObject(), other);
  EXPECT_NEAR(first->transform()->localPosition().z, 0, 1e-4) << "another object does nothing";
  engine::EventDelivery::TriggerEnter(first->sceneObject(), changeTrigger);
  EXPECT_NEAR(first->transform()->localPosition().z, followed.z + 37.5f, 1e-4);
}

TEST_F(MapsTest, RoadMoverPutsTheBorderAtItsOrigin) {
  Ref<SceneObject> border = SceneObject::Create("Border");
  border->transform()->SetLocalPosition({1, 2, 3});
  Ref<Vostrelin::MapMove> mover = SceneObject::Create("Mover")->AddComponent<Vostrelin::MapMove>();
  // The border is handed over before the first step, in which the mover puts it at the origin. The
  // direction and speed below are those of a mover with nothing else set.
  mover->m_MapBorder = border;
  t.Step();
  EXPECT_EQ(border->transform()->localPosition(), (Vector3{}));
  EXPECT_EQ(mover->MoveForward(), (Vector3{0, 0, -1}));
  EXPECT_FLOAT_EQ(mover->MoveSpeed(), 10);
}

}  // namespace
