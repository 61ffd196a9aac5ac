/*
 * Registers small C++ classes under text names, then finds, creates and calls them through the
 * resulting module. Arguments and results travel as HotValue, whose kind is checked against the
 * registered signature at run time; a mismatch raises an error and is not converted. Apart from
 * the last test, which works on a registrar directly, the tests start from SampleModule.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "runtime/hotrt/HotRegistrar.h"
#include "tests/fixtures/TestWorld.h"

namespace runtime::hotrt {
namespace {

using support::lang::ArgumentError;
using support::lang::DuplicateKeyError;

// Each constructor leaves a different state, readable through Label and OwnerName, so a test can
// tell which one ran.
class Panel : public HotObject {
 public:
  Panel() = default;
  explicit Panel(engine::Ref<engine::SceneObject> owner) : owner_(std::move(owner)) {}
  // The number follows the text: 7 and "x" give "x7".
  Panel(int32_t a, std::string b) : label_(b + std::to_string(a)) {}

  // Null bytes give -1, which keeps them apart from an empty buffer and from the initial 0.
  void Init(HotBytes bytes) { size_ = bytes ? static_cast<int64_t>(bytes->size()) : -1; }
  float Progress() const { return 0.5f; }
  int64_t Size() const { return size_; }
  std::string Label() const { return label_; }
  std::string OwnerName() const { return owner_ ? owner_->GetName() : "none"; }
  // Too large for 32 bits, so a narrowed result would not compare equal.
  static int64_t Now() { return 1234567890123; }

 private:
  engine::Ref<engine::SceneObject> owner_;
  std::string label_;
  int64_t size_ = 0;
};

class Other : public HotObject {};

std::shared_ptr<HotModule> SampleModule() {
  HotRegistrar registrar("HotFix_Vostre");
  registrar.Class<Panel>("HotFix_Vostre.UI_Hot.LoadingPanel")
      .Constructor<>()
      .Constructor<engine::Ref<engine::SceneObject>>()
      .Constructor<int32_t, std::string>()
      .Method("InitLoadingPanel", &Panel::Init)
      .Method("GetConfigLoaderProgress", &Panel::Progress)
      .Method("Size", &Panel::Size)
      .Method("Label", &Panel::Label)
      .Method("OwnerName", &Panel::OwnerName)
      .StaticMethod("NowTimeStamp", &Panel::Now);
  // Differs from the first name only in letter case. Exact lookup keeps the two apart, while
  // CreateInstance, which ignores case, has to pick one.
  registrar.Class<Other>("HotFix_Vostre.UI_Hot.loadingpanel").Constructor<>();
  return registrar.Module();
}

TEST(HotRegistryTest, TypesAndMethodsAreFoundByExactNameInstancesIgnoringCase) {
  const auto module = SampleModule();
  EXPECT_NE(module->GetType("HotFix_Vostre.UI_Hot.LoadingPanel"), nullptr);
  EXPECT_EQ(module->GetType("hotfix_vostre.ui_hot.loadingpanel"), nullptr);
  const HotType* type = module->GetType("HotFix_Vostre.UI_Hot.LoadingPanel");
  EXPECT_NE(type->GetMethod("InitLoadingPanel"), nullptr);
  EXPECT_EQ(type->GetMethod("initloadingpanel"), nullptr);
  // Both names fold to the same text: the first registered class wins.
  const auto created = module->CreateInstance("HOTFIX_VOSTRE.UI_HOT.LOADINGPANEL", {});
  EXPECT_NE(std::dynamic_pointer_cast<Panel>(created), nullptr);
  // An unknown type gives null and raises nothing.
  EXPECT_EQ(module->CreateInstance("HotFix_Vostre.UI_Hot.NoSuchView", {}), nullptr);
}

TEST(HotRegistryTest, ConstructorsAreChosenByArgumentKindsWithNullFittingReferences) {
  // Declared before the scene object below, and so destroyed after it.
  vostre::test::TestWorld world;
  const auto module = SampleModule();
  const HotType& type = *module->GetType("HotFix_Vostre.UI_Hot.LoadingPanel");
  // Joins both texts with a slash, so "/none" means an empty label and no owner.
  auto label = [&](std::vector<HotValue> arguments) {
    auto object = module->CreateInstance("HotFix_Vostre.UI_Hot.LoadingPanel", arguments);
    return std::get<std::string>(type.GetMethod("Label")->Invoke(object, {})) + "/" +
           std::get<std::string>(type.GetMethod("OwnerName")->Invoke(object, {}));
  };
  const auto scene = engine::SceneObject::Create("Battle");
  EXPECT_EQ(label({}), "/none");
  EXPECT_EQ(label({EngineObjectRef(scene)}), "/Battle");
  // An empty value fits the reference parameter and reaches the constructor as a null owner.
  EXPECT_EQ(label({HotValue()}), "/none");
  EXPECT_EQ(label({int32_t{7}, std::string("x")}), "x7/none");
  try {
    // The only constructor with two parameters wants an int32, and an int64 is refused even though
    // 7 would fit. The message lists the kinds that were passed.
    module->CreateInstance("HotFix_Vostre.UI_Hot.LoadingPanel", std::vector<HotValue>{int64_t{7}, std::string("x")});
    ADD_FAILURE() << "an int64 was widened";
  } catch (const ArgumentError& error) {
    EXPECT_STREQ(error.what(), "no constructor of HotFix_Vostre.UI_Hot.LoadingPanel takes (int64, text)");
  }
}

TEST(HotRegistryTest, MethodsInvokeWithCheckedArgumentsAndTargets) {
  const auto module = SampleModule();
  const HotType& type = *module->GetType("HotFix_Vostre.UI_Hot.LoadingPanel");
  const auto panel = type.CreateInstance({});
  const auto bytes = std::make_shared<const std::vector<uint8_t>>(5, 0);
  // A void method returns monostate, the empty alternative of the result.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(type.GetMethod("InitLoadingPanel")->Invoke(panel, {{HotValue(bytes)}})));
  EXPECT_EQ(std::get<int64_t>(type.GetMethod("Size")->Invoke(panel, {})), 5);
  EXPECT_EQ(std::get<float>(type.GetMethod("GetConfigLoaderProgress")->Invoke(panel, {})), 0.5f);
  const HotMethod& now = *type.GetMethod("NowTimeStamp");
  EXPECT_TRUE(now.IsStatic());
  EXPECT_EQ(now.Result(), HotValueKind::Int64);
  // A static method needs no target, so null is accepted here, unlike for init below.
  EXPECT_EQ(std::get<int64_t>(now.Invoke(nullptr, {})), 1234567890123);

  const HotMethod& init = *type.GetMethod("InitLoadingPanel");
  EXPECT_THROW(init.Invoke(panel, {}), ArgumentError);
  EXPECT_THROW(init.Invoke(panel, {{HotValue(std::string("x"))}}), ArgumentError);
  // A missing target has its own error type; a target of the wrong class counts as a bad argument,
  // as do a missing argument and one of the wrong kind.
  EXPECT_THROW(init.Invoke(nullptr, {{HotValue(bytes)}}), support::lang::NullReferenceError);
  EXPECT_THROW(init.Invoke(std::make_shared<Other>(), {{HotValue(bytes)}}), ArgumentError);
}

TEST(HotRegistryTest, DuplicatesAreRefusedAtRegistration) {
  HotRegistrar registrar("M");
  auto panel = registrar.Class<Panel>("M.Panel");
  panel.Constructor<>().Method("Size", &Panel::Size);
  // The name alone is the key: a different function under a used name is refused, so methods
  // cannot be overloaded.
  EXPECT_THROW(panel.Method("Size", &Panel::Label), DuplicateKeyError);
  EXPECT_THROW(panel.Constructor<>(), DuplicateKeyError);
  EXPECT_THROW(registrar.Class<Other>("M.Panel"), DuplicateKeyError);
  // Names that differ only in case may coexist, as SampleModule relies on.
  EXPECT_NO_THROW(registrar.Class<Other>("M.panel"));
}

}  // namespace
}  // namespace runtime::hotrt
