// The equipment cell over the real resource cache (every sprite in a bundle of its own, so the load
// mode's requests show which sprites were asked for), its decomposition messages on the bus, and
// the small panels beside it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "framework/MsgDispatcher.h"
#include "game/ContentFolders.h"
#include "game/ResourcesTool.h"
#include "game/widgets/EquipInfoPanel.h"
#include "game/widgets/EquipItem.h"
#include "game/widgets/EquipSelectPanel.h"
#include "game/widgets/FixedEquipContent.h"
#include "support/lang/Box.h"
#include "tests/assets/abframe/ObjectManagerFixture.h"

namespace Vostrelin {
namespace {

using BrimelFrame::MsgDispatcher;
using BrimelFrame::MsgType;
using engine::Ref;
using engine::SceneObject;
using support::lang::Box;
using support::lang::BoxList;

constexpr const char* kArt = "Assets/Texture/UILoadSprites/";
// The position in this list is the number in the bundle name: art0 is the first sprite and art5
// the last. Requests and sprite names are translated back through it, so adding or moving entries
// changes what the tests compare. The first three belong to quality 3 with the sword, the other
// three to quality 5 with the axe.
const std::vector<std::string> kSprites = {
    "EquipBg/3_equipBG.png", "EquipIcon/Sword.png", "EquipStars/xingxing_3.png",
    "EquipBg/5_equipBG.png", "EquipIcon/Axe.png",   "EquipStars/xingxing_5.png",
};

// Fills only the fields the cell displays or sends. The result is shared and const, so a test
// can't alter equipment after handing it to a cell.
std::shared_ptr<const EquipmentModel> Model(const char* id, int32_t quality, const char* icon, int32_t star,
                                            bool locked = false) {
  auto model = std::make_shared<EquipmentModel>();
  model->ID = id;
  model->quality = quality;
  model->Icon = icon;
  model->star = star;
  model->locked = locked;
  return model;
}

// Wires an equipment cell by hand and watches it from three sides: the sprites it asks for, the
// references it holds on them, and the decomposition messages it sends. Each message becomes one
// line in sent.
class EquipWidgetsTest : public vostre::test::ObjectManagerFixture {
 protected:
  void SetUp() override {
    ContentFolders::Set({});
    ObjectManagerFixture::SetUp();
    for (MsgType type : {MsgType::OnSelectDecompositionEquipment, MsgType::OnDeselectDecompositionEquipment}) {
      MsgDispatcher::Register(type, [this, type](const Box& first, const Box& second, const Box& third) {
        // The first argument should be a list of the equipment id and its quality. If it is
        // anything else the cast gives null and the line holds just the message number, so the
        // comparison in the test fails without a crash.
        const auto* values = support::lang::BoxCast<BoxList>(first);
        std::string line = std::to_string(static_cast<int32_t>(type));
        if (values && values->size() == 2) {
          line += " " + support::lang::UnboxOr<std::string>((*values)[0], "?") + " " +
                  std::to_string(support::lang::UnboxOr<int32_t>((*values)[1], -1));
        }
        // Notes that the other two arguments carry nothing; a value in either of them would change
        // the line.
        if (support::lang::IsNull(second) && support::lang::IsNull(third)) line += " (rest empty)";
        sent.push_back(line);
      });
    }
    MakeCell();
  }

  void AddTemplates() override {
    for (size_t i = 0; i < kSprites.size(); ++i) {
      // Bundle and asset share one name, so a request seen by the load mode identifies exactly one
      // sprite.
      const std::string name = "art" + std::to_string(i);
      engine::BundleWriter art(name);
      art.AddAsset(name, engine::AssetKind::Texture, R"({"width": 4, "height": 4})");
      Bundle(art, name);
      Catalogue(kArt + kSprites[i], name, name);
    }
  }

  Ref<SceneObject> Child(const char* name, const Ref<SceneObject>& parent) {
    auto object = SceneObject::CreateUI(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
  }

  // Sets the cell's references directly. The select mask hangs on the cell itself and not under
  // the root, so hiding the root for an empty cell doesn't hide the mask along with it. Three star
  // images are the limit that the clamping test exceeds.
  void MakeCell() {
    auto object = SceneObject::CreateUI("Cell");
    cell = object->AddComponent<EquipItem>();
    cell->btnSelf = object->AddComponent<engine::Button>();
    cell->equipRoot = Child("Root", object);
    cell->bg = Child("Bg", cell->equipRoot)->AddComponent<engine::Image>();
    cell->icon = Child("Icon", cell->equipRoot)->AddComponent<engine::Image>();
    cell->lockIcon = Child("Lock", cell->equipRoot);
    cell->selectMask = Child("Select", object);
    cell->starContent = Child("Stars", cell->equipRoot);
    for (const char* name : {"Star1", "Star2", "Star3"}) {
      cell->stars.push_back(Child(name, cell->starContent)->AddComponent<engine::Image>());
    }
  }

  // The sprite paths asked of the store since the mark.
  std::vector<std::string> RequestsSince(size_t mark) const {
    std::vector<std::string> paths;
    // ASSERT macros return without a value and so can't be used in a function that returns one.
    // The failure is recorded by hand and an empty result returned, which also avoids calling
    // back() on an empty list.
    if (modes.empty()) {
      ADD_FAILURE() << "no load mode started";
      return paths;
    }
    const auto& calls = modes.back()->calls;
    // Cuts the three letters of art and uses the rest as the index, so art4 becomes the axe icon.
    // An index outside the list throws instead of reading past its end.
    for (size_t i = mark; i < calls.size(); ++i) paths.push_back(kSprites.at(std::stoul(calls[i].substr(3))));
    return paths;
  }
  size_t Mark() const {
    if (modes.empty()) {
      ADD_FAILURE() << "no load mode started";
      return 0;
    }
    return modes.back()->calls.size();
  }
  std::string SpriteOf(const Ref<engine::Image>& image) const {
    // A missing sprite gets a name of its own, so tests can tell an image that was never filled
    // from one with the wrong sprite.
    if (!image->sprite()) return "none";
    return kSprites.at(std::stoul(image->sprite()->GetName().substr(3)));
  }
  // Sprites arrive some frames after a fill. A test that looks at loaded images needs this first,
  // unless the sprites were already cached.
  void Settle() { world.Step(10); }
  // Invokes the listeners of the button directly, so a tap does whatever the last fill or mode
  // change bound to it.
  void Tap() { cell->btnSelf->onClick.Invoke(); }

  Ref<EquipItem> cell;
  std::vector<std::string> sent;
};

TEST_F(EquipWidgetsTest, AFillShowsQualityIconLockAndTheFirstStars) {
  const size_t mark = Mark();
  cell->Init(Model("e1", 3, "Sword", 2, true));
  Settle();
  // Quality 3 selects both the background and the star sprite. The star sprite is requested once
  // for the whole row, not once for each star.
  EXPECT_EQ(RequestsSince(mark),
            (std::vector<std::string>{"EquipBg/3_equipBG.png", "EquipIcon/Sword.png", "EquipStars/xingxing_3.png"}));
  EXPECT_EQ(SpriteOf(cell->bg), "EquipBg/3_equipBG.png");
  EXPECT_EQ(SpriteOf(cell->icon), "EquipIcon/Sword.png");
  EXPECT_TRUE(cell->lockIcon->activeSelf());
  EXPECT_TRUE(cell->starContent->activeSelf());
  // Two stars on three images: the first two are shown and filled, and the third is hidden and
  // gets no sprite at all.
  const bool shown[] = {true, true, false};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cell->stars[i]->sceneObject()->activeSelf(), shown[i]);
    EXPECT_EQ(SpriteOf(cell->stars[i]), shown[i] ? "EquipStars/xingxing_3.png" : "none");
  }
}

// With no stars the third request is left out, so no sprite is loaded for a row that nobody sees.
TEST_F(EquipWidgetsTest, NoStarsHidesTheRowWithoutAskingForTheStarSprite) {
  const size_t mark = Mark();
  cell->Init(Model("e1", 3, "Sword", 0));
  Settle();
  EXPECT_EQ(RequestsSince(mark), (std::vector<std::string>{"EquipBg/3_equipBG.png", "EquipIcon/Sword.png"}));
  EXPECT_FALSE(cell->starContent->activeSelf());
  EXPECT_FALSE(cell->lockIcon->activeSelf());
}

// Five stars are reduced to the three images there are, which keeps the fill from indexing past
// the list. The warning comes once per fill and not once per extra star.
TEST_F(EquipWidgetsTest, MoreStarsThanImagesAreClampedWithAWarning) {
  cell->Init(Model("e1", 3, "Sword", 5));
  Settle();
  for (const auto& star : cell->stars) EXPECT_TRUE(star->sceneObject()->activeSelf());
  EXPECT_EQ(Count(engine::LogChannel::Warning, "EquipItem: 5 stars but 3 star images"), 1);
}

// A null model clears what is seen and what can be tapped but not what is stored. Code that reads
// info() or isSelected() after an empty fill still gets the values of the previous equipment.
TEST_F(EquipWidgetsTest, AnEmptyFillHidesTheCellAndDropsTheListenersButKeepsInfoAndSelection) {
  cell->Init(Model("e1", 3, "Sword", 1));
  cell->SetDecompositionStatus();
  Tap();
  Settle();
  cell->Init(nullptr);
  EXPECT_FALSE(cell->equipRoot->activeSelf());
  EXPECT_FALSE(cell->starContent->activeSelf());
  EXPECT_EQ(cell->btnSelf->onClick.listenerCount(), 0u);
  ASSERT_TRUE(cell->info());
  EXPECT_EQ(*cell->info()->ID, "e1");
  EXPECT_TRUE(cell->isSelected());
}

TEST_F(EquipWidgetsTest, TapsInDecompositionModeSelectThenDeselect) {
  cell->Init(Model("e7", 5, "Axe", 1));
  cell->SetDecompositionStatus();
  Tap();
  EXPECT_TRUE(cell->isSelected());
  EXPECT_TRUE(cell->selectMask->activeSelf());
  Tap();
  EXPECT_FALSE(cell->isSelected());
  EXPECT_FALSE(cell->selectMask->activeSelf());
  // 34 is the number of the select message and 35 that of the deselect message, followed by the id
  // and the quality.
  EXPECT_EQ(sent, (std::vector<std::string>{"34 e7 5 (rest empty)", "35 e7 5 (rest empty)"}));
}

TEST_F(EquipWidgetsTest, ALockedOrEmptyCellNeverSelects) {
  cell->SetDecompositionStatus();
  Tap();  // no equipment yet
  cell->DecompositionSelectAuto();
  // The second argument keeps the fill from resetting the button, so the cell stays in the mode
  // set above while locked equipment is put in.
  cell->Init(Model("e1", 3, "Sword", 1, true), false);
  cell->SetDecompositionStatus();
  Tap();
  cell->DecompositionSelectAuto();
  EXPECT_FALSE(cell->isSelected());
  EXPECT_TRUE(sent.empty());
}

// The automatic calls compare with the current state first. Four calls produce two messages, so a
// receiver that counts selected equipment isn't told twice about the same one.
TEST_F(EquipWidgetsTest, AutoSelectionSendsOnlyOnAChange) {
  cell->Init(Model("e2", 3, "Sword", 1));
  cell->DecompositionDeselectAuto();  // not selected: nothing
  cell->DecompositionSelectAuto();
  cell->DecompositionSelectAuto();  // already selected: nothing
  cell->DecompositionDeselectAuto();
  EXPECT_EQ(sent, (std::vector<std::string>{"34 e2 3 (rest empty)", "35 e2 3 (rest empty)"}));
}

TEST_F(EquipWidgetsTest, BindChoosesWhetherAFillResetsTheButton) {
  cell->Init(Model("e1", 3, "Sword", 1));
  cell->SetDecompositionStatus();
  Tap();
  // A fill that keeps the button also keeps the selection, which now applies to e2: the next tap
  // deselects instead of selecting.
  cell->Init(Model("e2", 3, "Sword", 1), false);  // the decomposition listener stays
  EXPECT_TRUE(cell->isSelected());
  Tap();
  EXPECT_FALSE(cell->isSelected());
  Tap();
  cell->Init(Model("e3", 3, "Sword", 1));  // normal mode, unselected
  EXPECT_FALSE(cell->isSelected());
  EXPECT_FALSE(cell->selectMask->activeSelf());
  EXPECT_EQ(cell->btnSelf->onClick.listenerCount(), 1u);
  Tap();
  EXPECT_FALSE(cell->isSelected()) << "a tap in normal mode shows info, which does nothing";
  // Three taps in decomposition mode made three messages. The fill with e3 cleared a selection
  // without sending a deselect message, and the tap after it sent nothing.
  EXPECT_EQ(sent.size(), 3u);
}

TEST_F(EquipWidgetsTest, AnOlderFillThatResolvesLastIsDropped) {
  // The second equipment's sprites are cached, so its fill completes at once; the first one's
  // loads come back frames later and must not land on the cell.
  Run(ResourcesTool::GetEquipmentBg(5));
  Run(ResourcesTool::GetEquipmentIcon("Axe"));
  Run(ResourcesTool::GetEquipStars(5));
  cell->Init(Model("old", 3, "Sword", 1));
  cell->Init(Model("new", 5, "Axe", 2));
  // Checked before any frame has passed: the cached fill has already landed, so the checks after
  // Settle() show whether the older one overwrites it.
  EXPECT_EQ(SpriteOf(cell->bg), "EquipBg/5_equipBG.png");
  Settle();
  EXPECT_EQ(SpriteOf(cell->bg), "EquipBg/5_equipBG.png");
  EXPECT_EQ(SpriteOf(cell->icon), "EquipIcon/Axe.png");
  EXPECT_EQ(SpriteOf(cell->stars[0]), "EquipStars/xingxing_5.png");
  EXPECT_EQ(*cell->info()->ID, "new");
  EXPECT_EQ(Refs(kArt + kSprites[0]), 0) << "the dropped sprite's reference is given back";
}

// The empty fill counts as the newest one even though it loads nothing. When the pending sprites
// arrive they are not shown, and their references are released.
TEST_F(EquipWidgetsTest, AnEmptyFillAlsoDropsAPendingFill) {
  cell->Init(Model("old", 3, "Sword", 1));
  cell->Init(nullptr);
  Settle();
  EXPECT_EQ(SpriteOf(cell->bg), "none");
  EXPECT_FALSE(cell->equipRoot->activeSelf());
  EXPECT_EQ(Refs(kArt + kSprites[0]), 0);
}

TEST_F(EquipWidgetsTest, TheCellGivesItsSpriteReferencesBackOnRefillAndDestroy) {
  cell->Init(Model("e1", 3, "Sword", 1));
  Settle();
  EXPECT_EQ(Refs(kArt + kSprites[0]), 1);
  cell->Init(Model("e2", 3, "Sword", 1));
  Settle();
  // The second fill uses the same background. It takes a reference of its own and gives back the
  // old one, so the count stays at 1 and doesn't climb with every refill.
  EXPECT_EQ(Refs(kArt + kSprites[0]), 1);
  SceneObject::DestroyImmediate(cell->sceneObject());
  EXPECT_EQ(Refs(kArt + kSprites[0]), 0);
}

// One press on the info panel hides both of its parts as well as the panel itself, so showing the
// panel again later doesn't bring the old parts back on its own.
TEST_F(EquipWidgetsTest, ThePanelsShowHideAndCloseOnAPress) {
  auto panelObject = SceneObject::CreateUI("Select");
  auto select = panelObject->AddComponent<EquipSelectPanel>();
  select->OnHide();
  EXPECT_FALSE(panelObject->activeSelf());
  select->OnShow();
  EXPECT_TRUE(panelObject->activeSelf());

  auto infoObject = SceneObject::CreateUI("Info");
  auto info = infoObject->AddComponent<EquipInfoPanel>();
  info->equipInfo = SceneObject::CreateUI("EquipInfo");
  info->selectedInfo = SceneObject::CreateUI("SelectedInfo");
  engine::PointerEventData press;
  info->OnPointerDown(press);
  EXPECT_FALSE(info->equipInfo->activeSelf());
  EXPECT_FALSE(info->selectedInfo->activeSelf());
  EXPECT_FALSE(infoObject->activeSelf());
}

TEST_F(EquipWidgetsTest, TheContentFixerCopiesAtTheEndOfTheFrame) {
  auto object = SceneObject::CreateUI("Fixer");
  auto fixer = object->AddComponent<FixedEquipContent>();
  auto content = SceneObject::CreateUI("Content")->transform().Cast<engine::RectTransform>();
  content->SetSizeDelta({300, 840});
  fixer->content = content;
  auto own = object->transform().Cast<engine::RectTransform>();
  // A position that the fixer would not produce, so the test can see that nothing has moved yet.
  own->SetAnchoredPosition({5, 5});

  // Both calls only schedule their work. Until the frame ends the object keeps its position and
  // its size of 100 by 100, so a caller can't read the new values straight after calling.
  fixer->FixedPosition(content);
  fixer->FixedSize();
  EXPECT_EQ(own->anchoredPosition(), engine::Vector2(5, 5));
  EXPECT_EQ(own->sizeDelta(), engine::Vector2(100, 100));
  world.Step();
  // The y position becomes minus the height of the content, 840 giving -840, and the size is
  // copied unchanged.
  EXPECT_EQ(own->anchoredPosition(), engine::Vector2(0, -840));
  EXPECT_EQ(own->sizeDelta(), engine::Vector2(300, 840));
}

}  // namespace
}  // namespace Vostrelin
