// The start-up tip page in both languages, the error panel over the canvas, and the loading page's
// portrait size.

#include "startup/TipPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/PlayerPrefs.h"
#include "engine/app/Screen.h"
#include "engine/assets/Resources.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "startup/GameErrorTip.h"
#include "startup/LoadingPage.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fixtures/TestWorld.h"
#include "ui/localization/LocalizationManager.h"

namespace {

using BrimelFrame::Startup::TipPage;
using BrimelFrame::Startup::TipType;
using engine::SystemLanguage;
using Localization::LocalizationManager;

// Pairs a button with the text on its child object, so a test can check visibility, listeners and
// caption through one value.
struct Labelled {
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> label;
};

// Builds the page by hand under a bare UI object, with the title and content texts and the four
// buttons assigned in SetUp. A new widget that the page touches has to be made and assigned here
// too.
class TipPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before any UseLanguage call, so the language a test picks goes to the memory store.
    engine::PlayerPrefs::UseMemoryStore();
    // This list is static and shared by the whole process, which is why TearDown clears it again.
    LocalizationManager::languages = {SystemLanguage::English, SystemLanguage::ChineseSimplified,
                                      SystemLanguage::ChineseTraditional};
    root = engine::SceneObject::CreateUI("TipPage");
    page = root->AddComponent<TipPage>();
    page->m_tipTxt = TextUnder("Title");
    page->m_contentTxt = TextUnder("Content");
    // A known starting text, so that a notice which leaves the content alone can be told from one
    // that writes it.
    page->m_contentTxt->SetText("scene content");
    confirm = Button("Confirm");
    cancel = Button("Cancel");
    offline = Button("Offline");
    newVersion = Button("NewVersion");
    page->m_ConfirmBtn = confirm.button;
    page->m_ConfirmTxt = confirm.label;
    page->m_CancelBtn = cancel.button;
    page->m_CancelTxt = cancel.label;
    page->m_OffLineConfirm_Btn = offline.button;
    page->m_OfflineBtnTxt = offline.label;
    page->m_NewVersionConfirm_Btn = newVersion.button;
    page->m_NewVersionTxt = newVersion.label;
  }
  void TearDown() override { LocalizationManager::languages.clear(); }

  // An empty parent means the page root; Button passes its own object to put the label beneath it.
  engine::Ref<engine::Text> TextUnder(const std::string& name, const engine::Ref<engine::SceneObject>& parent = {}) {
    auto object = engine::SceneObject::CreateUI(name);
    object->transform()->SetParent(parent ? parent->transform() : root->transform(), false);
    return object->AddComponent<engine::Text>();
  }
  Labelled Button(const std::string& name) {
    auto object = engine::SceneObject::CreateUI(name);
    object->transform()->SetParent(root->transform(), false);
    // Braced initialisers run left to right, so the button component exists before its label child
    // is made.
    Labelled made{object->AddComponent<engine::Button>(), TextUnder(name + "Txt", object)};
    // Every caption starts from the same text, so a caption the page never wrote still reads
    // "template label".
    made.label->SetText("template label");
    return made;
  }
  static void UseLanguage(SystemLanguage language) {
    engine::PlayerPrefs::SetInt(LocalizationManager::GAME_LANG, static_cast<int32_t>(language));
  }
  // Reads the button object's own flag, so the answer does not depend on whether the page root is
  // active.
  static bool Shown(const Labelled& labelled) { return labelled.button->sceneObject()->activeSelf(); }
  static int32_t Listeners(const Labelled& labelled) { return static_cast<int32_t>(labelled.button->onClick.listenerCount()); }

  // Declared first and so destroyed last: the references below are released while the world still
  // exists.
  vostre::test::TestWorld world;
  engine::Ref<engine::SceneObject> root;
  engine::Ref<TipPage> page;
  Labelled confirm, cancel, offline, newVersion;
};

// One page serves all the rows in turn, so leftovers of an earlier notice would show up in a later
// one. The first two rows both expect one confirm listener; if Show added without clearing, the
// second would count two.
TEST_F(TipPageTest, EachNoticeShowsItsTextsButtonsAndListenersInTheCurrentLanguage) {
  struct Case {
    TipType type;
    SystemLanguage language;
    std::string title;
    std::string content;
    std::vector<bool> shown;  // confirm, cancel, offline, new version
    std::vector<int32_t> listeners;
    // Only the Offline and DownLoadFail rows expect a new caption here. The match is exact,
    // including case: "OK" for the first and "Ok" for the second.
    std::string offlineLabel;
  };
  const std::string kept = "scene content";
  // Rows with kept as content expect the page to leave that text alone. NewVersion expects no
  // button and no listener, although callbacks are passed. The bytes C2 A0 in the English
  // DownLoadFail text are a UTF-8 no-break space, so an ordinary space there would not match.
  const std::vector<Case> cases{
      {TipType::ResourceUpdate, SystemLanguage::ChineseSimplified, "使用手机流量下载", kept, {true, true, false, false},
       {1, 1, 0, 0}, "template label"},
      {TipType::ResourceUpdate, SystemLanguage::English, "Currently using mobile phone data", kept,
       {true, true, false, false}, {1, 1, 0, 0}, "template label"},
      {TipType::Offline, SystemLanguage::ChineseTraditional, "网络异常", "网络连接异常，请检查网络！",
       {false, false, true, false}, {0, 0, 1, 0}, "确认"},
      {TipType::Offline, SystemLanguage::English, "Network Error", "Network connection error, please check the network",
       {false, false, true, false}, {0, 0, 1, 0}, "OK"},
      {TipType::NewVersion, SystemLanguage::ChineseSimplified, "资源更新", kept, {false, false, false, false},
       {0, 0, 0, 0}, "template label"},
      {TipType::NewVersion, SystemLanguage::English, "Resource update", kept, {false, false, false, false},
       {0, 0, 0, 0}, "template label"},
      {TipType::ReTryDownLoad, SystemLanguage::ChineseSimplified, "资源下载失败", "bundle-a等资源下载失败，请尝试重新下载!",
       {true, true, false, false}, {1, 1, 0, 0}, "template label"},
      {TipType::ReTryDownLoad, SystemLanguage::English, "Resource download failed",
       "bundle-a and other resources failed to download. Please try to download again!", {true, true, false, false},
       {1, 1, 0, 0}, "template label"},
      {TipType::DownLoadFail, SystemLanguage::ChineseSimplified, "资源列表获取失败",
       "资源列表获取失败，请检查网络是否链接正常?请尝试重启游戏", {false, false, true, false}, {0, 0, 1, 0}, "同意"},
      {TipType::DownLoadFail, SystemLanguage::English, "Failed to obtain the resource list",
       "Failed to obtain the resource list. Please check the network .\xC2\xA0Then try restarting the game",
       {false, false, true, false}, {0, 0, 1, 0}, "Ok"},
      {TipType::UnPackFail, SystemLanguage::ChineseSimplified, "资源解压失败", "手机安装空间不足,请清理!",
       {true, true, false, false}, {1, 1, 0, 0}, "template label"},
      {TipType::UnPackFail, SystemLanguage::English, "Resource decompression failed",
       "Mobile phone installation space is insufficient, please clean up", {true, true, false, false}, {1, 1, 0, 0},
       "template label"},
  };
  for (const Case& c : cases) {
    // All rows share the same checks, so a failure has to name its type and language.
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + engine::SystemLanguageName(c.language));
    // Undoes what the previous row wrote. Without these two resets the NewVersion rows would find
    // the Offline content and caption instead of the starting texts.
    page->m_contentTxt->SetText(kept);
    offline.label->SetText("template label");
    UseLanguage(c.language);
    // The bundle name goes to every type, but only the ReTryDownLoad rows expect it in the
    // content.
    page->Show(c.type, [] {}, [] {}, std::string("bundle-a"));
    // Simplified and Traditional share one set of confirm and cancel captions.
    const bool chinese = c.language != SystemLanguage::English;
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(page->mTipType(), c.type);
    EXPECT_EQ(page->m_tipTxt->text(), c.title);
    EXPECT_EQ(page->m_contentTxt->text(), c.content);
    // Checked for every row, as these two captions are set even when their buttons stay hidden.
    EXPECT_EQ(confirm.label->text(), chinese ? "同意并继续" : "Agree");
    EXPECT_EQ(cancel.label->text(), chinese ? "不同意" : "DisAgree");
    EXPECT_EQ(offline.label->text(), c.offlineLabel);
    EXPECT_EQ((std::vector<bool>{Shown(confirm), Shown(cancel), Shown(offline), Shown(newVersion)}), c.shown);
    EXPECT_EQ((std::vector<int32_t>{Listeners(confirm), Listeners(cancel), Listeners(offline), Listeners(newVersion)}),
              c.listeners);
  }
}

TEST_F(TipPageTest, TheOfflineNoticeShownEveryFrameKeepsOneQuitListenerAndIgnoresTheCallbacks) {
  UseLanguage(SystemLanguage::English);
  int32_t called = 0;
  // A hundred calls must still leave one listener, so each Show has to replace the listener of the
  // one before.
  for (int i = 0; i < 100; ++i) page->Show(TipType::Offline, [&] { ++called; }, [&] { ++called; });
  EXPECT_EQ(Listeners(offline), 1);
  // Showing the notice must not quit by itself; only the click below does.
  EXPECT_FALSE(world.world.quitRequested());
  offline.button->onClick.Invoke();
  EXPECT_TRUE(world.world.quitRequested());
  EXPECT_EQ(called, 0);
}

TEST_F(TipPageTest, CallbacksAreAttachedOnlyWhenGivenAndTheNextNoticeReplacesThem) {
  UseLanguage(SystemLanguage::English);
  std::vector<std::string> clicks;
  // The null second callback must leave the cancel button without a listener.
  page->Show(TipType::ReTryDownLoad, [&] { clicks.push_back("retry"); }, nullptr);
  EXPECT_EQ(Listeners(cancel), 0);
  confirm.button->onClick.Invoke();
  // This notice has a single button, wired to the first callback. The second one is dropped, so
  // "never" must not appear in clicks.
  page->Show(TipType::DownLoadFail, [&] { clicks.push_back("list"); }, [&] { clicks.push_back("never"); });
  EXPECT_EQ(Listeners(confirm), 0);
  offline.button->onClick.Invoke();
  EXPECT_EQ(clicks, (std::vector<std::string>{"retry", "list"}));
  // The same button quits under the Offline type, but here it runs the callback instead.
  EXPECT_FALSE(world.world.quitRequested());
}

TEST_F(TipPageTest, RetryWithoutInfoLeavesTheSlotEmptyAndAnUnknownTypeChangesOnlyTheLabels) {
  UseLanguage(SystemLanguage::ChineseSimplified);
  // With no info argument the content is just the fixed part of the sentence, starting where the
  // bundle name would end.
  page->Show(TipType::ReTryDownLoad, nullptr, nullptr);
  EXPECT_EQ(page->m_contentTxt->text(), "等资源下载失败，请尝试重新下载!");

  UseLanguage(SystemLanguage::English);
  page->m_tipTxt->SetText("title before");
  // No notice belongs to this value, so the title and content must survive. The content checked
  // below is still the Chinese text of the previous call, although the language is now English.
  page->Show(static_cast<TipType>(9), [] {}, [] {});
  EXPECT_EQ(page->m_tipTxt->text(), "title before");
  EXPECT_EQ(page->m_contentTxt->text(), "等资源下载失败，请尝试重新下载!");
  EXPECT_EQ(confirm.label->text(), "Agree");
  // The retry notice had shown this button, so Show hides the old buttons even when it does not
  // know the type.
  EXPECT_FALSE(Shown(confirm));
  EXPECT_EQ(Listeners(confirm), 0);
}

TEST_F(TipPageTest, HideKeepsTheLastType) {
  page->Show(TipType::Offline, nullptr, nullptr);
  page->Hide();
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(page->mTipType(), TipType::Offline);
}

// Writes a minimal panel prefab to a temporary folder and makes that folder the resource root, so
// the panel is loaded from known content.
class GameErrorTipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The text sits at Back/Info, the path the test below uses to read the message.
    resources.Write("GameErrorTipPanel.prefab",
                    R"({"name": "GameErrorTipPanel", "components": [{"type": "RectTransform"}],
                        "children": [{"name": "Back", "children": [{"name": "Info", "components": [{"type": "Text"}]}]}]})");
    engine::Resources::SetRoot(resources.Path());
  }

  vostre::test::TestWorld world;
  vostre::test::TempFolder resources;
};

// The world holds no canvas here, so the call must leave Panel() empty.
TEST_F(GameErrorTipTest, WithoutACanvasNothingShows) {
  BrimelFrame::Startup::GameErrorTip::ShowErrorInfo("lost");
  EXPECT_FALSE(BrimelFrame::Startup::GameErrorTip::Panel());
}

TEST_F(GameErrorTipTest, ThePanelIsMadeOnceAndShowsTheLatestTextOnTop) {
  using BrimelFrame::Startup::GameErrorTip;
  auto canvas = engine::SceneObject::CreateUI("Canvas");
  auto other = engine::SceneObject::CreateUI("Other");
  GameErrorTip::ShowErrorInfo("first");
  const auto panel = GameErrorTip::Panel();
  ASSERT_TRUE(panel);
  // Adds a sibling after the panel, then moves, scales and hides the panel. The second
  // ShowErrorInfo has to undo all of it.
  auto later = engine::SceneObject::CreateUI("Later");
  later->transform()->SetParent(canvas->transform(), false);
  panel->transform()->SetParent(other->transform(), false);
  panel->transform()->SetLocalScale({2, 2, 2});
  panel->SetActive(false);

  GameErrorTip::ShowErrorInfo("second");
  EXPECT_EQ(GameErrorTip::Panel(), panel);
  EXPECT_EQ(panel->transform()->parent(), canvas->transform());
  // Later holds index 0, so index 1 puts the panel last among the canvas children.
  EXPECT_EQ(panel->transform()->GetSiblingIndex(), 1);
  EXPECT_EQ(panel->transform()->localScale().x, 1);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(panel->transform()->Find("Back/Info")->sceneObject()->GetComponent<engine::Text>()->text(), "second");
  // Later and the one panel; a second panel would make three.
  EXPECT_EQ(canvas->transform()->childCount(), 2);
}

TEST(LoadingPageTest, TheRectangleBecomesAPortraitAsTallAsTheScreen) {
  vostre::test::TestWorld world;
  engine::Screen::SetSize(1080, 1920);
  auto page = engine::SceneObject::CreateUI("LoadingPage");
  page->AddComponent<BrimelFrame::Startup::LoadingPage>();
  // The size is read only after the world has made one step with the component in place.
  world.Step();
  const auto size = page->transform().Cast<engine::RectTransform>()->sizeDelta();
  // The width is allowed a small rounding error, while the height must equal the screen's exactly.
  EXPECT_NEAR(size.x, 1080.0f, 0.01f);
  EXPECT_EQ(size.y, 1920.0f);
}

}  // namespace
