/*
 * Checks how a TypeMap turns class values into plain C++ records, with lists of records inside
 * records. The helpers build Item and Bag values the way a stream would hold them, and BagTypes
 * registers a builder function for each class. The remaining tests cover the error texts, the
 * lookup of members by property name and the capacity a list gets for its count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/nrbf/GenericList.h"
#include "support/nrbf/TypeMap.h"

namespace {

using namespace support::nrbf;

struct Item {
  std::string name;
  int32_t count = 0;
  bool operator==(const Item&) const = default;
};

struct Bag {
  // Empty when the list in the value is null, which differs from a list with no entries.
  std::optional<std::vector<Item>> items;
};

const std::string kItemList = GenericList::ClassName("Item, Lib");

// One static layout serves every Item value. Its first member is stored under a backing field name
// and the second under its plain name, so both kinds of lookup get used.
std::shared_ptr<const ClassLayout> ItemLayout() {
  static const auto layout = std::make_shared<const ClassLayout>(
      ClassLayout{"Item",
                  "Lib",
                  {BackingFieldName("Name"), "count"},
                  {MemberType::String(), MemberType::PrimitiveOf(PrimitiveType::Int32)}});
  return layout;
}

// The count comes in as a value rather than an int32_t so that a test can pass one of the wrong
// type.
ValuePtr ItemValue(std::string name, ValuePtr count) {
  return Value::Class(ClassValue(ItemLayout(), {Value::String(std::move(name)), std::move(count)}));
}

ValuePtr ItemList(std::vector<ValuePtr> items) {
  return GenericList::Make(GenericList::Layout(kItemList, MemberType::Class("Item[]", "Lib")),
                           MemberType::Class("Item", "Lib"), std::move(items));
}

ValuePtr BagValue(ValuePtr list) {
  auto layout =
      std::make_shared<const ClassLayout>(ClassLayout{"Bag", "Lib", {"items"}, {MemberType::SystemClass(kItemList)}});
  return Value::Class(ClassValue(layout, {std::move(list)}));
}

TypeMap BagTypes() {
  TypeMap map;
  map.Accept<Item>("Item", [](const ClassValue& instance, const TypeMap&) {
    return Item{instance.Property("Name").AsString(), instance.Field("count").As<int32_t>()};
  });
  // The map hands itself to the builder, which is how the entries of the list reach the Item
  // builder registered above.
  map.Accept<Bag>("Bag", [](const ClassValue& instance, const TypeMap& self) {
    return Bag{self.BuildList<Item>(instance.Field("items"))};
  });
  return map;
}

TEST(TypeMap, BuildsTheRecordsOfAcceptedClassesThroughLists) {
  ValuePtr bag = BagValue(ItemList({ItemValue("a", Value::Of(int32_t{1})), ItemValue("b", Value::Of(int32_t{2}))}));
  Bag built = BagTypes().Build<Bag>(*bag);
  EXPECT_EQ(built.items, (std::vector<Item>{{"a", 1}, {"b", 2}}));
  // A null list is accepted and gives an empty optional, not an error.
  EXPECT_FALSE(BagTypes().Build<Bag>(*BagValue(Value::Null())).items.has_value());
}

TEST(TypeMap, ListsKeepOnlyTheirCountedItems) {
  // Capacity four, one entry: the three nulls past the count are no entries.
  ValuePtr list = ItemList({ItemValue("only", Value::Of(int32_t{1}))});
  EXPECT_EQ(list->AsClass().Field("_items").AsArray().Size(), 4u);
  EXPECT_EQ(BagTypes().BuildList<Item>(*list)->size(), 1u);
}

TEST(TypeMap, RaisesForWhatItCannotBuild) {
  // Puts the same count into both numeric members over an array of two nulls. Counts 3 and -1 fall
  // outside the array, while 2 fits it and fails only when entry 0 turns out to be null.
  auto listWithCount = [](int32_t count) {
    auto layout = GenericList::Layout(kItemList, MemberType::Class("Item[]", "Lib"));
    ValuePtr items = Value::Array(ArrayValue(MemberType::Class("Item", "Lib"), {Value::Null(), Value::Null()}));
    return Value::Class(ClassValue(layout, {items, Value::Of(count), Value::Of(count)}));
  };
  auto other = std::make_shared<const ClassLayout>(ClassLayout{"Other", "Lib", {}, {}});
  struct Case {
    std::function<void()> build;
    std::string message;
  };
  // The cases capture this map by reference, so it must outlive the loop that runs them.
  TypeMap map = BagTypes();
  std::vector<Case> cases = {
      {[&] { map.Build<Item>(*Value::Null()); }, "class instance expected, null found"},
      {[&] { map.Build<Item>(*Value::Class(ClassValue(other, {}))); }, "class Other not accepted"},
      {[&] { map.Build<Bag>(*ItemValue("a", Value::Of(int32_t{1}))); }, "class Item maps to another record"},
      {[&] { map.Build<Item>(*ItemValue("a", Value::String("1"))); }, "Item: Int32 expected, string found"},
      {[&] { map.BuildList<Item>(*listWithCount(3)); }, "list count 3 outside its 2 items"},
      {[&] { map.BuildList<Item>(*listWithCount(-1)); }, "list count -1 outside its 2 items"},
      {[&] { map.BuildList<Item>(*listWithCount(2)); }, "list entry 0 is null"},
      {[&] { map.BuildList<Item>(*ItemValue("a", Value::Of(int32_t{1}))); }, "list expected, class Item found"},
      {[&] { map.Build<Bag>(*BagValue(ItemList({ItemValue("a", Value::Of(1.5))}))); },
       "Bag: Item: Int32 expected, Double found"},
  };
  // An error raised inside a builder gets the class name put in front at each level, so the bad
  // count of an Item within a Bag reads "Bag: Item: ...".
  for (const Case& c : cases) {
    try {
      c.build();
      ADD_FAILURE() << "built: " << c.message;
    } catch (const NrbfError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(ClassLayout, FindsPropertiesByTheNameInsideTheirAngleBrackets) {
  // The plain "Name" at index 0 must not win over the backing field at index 2, and "<Names>" must
  // not match "Name" although it starts the same way. IndexOf compares the full member name and so
  // finds index 0.
  ClassLayout layout{"C", "", {"Name", "<Names>k__BackingField", "<Name>k__BackingField"}, {{}, {}, {}}};
  EXPECT_EQ(layout.IndexOfProperty("Name"), 2u);
  EXPECT_EQ(layout.IndexOfProperty("Names"), 1u);
  EXPECT_FALSE(layout.IndexOfProperty("Nam").has_value());
  EXPECT_EQ(layout.IndexOf("Name"), 0u);
}

TEST(GenericList, GrowsItsCapacityAsAddingDoes) {
  // The first entry brings room for 4 and the capacity then doubles whenever it is too small: 5
  // needs 8, and 300 passes 256 and gets 512.
  for (auto [count, capacity] :
       std::vector<std::pair<std::size_t, std::size_t>>{{0, 0}, {1, 4}, {4, 4}, {5, 8}, {300, 512}}) {
    EXPECT_EQ(GenericList::CapacityFor(count), capacity) << count;
  }
}

}  // namespace
