/*
 * Checks when objects and components are torn down, and in which order, for deferred and immediate
 * destruction and for the end of the world. A recording behaviour writes each message to a journal
 * as "Object.Message" and then runs the action stored under that message's name, which lets a test
 * destroy things in the middle of a callback. Handles are tested as booleans: one to a destroyed
 * object reads false even while its memory is still held. A second behaviour sets the destroy
 * callback apart from the C++ destructor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/RecordingBehaviour.h"
#include "tests/fixtures/TestWorld.h"

namespace {

using engine::LogChannel;
using engine::Object;
using engine::Ref;
using engine::SceneObject;
using vostre::test::Journal;
using vostre::test::RecordingBehaviour;

class DestroyTest : public ::testing::Test {
 protected:
  // A fixed step far longer than the few frames run here keeps fixed updates out of the expected
  // journals.
  DestroyTest() { t.world.clock().SetFixedDeltaTime(100); }

  Ref<SceneObject> Child(const char* name, const Ref<SceneObject>& parent) {
    auto child = SceneObject::Create(name);
    child->transform()->SetParent(parent->transform());
    return child;
  }

  // Declared before the world, so it is destroyed after it: behaviours still alive at the end of a
  // test write their last messages here.
  Journal journal;
  vostre::test::TestWorld t;
};

TEST_F(DestroyTest, DeferredDestroyWaitsForTheEndOfTheFrame) {
  auto object = SceneObject::Create("A");
  auto behaviour = object->AddComponent<RecordingBehaviour>(&journal);
  // Gets waking and starting out of the way, so the journal checked below holds only the frame
  // with the destroy.
  t.Step();
  journal.clear();
  behaviour->actions["Update"] = [&] {
    Object::Destroy(object);
    Object::Destroy(object);  // a second destroy does nothing
    journal.push_back(object ? "present" : "absent");
  };
  // The object stays present for the rest of the frame and still gets LateUpdate. Disable and
  // destroy follow once, despite the two requests.
  t.Step();
  EXPECT_FALSE(object);
  EXPECT_EQ(journal, (Journal{"A.Update", "present", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(DestroyTest, ImmediateDestroyRunsTheSequenceInsideTheCall) {
  auto object = SceneObject::Create("A");
  object->AddComponent<RecordingBehaviour>(&journal);
  Object::DestroyImmediate(object);
  EXPECT_FALSE(object);
  // No frame is stepped, so there is no Start in the journal; waking and enabling happened inside
  // AddComponent.
  EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(DestroyTest, SequenceDisablesTheEnabledThenDestroysEveryComponentParentsFirst) {
  auto root = SceneObject::Create("Root");
  root->AddComponent<RecordingBehaviour>(&journal);
  root->AddComponent<RecordingBehaviour>(&journal)->SetEnabled(false);
  auto child = Child("Child", root);
  child->AddComponent<RecordingBehaviour>(&journal);
  auto hidden = Child("Hidden", root);
  hidden->SetActive(false);
  hidden->AddComponent<RecordingBehaviour>(&journal);  // never woke
  journal.clear();

  // Two passes over the tree: first OnDisable for what is enabled and active, then OnDestroy for
  // each component. Root's second component was disabled and Hidden's never woke, so these two
  // appear only in the second pass.
  Object::DestroyImmediate(root);
  EXPECT_EQ(journal, (Journal{"Root.OnDisable", "Child.OnDisable", "Root.OnDestroy", "Root.OnDestroy",
                              "Child.OnDestroy", "Hidden.OnDestroy"}));
  EXPECT_FALSE(child);
  EXPECT_FALSE(hidden);
}

TEST_F(DestroyTest, ObjectCountsAsAliveDuringItsOwnDestroyAndDestroyInsideDoesNothing) {
  auto object = SceneObject::Create("A");
  auto behaviour = object->AddComponent<RecordingBehaviour>(&journal);
  // Runs inside the object's own destroy. Both handles must still read true, and the nested
  // requests must not start the sequence again, or it would call itself without end.
  behaviour->actions["OnDestroy"] = [&] {
    journal.push_back(object && behaviour ? "alive" : "gone");
    Object::DestroyImmediate(object);
    Object::Destroy(behaviour);
  };
  // Requested before the first frame, yet that frame runs in full, from Start to LateUpdate,
  // before the teardown.
  Object::Destroy(object);
  t.Step();
  EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable",
                              "A.OnDestroy", "alive"}));
  Object::Destroy(object);  // absent: nothing
  Object::DestroyImmediate(behaviour);
  t.Step();
  // The late calls on absent handles add nothing to the eight entries already there.
  EXPECT_EQ(journal.size(), 8u);
}

TEST_F(DestroyTest, DestroyingOneComponentLeavesTheObject) {
  auto object = SceneObject::Create("A");
  auto first = object->AddComponent<RecordingBehaviour>(&journal);
  auto second = object->AddComponent<RecordingBehaviour>(&journal);
  Object::DestroyImmediate(first);
  EXPECT_FALSE(first);
  EXPECT_TRUE(object);
  EXPECT_TRUE(object->GetComponent<RecordingBehaviour>() == second);
  EXPECT_EQ(object->componentCount(), 2);  // transform and the first  // the transform and the second

  // A scene object cannot be without its transform, so the request is refused with an error and
  // the transform is still there after the frame.
  Object::Destroy(object->transform());
  t.Step();
  EXPECT_TRUE(object->transform());
  EXPECT_EQ(t.log->Texts(LogChannel::Error),
            std::vector<std::string>{"Cannot destroy the transform of 'A'; destroy the scene object instead"});
}

TEST_F(DestroyTest, CallbackMayDestroyItsOwnObjectAtOnce) {
  auto object = SceneObject::Create("A");
  auto behaviour = object->AddComponent<RecordingBehaviour>(&journal);
  // Takes the plain pointer beforehand, because the handle reads as absent once the destroy
  // returns. The engine has to hold the behaviour's memory until its running callback is finished.
  behaviour->actions["Update"] = [&, raw = behaviour.Get()] {
    Object::DestroyImmediate(object);
    journal.push_back(raw->GetName());  // the memory is still there
  };
  // The second frame shows that nothing more is called. Even LateUpdate of the first frame is
  // skipped, since the object went during Update.
  t.Step(2);
  EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.OnDisable", "A.OnDestroy", "A"}));
}

// The destroy callback is a virtual call made before the C++ object goes, never from a destructor.
class DestructionOrder : public engine::Behaviour {
 public:
  // The list must outlive the component, whose destructor still writes to it.
  explicit DestructionOrder(std::vector<std::string>* events) : events_(events) {}
  ~DestructionOrder() override { events_->push_back("destructor"); }

 protected:
  void OnDestroy() override { events_->push_back("OnDestroy"); }

 private:
  std::vector<std::string>* events_;
};

TEST_F(DestroyTest, DestroyCallbackComesBeforeReleaseAndReleaseFollowsTheLastHandle) {
  std::vector<std::string> events;
  auto object = SceneObject::Create("A");
  object->AddComponent<DestructionOrder>(&events);
  // No handle to the component is held, so its memory goes within this call, even though the
  // handle to its object still exists.
  Object::DestroyImmediate(object);
  EXPECT_EQ(events, (std::vector<std::string>{"OnDestroy", "destructor"}));

  // Here the test keeps a handle to the component. OnDestroy still runs at once, but the
  // destructor waits until Reset drops that last handle.
  auto held = SceneObject::Create("B")->AddComponent<DestructionOrder>(&events);
  Object::DestroyImmediate(held->sceneObject());
  EXPECT_EQ(events.back(), "OnDestroy");
  held.Reset();
  EXPECT_EQ(events.back(), "destructor");
}

TEST(WorldEndTest, DestroysEveryObjectWithItsCallbacks) {
  // Declared outside the block, because the destructors that run as the world ends write to it.
  std::vector<std::string> events;
  {
    vostre::test::TestWorld t;
    auto object = SceneObject::Create("A");
    object->AddComponent<DestructionOrder>(&events);
    // Surviving a scene load does not spare the object when the world itself ends.
    Object::DontDestroyOnLoad(object);
    // One made by a destroy callback at the end goes too.
    object->AddComponent<RecordingBehaviour>(nullptr)->actions["OnDestroy"] = [&] {
      SceneObject::Create("Late")->AddComponent<DestructionOrder>(&events);
    };
    EXPECT_THROW(engine::World second, support::lang::InvalidOperationError) << "one world at a time";
  }
  // The first pair comes from A, the second from the object created by A's destroy callback, so
  // the world keeps destroying until none are left.
  EXPECT_EQ(events, (std::vector<std::string>{"OnDestroy", "destructor", "OnDestroy", "destructor"}));
  EXPECT_EQ(engine::World::Current(), nullptr);
}

}  // namespace

// The test holds no handle to what the callbacks destroy, so only the engine keeps that memory
// while the rest of the subtree is still being walked.
TEST_F(DestroyTest, DisableCallbackMayDestroyLaterNodesAndDeactivateOthersMidPass) {
  auto root = SceneObject::Create("Root");
  root->AddComponent<RecordingBehaviour>(&journal);
  auto first = Child("A", root);
  auto firstBehaviour = first->AddComponent<RecordingBehaviour>(&journal);
  {
    auto doomed = Child("B", root);
    doomed->AddComponent<RecordingBehaviour>(&journal);
    doomed->AddComponent<RecordingBehaviour>(&journal);
    Child("B1", doomed)->AddComponent<RecordingBehaviour>(&journal);
  }
  auto other = SceneObject::Create("Other");
  other->AddComponent<RecordingBehaviour>(&journal);
  // Runs in the middle of Root's deactivation, when A has been reached and B has not. It destroys
  // B's whole subtree and switches off an unrelated object, both before the outer walk goes on.
  firstBehaviour->actions["OnDisable"] = [&] {
    Object::DestroyImmediate(root->transform()->Find("B")->sceneObject());
    other->SetActive(false);
  };
  journal.clear();

  root->SetActive(false);

  // The nested destroy runs B's full sequence, disables first and destroys after. The outer walk
  // must then pass over B and B1, or they would be disabled twice.
  EXPECT_EQ(journal, (Journal{"Root.OnDisable", "A.OnDisable", "B.OnDisable", "B.OnDisable", "B1.OnDisable",
                              "B.OnDestroy", "B.OnDestroy", "B1.OnDestroy", "Other.OnDisable"}));
  EXPECT_EQ(root->transform()->childCount(), 1);
  EXPECT_FALSE(first->activeInHierarchy());
  EXPECT_FALSE(other->activeInHierarchy());
}

TEST_F(DestroyTest, EnableCallbackMayDestroyALaterComponentOfTheSameObject) {
  auto object = SceneObject::Create("A");
  // Components added to an inactive object do not wake yet, so both are still waiting when
  // SetActive(true) starts on the first.
  object->SetActive(false);
  auto first = object->AddComponent<RecordingBehaviour>(&journal);
  object->AddComponent<RecordingBehaviour>(&journal);
  // The last component is the second one, whose turn has not come. It gets OnDestroy alone,
  // without waking, enabling or disabling.
  first->actions["OnEnable"] = [&] { Object::DestroyImmediate(object->GetComponents<RecordingBehaviour>().back()); };

  object->SetActive(true);

  EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.OnDestroy"}));  // the second never wakes
  EXPECT_EQ(object->componentCount(), 2);  // transform and the first
}
