/*
 * Checks that a model keeps one observer per key and passes a notified value to it, and that
 * environment values turn into log names. Notifying or removing a key without an observer does
 * nothing.
 */
#include "framework/ModelBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/Enviormnet.h"

namespace {

using support::lang::Box;
using Vostrelin::ModelBase;

TEST(ModelBaseTest, OneObserverPerKeyAndMissingKeysDoNothing) {
  ModelBase model;
  std::vector<int> calls;
  model.AddObserver("hp", [&calls](const Box& v) { calls.push_back(100 + std::any_cast<int>(v)); });
  // Replaces the observer above. The offsets 100 and 200 show which one ran: notifying 1 gives a
  // single 201 and no 101.
  model.AddObserver("hp", [&calls](const Box& v) { calls.push_back(200 + std::any_cast<int>(v)); });
  model.CallNotify("hp", 1);
  model.CallNotify("mp", 2);
  EXPECT_EQ(calls, (std::vector<int>{201}));
  model.RemoveObserver("hp");
  model.RemoveObserver("never");
  model.CallNotify("hp", 3);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(model.url, "");
}

TEST(EnviormnetTest, NamesForTheLog) {
  EXPECT_EQ(BrimelFrame::EnviormnetName(BrimelFrame::Enviormnet::Developing), "Developing");
  EXPECT_EQ(BrimelFrame::EnviormnetName(BrimelFrame::Enviormnet::Test), "Test");
  EXPECT_EQ(BrimelFrame::EnviormnetName(BrimelFrame::Enviormnet::Product), "Product");
  // A value with no name is printed as its number.
  EXPECT_EQ(BrimelFrame::EnviormnetName(static_cast<BrimelFrame::Enviormnet>(7)), "7");
}

}  // namespace
