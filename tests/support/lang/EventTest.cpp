/*
 * Checks the order, removal and snapshot rules of Event. Each Invoke runs the handler list as it
 * stood at the start, so handlers may change or even destroy the event while it runs.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/lang/Event.h"
#include "support/lang/Exceptions.h"

namespace support::lang {
namespace {

using Handler = Delegate<void(int)>;

// Handlers keyed by a letter that record their calls, so lists can be compared by name.
class EventTest : public ::testing::Test {
 protected:
  Handler Named(const std::string& name) {
    // The address of the map entry is the delegate's key, so every Named("a") equals the others
    // and can be used to remove or find it.
    return Handler(&keys[name], [this, name](int) { calls += name; });
  }

  // Turns the handler list back into names by matching each target to a key address.
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (const Handler& h : *event.Snapshot()) {
      for (const auto& [name, key] : keys) {
        if (&key == h.Target()) names.push_back(name);
      }
    }
    return names;
  }

  std::map<std::string, int> keys;  // stable addresses, one key per name
  Event<void(int)> event;
  std::string calls;
};

TEST_F(EventTest, InvokesInOrderAndRemovesTheLastOccurrence) {
  event.Add(Named("a"));
  event.Add(Named("b"));
  event.Add(Named("a"));
  event.Add(Handler());  // a null handler changes nothing
  EXPECT_EQ(event.Count(), 3U);
  event.Invoke(0);
  EXPECT_EQ(calls, "aba");

  // From a, b, a the last a goes, leaving a, b; removing the first would leave b, a.
  EXPECT_TRUE(event.Remove(Named("a")));
  EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(event.Remove(Named("c")));
  EXPECT_TRUE(event.Contains(Named("b")));
  event.Clear();
  EXPECT_TRUE(event.Empty());
  event.Invoke(0);  // an empty event does nothing
}

TEST_F(EventTest, AnInvokeRunsTheSnapshotItStartedWith) {
  Handler late = Named("late");
  event.Add(Handler([&](int) {
    calls += "+";
    event.Add(late);
    event.Remove(Named("b"));
  }));
  event.Add(Named("b"));
  event.Invoke(0);
  EXPECT_EQ(calls, "+b");  // b was removed during the invoke but had not run yet
  calls.clear();
  // The list is now the lambda and late. The lambda adds late once more, but that copy waits for
  // the next invoke, so late runs once.
  event.Invoke(0);
  EXPECT_EQ(calls, "+late");
}

TEST_F(EventTest, AnExceptionEndsTheInvoke) {
  event.Add(Named("a"));
  event.Add(Handler([](int) { throw std::runtime_error("boom"); }));
  event.Add(Named("b"));
  EXPECT_THROW(event.Invoke(0), std::runtime_error);
  EXPECT_EQ(calls, "a");
}

TEST_F(EventTest, AHandlerMayDestroyTheEvent) {
  auto owned = std::make_unique<Event<void(int)>>();
  // The first handler destroys the event, yet "after" must still run from the snapshot.
  owned->Add(Handler([&](int) { owned.reset(); }));
  owned->Add(Named("after"));
  owned->Invoke(0);
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(calls, "after");
}

TEST(Event, ResultOfTheLastHandler) {
  Event<int(int)> event;
  // With a result to return, an empty event throws, whereas the void event above does nothing.
  EXPECT_THROW(event.Invoke(1), NullReferenceError);
  event += Delegate<int(int)>([](int n) { return n + 1; });
  event += Delegate<int(int)>([](int n) { return n * 10; });
  // Both handlers receive 4. The first result, 5, is dropped and the last, 40, is returned.
  EXPECT_EQ(event(4), 40);
}

}  // namespace
}  // namespace support::lang
