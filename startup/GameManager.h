#pragma once
// The game's manager component: in the product environment it loads the configuration tables and
// then opens the login view. It also resets the battle camera and passes the difficulty notice on.
// Nothing in the host assigns the static read by Instance, so it stays empty.

#include "battle/camera/MainCamera.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/BaseMgr.h"
#include "game/GameEnums.h"

class GameManager : public BrimelFrame::BaseMgr {
 public:
  static constexpr const char* kLoginView = "LoginPanel";

  float Xborder = 18;  // read by nothing

  static engine::Ref<GameManager> Instance() { return s_instance; }

  // The main camera's follow component, looked up on the engine's main camera the first time.
  engine::Ref<MainCamera> mMainCamera();

  // Sends the difficulty notice; the level is not passed on.
  void SetGameLevel(Vostrelin::GameLevel level);
  void ReflashCamera();
  void OnGameModelRunFail(bool ishandIver) { (void)ishandIver; }
  // Waits 10 seconds once; nothing starts it.
  engine::Routine OnLineTime();

 protected:
  void OnBeforeDestroy() override {}
  void RunInDevloping() override {}
  void RunInTest() override {}
  void RunInProduct() override;

 private:
  static inline engine::Ref<GameManager> s_instance;
  engine::Ref<MainCamera> m_mainCam;
};
