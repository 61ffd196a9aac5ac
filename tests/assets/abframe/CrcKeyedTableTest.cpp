// The flat CRC-keyed table against std::map as the model: growth past its load factor, keys that
// share a home slot, runs that wrap around the end of the slots, and erases that must leave the
// entries after them findable.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/abframe/CrcKeyedTable.h"

namespace {

using Table = BrimelFrame::ABFrame::CrcKeyedTable<std::shared_ptr<std::string>>;

// Keys whose home slot in a table of 16 slots is the given one: the table takes the top four bits
// of the key times its Fibonacci constant.
std::vector<uint32_t> KeysAtHome(uint32_t home, std::size_t count) {
  std::vector<uint32_t> keys;
  for (uint32_t key = 0; keys.size() < count; ++key) {
    if (((key * 0x9E3779B9u) >> 28) == home) keys.push_back(key);
  }
  return keys;
}

// Every key of the model is found with its value, nothing else is, and iteration visits exactly the
// model's entries.
void ExpectSame(const Table& table, const std::map<uint32_t, std::string>& model, const std::string& step) {
  ASSERT_EQ(table.size(), model.size()) << step;
  for (const auto& [key, text] : model) {
    const auto* value = table.get(key);
    ASSERT_TRUE(value && *value) << step << ": key " << key << " lost";
    EXPECT_EQ(**value, text) << step;
  }
  std::map<uint32_t, std::string> visited;
  for (const auto& [key, value] : table) EXPECT_TRUE(visited.emplace(key, *value).second) << step << ": twice";
  EXPECT_EQ(visited, model) << step;
}

TEST(CrcKeyedTableTest, FindsEveryKeyAfterGrowingPastItsLoadFactor) {
  Table table;
  std::map<uint32_t, std::string> model;
  EXPECT_FALSE(table.contains(0));
  EXPECT_EQ(table.find(0), table.end());
  // Key 0 is a key like any other (the CRC of the empty text).
  for (uint32_t i = 0; i < 1000; ++i) {
    const uint32_t key = i * 7919u;
    table[key] = std::make_shared<std::string>(std::to_string(i));
    model[key] = std::to_string(i);
    // At most three quarters of the slots are ever taken.
    ASSERT_LE(table.size() * 4, table.capacity() * 3) << i;
  }
  ExpectSame(table, model, "after growth");
  EXPECT_EQ(table.capacity(), 2048u);

  // Filing under a present key replaces its value in place.
  table[7919u] = std::make_shared<std::string>("again");
  model[7919u] = "again";
  ExpectSame(table, model, "after overwrite");
  EXPECT_EQ(*table.at(7919u), "again");
  EXPECT_THROW(table.at(1u), std::out_of_range);
  EXPECT_FALSE(table.contains(1u));

  table.clear();
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(table.capacity(), 2048u);
  EXPECT_EQ(table.begin(), table.end());
}

// Five keys share home slot 14 of 16 slots, so their run wraps past the last slot. Erasing from any
// place in the run (and a key after it whose home is taken by the run) keeps the rest findable.
TEST(CrcKeyedTableTest, ErasingFromARunKeepsTheRestFindable) {
  const std::vector<uint32_t> run = KeysAtHome(14, 5);
  const uint32_t displaced = KeysAtHome(0, 1)[0];  // its home is slot 0, taken by the wrapped run
  const uint32_t elsewhere = KeysAtHome(5, 1)[0];
  const std::vector<std::vector<uint32_t>> eraseOrders = {
      {run[0]}, {run[2]}, {run[4]}, {displaced}, {run[0], run[1], run[2]}, {run[4], displaced, run[0]}, {elsewhere}};
  for (const auto& order : eraseOrders) {
    Table table;
    std::map<uint32_t, std::string> model;
    for (uint32_t key : run) model[key] = "run " + std::to_string(key);
    model[displaced] = "displaced";
    model[elsewhere] = "elsewhere";
    for (uint32_t key : run) table[key] = std::make_shared<std::string>(model[key]);
    table[displaced] = std::make_shared<std::string>("displaced");
    table[elsewhere] = std::make_shared<std::string>("elsewhere");
    ASSERT_EQ(table.capacity(), 16u);
    std::string step = "erasing";
    for (uint32_t key : order) {
      step += " " + std::to_string(key);
      EXPECT_EQ(table.erase(key), 1u) << step;
      model.erase(key);
      ExpectSame(table, model, step);
    }
    EXPECT_EQ(table.erase(order[0]), 0u) << step;
    table.erase(table.find(elsewhere == order[0] ? run[1] : elsewhere));
    model.erase(elsewhere == order[0] ? run[1] : elsewhere);
    ExpectSame(table, model, step + " and one by its place");
  }
}

// Random files and erases over a small key space crowded into few home slots, checked against the
// model after every step.
TEST(CrcKeyedTableTest, AgreesWithAMapOverRandomFilesAndErases) {
  std::vector<uint32_t> keys;
  for (uint32_t home : {3u, 4u, 15u}) {
    for (uint32_t key : KeysAtHome(home, 12)) keys.push_back(key);
  }
  std::mt19937 random(7);
  Table table;
  std::map<uint32_t, std::string> model;
  for (int step = 0; step < 4000; ++step) {
    const uint32_t key = keys[random() % keys.size()];
    if (random() % 3 == 0) {
      EXPECT_EQ(table.erase(key), model.erase(key)) << step;
    } else {
      table[key] = std::make_shared<std::string>(std::to_string(step));
      model[key] = std::to_string(step);
    }
    ExpectSame(table, model, "step " + std::to_string(step));
    if (HasFatalFailure()) return;
  }
}

}  // namespace
