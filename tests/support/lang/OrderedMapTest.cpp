/*
 * Checks a map that iterates in insertion order and finds entries by key. The tests build small
 * maps, change them through set, add and erase, and read the order back through iteration, keys()
 * and values(). They also cover lookups that miss, key changes during a range-for, and the order
 * left after many erasures.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/lang/Exceptions.h"
#include "support/lang/OrderedMap.h"

namespace support::lang {
namespace {

using Map = OrderedMap<std::string, int>;

std::vector<std::pair<std::string, int>> Entries(const Map& map) {
  std::vector<std::pair<std::string, int>> entries;
  for (const auto& [key, value] : map) entries.emplace_back(key, value);
  return entries;
}

TEST(OrderedMap, KeepsInsertionOrderAndOverwritesInPlace) {
  Map map;
  map.set("b", 1);
  map.add("a", 2);
  map.set("c", 3);
  map.set("b", 10);
  EXPECT_EQ(Entries(map), (std::vector<std::pair<std::string, int>>{{"b", 10}, {"a", 2}, {"c", 3}}));

  EXPECT_TRUE(map.erase("b"));
  EXPECT_FALSE(map.erase("b"));
  map.set("b", 4);  // a key added again goes to the end
  EXPECT_EQ(map.keys(), (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(map.values(), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(map.size(), 3U);
}

TEST(OrderedMap, LookupsAndErrors) {
  Map map{{"x", 1}, {"y", 2}};
  EXPECT_EQ(map.at("y"), 2);
  EXPECT_THROW(map.at("z"), KeyNotFoundError);
  EXPECT_THROW(map.add("x", 5), DuplicateKeyError);
  // The refused add must leave the stored value alone.
  EXPECT_EQ(map.at("x"), 1);
  EXPECT_TRUE(map.contains("x"));
  EXPECT_EQ(map.find("z"), map.end());
  EXPECT_EQ(map.find("y")->second, 2);
  ASSERT_NE(map.tryGet("x"), nullptr);
  EXPECT_EQ(map.tryGet("z"), nullptr);
  int out = -1;
  EXPECT_FALSE(map.tryGet("z", out));
  // A miss does not write to the caller's variable.
  EXPECT_EQ(out, -1);
  EXPECT_TRUE(map.tryGet("y", out));
  EXPECT_EQ(out, 2);
}

TEST(OrderedMap, ScansReturnTheFirstMatchInInsertionOrder) {
  Map map;
  map.set("late", 7);
  map.set("early", 7);
  map.set("other", 1);
  const auto found = map.findIf([](const std::string&, int value) { return value == 7; });
  ASSERT_NE(found, map.end());
  EXPECT_EQ(found->first, "late");
}

TEST(OrderedMap, ChangingTheKeysWhileIteratingRaises) {
  // The first pass adds the key "a!" under a live iterator, and the loop must raise instead of
  // going on.
  Map map{{"a", 1}, {"b", 2}};
  EXPECT_THROW(
      {
        for (auto& entry : map) map.set(entry.first + "!", 0);
      },
      InvalidOperationError);
  Map other{{"a", 1}, {"b", 2}};
  EXPECT_THROW(
      {
        for (auto& entry : other) other.erase(entry.first);
      },
      InvalidOperationError);
  // Overwriting values in place is fine.
  for (auto& [key, value] : other) value += 1;
  // b must have survived the aborted loop: its 2 plus 1 gives 3.
  EXPECT_EQ(other.at("b"), 3);
}

TEST(OrderedMap, EraseByIteratorAndCompactionKeepOrder) {
  Map map;
  for (int i = 0; i < 40; ++i) map.set("k" + std::to_string(i), i);
  // Erasing by iterator returns the place to go on from, so each pass advances either through that
  // or through std::next. Unlike erasing by key inside a range-for, this must not raise.
  for (auto it = map.begin(); it != map.end();) {
    it = it->second % 4 != 0 ? map.erase(it) : std::next(it);
  }
  map.set("tail", 99);  // the insertion compacts the erased slots
  std::vector<int> values = map.values();
  // Of 0 to 39 the ten multiples of 4 remain, ending with 36 at index 9, and the tail makes
  // eleven.
  EXPECT_EQ(values.size(), 11U);
  EXPECT_EQ(values.front(), 0);
  EXPECT_EQ(values[9], 36);
  EXPECT_EQ(values.back(), 99);
  EXPECT_EQ(map.at("k8"), 8);

  // The copy has its own entries: overwriting k0 in it leaves the original at 0.
  Map copy = map;
  copy.set("k0", -1);
  EXPECT_EQ(map.at("k0"), 0);
  EXPECT_EQ(copy.keys(), map.keys());
}

}  // namespace
}  // namespace support::lang
