/*
 * Checks the rules by which delegates compare, hash, call and share their target. Identity comes
 * from the object and method, the function pointer or a given key, and a callable without a key
 * equals only its own copies. The last test covers a delegate destroyed during its own call, which
 * holds for kinds that own nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

#include "support/lang/Delegate.h"
#include "support/lang/Exceptions.h"

namespace support::lang {
namespace {

using Handler = Delegate<int(int)>;

struct Counter {
  int Add(int n) { return total += n; }
  int Twice(int n) { return total += 2 * n; }
  int Peek(int n) const { return total + n; }
  int total = 0;
};

struct Base {
  virtual ~Base() = default;
  virtual int Name(int) { return 1; }
};

struct Derived : Base {
  int Name(int) override { return 2; }
};

int Negate(int n) { return -n; }
int Square(int n) { return n * n; }

TEST(Delegate, MemberIdentityIsObjectAndMethod) {
  Counter a;
  Counter b;
  EXPECT_EQ(Handler::Bind(&a, &Counter::Add), Handler::Bind(&a, &Counter::Add));
  EXPECT_NE(Handler::Bind(&a, &Counter::Add), Handler::Bind(&b, &Counter::Add));
  EXPECT_NE(Handler::Bind(&a, &Counter::Add), Handler::Bind(&a, &Counter::Twice));
  const Counter& constant = a;
  EXPECT_EQ(Handler::Bind(&constant, &Counter::Peek), Handler::Bind(&constant, &Counter::Peek));
  EXPECT_EQ(Handler::Bind(&a, &Counter::Add).Target(), &a);

  Handler add = Handler::Bind(&a, &Counter::Add);
  add(3);
  add(4);
  EXPECT_EQ(a.total, 7);
  // The two calls above left total at 7, and Peek adds 1 without storing it, which gives 8.
  EXPECT_EQ(Handler::Bind(&constant, &Counter::Peek)(1), 8);
}

TEST(Delegate, VirtualMembersDispatchToTheOverride) {
  Derived derived;
  Base* base = &derived;
  // Bound through the base method pointer, the call must still reach the override: 2, not 1.
  EXPECT_EQ(Handler::Bind(base, &Base::Name)(0), 2);
}

TEST(Delegate, FunctionsAndCallables) {
  EXPECT_EQ(Handler(&Negate), Handler(Negate));
  EXPECT_NE(Handler(&Negate), Handler(&Square));
  EXPECT_EQ(Handler(&Square)(5), 25);

  // A callable without a key is equal only to its own copies.
  const Handler lambda([](int n) { return n + 1; });
  const Handler copy = lambda;
  EXPECT_EQ(lambda, copy);
  // Two lambda expressions have distinct types even with the same text, and neither delegate here
  // has a key.
  EXPECT_NE(lambda, Handler([](int n) { return n + 1; }));
  EXPECT_EQ(copy(1), 2);

  // Copies share one callable, as a managed closure is shared.
  int last = 0;
  // The counter n lives inside the callable. Calls through both delegates take it to 1 and then 2;
  // separate copies would leave last at 1.
  const Delegate<void()> counting([&last, n = 0]() mutable { last = ++n; });
  const Delegate<void()> sharing = counting;
  counting();
  sharing();
  EXPECT_EQ(last, 2);
}

TEST(Delegate, KeysGiveIdentity) {
  int owner = 0;
  int other = 0;
  // With the same key the delegates are equal even though their bodies differ, so callers must not
  // reuse a key for unrelated behaviour.
  EXPECT_EQ(Handler(&owner, [](int n) { return n; }), Handler(&owner, [](int n) { return -n; }));
  EXPECT_NE(Handler(&owner, [](int n) { return n; }), Handler(&other, [](int n) { return n; }));
  // Integer ids compare by value, whatever integer type they were passed as.
  EXPECT_EQ(Handler(42, [](int n) { return n; }), Handler(42L, [](int n) { return n; }));
  EXPECT_NE(Handler(42, [](int n) { return n; }), Handler(43, [](int n) { return n; }));
  // An id is never equal to a pointer key, even with the same bits.
  EXPECT_NE(Handler(reinterpret_cast<const void*>(42), [](int n) { return n; }), Handler(42, [](int n) { return n; }));
  // A null key is no key: each such delegate is its own.
  EXPECT_NE(Handler(nullptr, [](int n) { return n; }), Handler(nullptr, [](int n) { return n; }));
}

TEST(Delegate, NullDelegatesRaiseWhenInvoked) {
  int (*noFunction)(int) = nullptr;
  // Every way to end up with nothing to call must give a null delegate, even when a key is
  // supplied, as with 7.
  const Handler nulls[] = {Handler(), Handler(nullptr), Handler(noFunction), Handler(std::function<int(int)>()),
                           Handler(7, std::function<int(int)>())};
  for (const Handler& h : nulls) {
    EXPECT_FALSE(h);
    EXPECT_EQ(h, nullptr);
    EXPECT_THROW(h(1), NullReferenceError);
  }
  Counter* missing = nullptr;
  // A null object is refused at binding, before any call is made.
  EXPECT_THROW(Handler::Bind(missing, &Counter::Add), NullReferenceError);
}

TEST(Delegate, HashFollowsEquality) {
  Counter a;
  int key = 0;
  std::unordered_set<Handler> set;
  set.insert(Handler::Bind(&a, &Counter::Add));
  set.insert(Handler::Bind(&a, &Counter::Add));
  set.insert(Handler(&Negate));
  set.insert(Handler(&key, [](int n) { return n; }));
  set.insert(Handler(&key, [](int n) { return n * 2; }));
  // Five inserts leave three entries: the two Add bindings merge, Negate stands alone, and the two
  // callables under one key merge.
  EXPECT_EQ(set.size(), 3U);
  EXPECT_EQ(set.count(Handler(&Negate)), 1U);
}

// Destroys the delegate that is calling it: callers such as the bus rely on a delegate that owns
// nothing reading nothing of itself once its call has begun.
struct SelfDestroying {
  std::unique_ptr<Handler> holder;
  int Run(int n) {
    // Destroys the delegate but not this object, so finishing the method with n + 1 is still
    // valid.
    holder.reset();
    return n + 1;
  }
  static int Free(int n);
};
// Free has no object of its own, so it finds the target here. The test must set this before
// calling.
SelfDestroying* gSelfDestroying = nullptr;
int SelfDestroying::Free(int n) { return gSelfDestroying->Run(n); }

TEST(Delegate, FunctionsAndMembersOwnNothingAndMayGoDuringTheirCall) {
  SelfDestroying target;
  gSelfDestroying = &target;
  const Handler members[] = {Handler::Bind(&target, &SelfDestroying::Run), Handler(&SelfDestroying::Free)};
  for (const Handler& h : members) {
    EXPECT_TRUE(h.OwnsNothing());
    // The copy in the holder is the one called, so Run destroys it midway and leaves the array
    // element intact. The call must still return 1 + 1 = 2.
    target.holder = std::make_unique<Handler>(h);
    const Handler& calling = *target.holder;
    EXPECT_EQ(calling(1), 2);
    EXPECT_EQ(target.holder, nullptr);
  }
  int key = 0;
  // These wrap a callable object, which the delegate has to keep alive, so the guarantee above
  // does not cover them.
  const Handler owning[] = {Handler([](int n) { return n; }), Handler(&key, [](int n) { return n; }),
                            Handler(3, [](int n) { return n; })};
  for (const Handler& h : owning) EXPECT_FALSE(h.OwnsNothing());
}

}  // namespace
}  // namespace support::lang
