#pragma once
// One architecture per concrete type T (class T : public Architecture<T>), made on the first read of
// Interface() and kept for the rest of the process. T's Init registers its parts; once it returns,
// every model is initialised, then every system, in registration order; parts registered later are
// initialised at registration. An exception from an Init leaves the architecture stored but not
// marked initialised. Main thread only.

#include <cstddef>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/BaseInternalMsg.h"
#include "framework/architecture/IArchitecture.h"
#include "framework/architecture/IOCContainer.h"

namespace BrimelFrame {

template <class T>
class Architecture : public IArchitecture {
 public:
  static IArchitecture* Interface() {
    if (mArchitecture == nullptr) MakeSureArchitecture();
    return mArchitecture;
  }

 protected:
  // Registers the architecture's models, systems and utilities.
  virtual void Init() = 0;

  void RegisterSystemEntry(std::type_index key, std::shared_ptr<ISystem> system, std::shared_ptr<void> object) override {
    system->SetArchitecture(this);
    mContainer.RegisterObject(key, std::move(object));
    if (mInited) {
      system->Init();
    } else {
      mSystems.push_back(std::move(system));
    }
  }

  void RegisterModelEntry(std::type_index key, std::shared_ptr<IModel> model, std::shared_ptr<void> object) override {
    model->SetArchitecture(this);
    mContainer.RegisterObject(key, std::move(object));
    if (mInited) {
      model->Init();
    } else {
      mModels.push_back(std::move(model));
    }
  }

  void RegisterUtilityEntry(std::type_index key, std::shared_ptr<void> object) override {
    mContainer.RegisterObject(key, std::move(object));
  }

  std::shared_ptr<void> GetSystemEntry(std::type_index key) override { return mContainer.GetObject(key); }
  std::shared_ptr<void> GetModelEntry(std::type_index key) override { return mContainer.GetObject(key); }
  std::shared_ptr<void> GetUtilityEntry(std::type_index key) override { return mContainer.GetObject(key); }

  void SendCommandInstance(ICommand& command, const Box& arg1, const Box& arg2, const Box& arg3) override {
    command.Execute(arg1, arg2, arg3);
  }

  void SendMsgEntry(MsgName msgType, const Box& arg1, const Box& arg2, const Box& arg3) override {
    m_msg.SendMsg(msgType, arg1, arg2, arg3);
  }
  void RegisterMsgEntry(MsgName msgType, const MsgHandler& onMsgReceived) override {
    m_msg.RegisterMsg(msgType, onMsgReceived);
  }
  void UnRegisterMsgEntry(MsgName msgType, const MsgHandler& onMsgReceived) override {
    m_msg.UnRegisterMsg(msgType, onMsgReceived);
  }
  void UnRegisterMsgEntry(MsgName msgType) override { m_msg.UnRegisterMsg(msgType); }
  void UnRegisterAllEntry() override { m_msg.UnRegisterAll(); }

 private:
  static void MakeSureArchitecture() {
    // Never destroyed: the architecture lives for the whole process.
    T* created = new T();
    mArchitecture = created;
    Architecture& self = *created;
    self.Init();
    // By index: a part registered from inside an Init joins the walk instead of invalidating it.
    for (std::size_t i = 0; i < self.mModels.size(); ++i) {
      std::shared_ptr<IModel> model = self.mModels[i];
      model->Init();
    }
    self.mModels.clear();
    for (std::size_t i = 0; i < self.mSystems.size(); ++i) {
      std::shared_ptr<ISystem> system = self.mSystems[i];
      system->Init();
    }
    self.mSystems.clear();
    self.mInited = true;
  }

  static inline T* mArchitecture = nullptr;

  bool mInited = false;
  std::vector<std::shared_ptr<ISystem>> mSystems;
  std::vector<std::shared_ptr<IModel>> mModels;
  IOCContainer mContainer;
  BaseInternalMsg m_msg;
};

}  // namespace BrimelFrame
