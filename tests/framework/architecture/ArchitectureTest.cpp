/*
 * Drives small architectures through registration, initialisation, commands and messages, then
 * checks BindableProperty on its own. Interface() builds one object for a class on first use and
 * returns that same object afterwards, so tests naming the same architecture share its parts
 * within a process. Journal() and RecordingCommand::seen() are static lists too, filled by the
 * OnInit and OnExecute overrides and read back by the tests. A test that compares such a list
 * exactly therefore depends on what ran before it.
 */
#include "framework/architecture/Architecture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/MsgDispatcher.h"
#include "framework/architecture/AbstractCommand.h"
#include "framework/architecture/AbstractModel.h"
#include "framework/architecture/AbstractSystem.h"
#include "framework/architecture/ArchitectureExtensions.h"
#include "framework/architecture/CounterModel.h"
#include "framework/architecture/IController.h"
#include "framework/architecture/TestArchitecure.h"
#include "framework/architecture/TestUitility.h"

namespace {

using namespace BrimelFrame;
using support::lang::Box;

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Writes its name when initialised. M1 and M2 exist as separate types because parts are looked up
// by type, so two instances of one class would replace each other.
class NamedModel : public AbstractModel {
 public:
  explicit NamedModel(std::string name) : name_(std::move(name)) {}

 protected:
  void OnInit() override { Journal().push_back(name_); }

 private:
  std::string name_;
};
class M1 : public NamedModel {
 public:
  M1() : NamedModel("M1") {}
};
class M2 : public NamedModel {
 public:
  M2() : NamedModel("M2") {}
};

class S1 : public AbstractSystem {
 public:
  void OnInit() override { Journal().push_back("S1"); }
};
class S2 : public AbstractSystem {
 public:
  void OnInit() override { Journal().push_back("S2"); }
};

// Init registers a system between two models and writes its own entry last, so the journal can
// show that none of them is initialised during Init: the entries come out as Init, M1, M2, S1.
class OrderArchitecture : public Architecture<OrderArchitecture> {
 protected:
  void Init() override {
    RegisterModel(std::make_shared<M1>());
    RegisterSystem(std::make_shared<S1>());
    RegisterModel(std::make_shared<M2>());
    Journal().push_back("Init");
  }
};

TEST(ArchitectureTest, ModelsInitBeforeSystemsAndLateSystemsAtOnce) {
  IArchitecture* architecture = OrderArchitecture::Interface();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Init", "M1", "M2", "S1"}));
  EXPECT_EQ(OrderArchitecture::Interface(), architecture);  // made once

  auto late = std::make_shared<S2>();
  architecture->RegisterSystem(late);
  EXPECT_EQ(Journal().back(), "S2");
  EXPECT_EQ(late->Architecture(), architecture);
  EXPECT_EQ(architecture->GetSystem<S2>(), late);
  EXPECT_NE(architecture->GetModel<M1>(), nullptr);
}

class EmptyArchitecture : public Architecture<EmptyArchitecture> {
 protected:
  void Init() override {}
};

// Virtual inheritance lets ICounter share one IModel subobject with any other virtual path to it
// in the same object.
class ICounter : public virtual IModel {};
class Counter : public AbstractModel, public ICounter {
 protected:
  void OnInit() override {}
};

TEST(ArchitectureTest, PartsAreKeyedByTheRegistrationType) {
  IArchitecture* architecture = EmptyArchitecture::Interface();
  EXPECT_EQ(architecture->GetModel<M1>(), nullptr);

  auto first = std::make_shared<M1>();
  auto second = std::make_shared<M1>();
  architecture->RegisterModel(first);
  // A second registration under the same type replaces the first and does not throw.
  architecture->RegisterModel(second);
  EXPECT_EQ(architecture->GetModel<M1>(), second);

  // The template argument, not the object's class, is the key: the object is a Counter, but only a
  // lookup by ICounter finds it.
  architecture->RegisterModel<ICounter>(std::make_shared<Counter>());
  EXPECT_EQ(architecture->GetModel<Counter>(), nullptr);
  EXPECT_NE(architecture->GetModel<ICounter>(), nullptr);

  auto utility = std::make_shared<TestUitility>();
  architecture->RegisterUtility(utility);
  EXPECT_EQ(architecture->GetUtility<TestUitility>(), utility);
  EXPECT_EQ(architecture->GetSystem<S1>(), nullptr);

  EXPECT_THROW(architecture->RegisterModel(std::shared_ptr<M1>()), support::lang::NullReferenceError);
}

// Notes which architecture it ran with and its first argument, or -1 for an empty box. The list is
// static because SendCommand<RecordingCommand>(7) makes the command itself, leaving the caller no
// object to inspect.
class RecordingCommand : public AbstractCommand {
 public:
  void OnExecute(const Box& arg1, const Box&, const Box&) override {
    seen().push_back({Architecture(), arg1.has_value() ? std::any_cast<int>(arg1) : -1});
  }
  struct Run {
    IArchitecture* architecture;
    int arg;
  };
  static std::vector<Run>& seen() {
    static std::vector<Run> runs;
    return runs;
  }
};

class OtherArchitecture : public Architecture<OtherArchitecture> {
 protected:
  void Init() override {}
};

TEST(ArchitectureTest, CommandsRunWithTheirArchitecture) {
  IArchitecture* architecture = EmptyArchitecture::Interface();
  architecture->SendCommand<RecordingCommand>(7);

  // A command object passed in keeps the architecture it has: given still carries
  // OtherArchitecture and unset stays null, while the form that creates the command from its type
  // sets the sender.
  RecordingCommand given;
  given.SetArchitecture(OtherArchitecture::Interface());
  architecture->SendCommand(given, 8);
  RecordingCommand unset;
  architecture->SendCommand(unset);

  const auto& runs = RecordingCommand::seen();
  // Three sends since the process started; a RecordingCommand sent by an earlier test would shift
  // these indexes.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].architecture, architecture);
  EXPECT_EQ(runs[0].arg, 7);
  EXPECT_EQ(runs[1].architecture, OtherArchitecture::Interface());
  EXPECT_EQ(runs[1].arg, 8);
  EXPECT_EQ(runs[2].architecture, nullptr);
}

TEST(ArchitectureTest, MessagesGoThroughOneOwnerThatRefusesDuplicates) {
  IArchitecture* architecture = EmptyArchitecture::Interface();
  int calls = 0;
  MsgHandler handler([&calls](const Box&, const Box&, const Box&) { ++calls; });
  architecture->RegisterMsg("x", handler);
  // The repeat is refused. Each of the two sends below then calls the handler once, giving 2; a
  // stored duplicate would give 4.
  architecture->RegisterMsg("x", handler);
  architecture->SendMsg("x");
  MsgDispatcher::Send("x");
  EXPECT_EQ(calls, 2);
  architecture->UnRegisterMsg("x");
  architecture->SendMsg("x");
  EXPECT_EQ(calls, 2);

  architecture->RegisterMsg("y", handler);
  architecture->UnRegisterAll();
  architecture->SendMsg("y");
  // The cast passes a null C string rather than a bare nullptr; no handler runs for it and nothing
  // is thrown.
  architecture->SendMsg(static_cast<const char*>(nullptr));
  EXPECT_EQ(calls, 2);
}

class FailingModel : public AbstractModel {
 protected:
  void OnInit() override { throw std::runtime_error("model failed"); }
};

class FailingArchitecture : public Architecture<FailingArchitecture> {
 protected:
  void Init() override { RegisterModel(std::make_shared<FailingModel>()); }
};

TEST(ArchitectureTest, AFailedInitLeavesTheArchitectureStoredButNotInitialised) {
  EXPECT_THROW(FailingArchitecture::Interface(), std::runtime_error);
  // The object was stored before its Init work threw, so this call returns it without initialising
  // again.
  IArchitecture* architecture = FailingArchitecture::Interface();  // no second attempt
  ASSERT_NE(architecture, nullptr);
  // Removes entries from earlier tests, or the emptiness check below would say nothing about this
  // registration.
  Journal().clear();
  architecture->RegisterSystem(std::make_shared<S1>());
  EXPECT_TRUE(Journal().empty());  // only remembered: the architecture never finished initialising
}

class Controller : public IController {
 public:
  IArchitecture* Architecture() const override { return architecture; }
  IArchitecture* architecture = nullptr;
};

class Part : public ISystem {
 public:
  IArchitecture* Architecture() const override { return architecture; }
  void SetArchitecture(IArchitecture* value) override { architecture = value; }
  void Init() override {}
  IArchitecture* architecture = nullptr;
};

TEST(ArchitectureTest, ExtensionsForwardToTheObjectsArchitecture) {
  Controller controller;
  EXPECT_THROW(CanGetModelExtension::GetModel<M1>(controller), support::lang::NullReferenceError);

  controller.architecture = EmptyArchitecture::Interface();
  auto model = std::make_shared<M2>();
  controller.architecture->RegisterModel(model);
  EXPECT_EQ(CanGetModelExtension::GetModel<M2>(controller), model);
  EXPECT_EQ(CanGetSystem::GetSystem<S1>(controller), nullptr);
  CanSendCommandExtension::SendCommand<RecordingCommand>(controller, 3);
  EXPECT_EQ(RecordingCommand::seen().back().architecture, controller.architecture);

  Part part;
  part.architecture = controller.architecture;
  int calls = 0;
  MsgHandler handler([&calls](const Box&, const Box&, const Box&) { ++calls; });
  CanRegisterMsgExtension::RegisterMsg(part, "z", handler);
  CanSendMsgExtension::SendMsg(part, "z");
  CanRegisterMsgExtension::UnRegisterMsg(part, "z", handler);
  CanSendMsgExtension::SendMsg(part, "z");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(CanGetUtilityExtension::GetUtility<TestUitility>(part), nullptr);
}

TEST(ArchitectureTest, TheSampleArchitectureHoldsItsUtilityAndTheCounterKeepsItsValue) {
  EXPECT_NE(TestArchitecure::Interface()->GetUtility<TestUitility>(), nullptr);
  CounterModel counter;
  counter.Count().Value(5);
  EXPECT_EQ(counter.Count().Value(), 5);
}

TEST(BindablePropertyTest, OnlyARealChangeIsAnnouncedAfterItIsStored) {
  BindableProperty<int> property(3);
  std::vector<int> seen;
  std::vector<int> storedAtCall;
  property.AddValueChangeEvt([&](int v) {
    seen.push_back(v);
    // Reading the property from inside its own callback yields the new value, because storing
    // comes before announcing.
    storedAtCall.push_back(property.Value());
  });
  property.Value(3);
  EXPECT_TRUE(seen.empty());
  property.Value(4);
  EXPECT_EQ(seen, (std::vector<int>{4}));
  EXPECT_EQ(storedAtCall, (std::vector<int>{4}));
  int asInt = property;
  EXPECT_EQ(asInt, 4);
  EXPECT_EQ(property.ToString(), "4");
  property.ClearValueChangeEvt();
  property.Value(5);
  EXPECT_EQ(seen.size(), 1u);
}

TEST(BindablePropertyTest, FloatsCompareAsTheRuntimeDoes) {
  BindableProperty<float> property(std::numeric_limits<float>::quiet_NaN());
  int events = 0;
  BindableProperty<float>::Callback count([&events](float) { ++events; });
  property.AddValueChangeEvt(count);
  // NaN replacing NaN counts as no change, although == would call them different. Going from NaN
  // to 0.0 is the one event; -0.0 equals 0.0, so neither a plain == nor a comparison of bits would
  // give this result.
  property.Value(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(events, 0);
  property.Value(0.0f);
  property.Value(-0.0f);
  EXPECT_EQ(events, 1);
  property.RemoveValueChangeEvt(count);
  property.Value(2.5f);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(property.ToString(), "2.5");
}

TEST(BindablePropertyTest, ReferencesCompareByNullThenValue) {
  struct Plain {};
  BindableProperty<std::shared_ptr<std::string>> text;
  BindableProperty<std::shared_ptr<Plain>> plain;
  int events = 0;
  text.AddValueChangeEvt([&events](std::shared_ptr<std::string>) { ++events; });
  plain.AddValueChangeEvt([&events](std::shared_ptr<Plain>) { ++events; });
  // With a null value the text falls back to the type's name; a string pointer otherwise prints
  // the string it points to.
  EXPECT_EQ(text.ToString(), "BindableProperty`1");
  text.Value(nullptr);
  EXPECT_EQ(events, 0);
  text.Value(std::make_shared<std::string>("a"));
  text.Value(std::make_shared<std::string>("a"));  // equal by value
  EXPECT_EQ(events, 1);
  EXPECT_EQ(text.ToString(), "a");
  // One event came from text. Plain has no operator==, so two separate objects differ even when
  // alike, adding two more: 1 + 2 = 3.
  plain.Value(std::make_shared<Plain>());
  plain.Value(std::make_shared<Plain>());  // no ==: identity
  EXPECT_EQ(events, 3);
}

}  // namespace
