/*
 * Gives access to the battle camera, sends the difficulty notice and runs the product start. The
 * camera component is looked up lazily and kept for later calls.
 */
#include "startup/GameManager.h"

#include "engine/core/YieldInstructions.h"
#include "engine/render/Camera.h"
#include "framework/MsgDispatcher.h"
#include "framework/MsgType.h"
#include "framework/MyDebuger.h"
#include "game/ConfigLoader.h"
#include "ui/UIManager.h"

engine::Ref<MainCamera> GameManager::mMainCamera() {
  // An empty result is not final: the next call searches again, so a camera that appears later is
  // found.
  if (!m_mainCam) {
    if (auto main = engine::Camera::main()) m_mainCam = main->GetComponent<MainCamera>();
  }
  return m_mainCam;
}

void GameManager::SetGameLevel(Vostrelin::GameLevel level) {
  (void)level;
  BrimelFrame::MsgDispatcher::Send(BrimelFrame::MsgType::ChangeHard);
}

void GameManager::ReflashCamera() {
  auto camera = mMainCamera();
  if (!camera) {
    MyDebuger::LogError("GameManager: the main camera has no MainCamera to reset");
    return;
  }
  camera->ResetCameraPos();
}

engine::Routine GameManager::OnLineTime() { co_yield engine::WaitForSeconds(10); }

void GameManager::RunInProduct() {
  // The login view is opened from the callback, not after Init returns.
  Vostrelin::ConfigLoader::Instance()->Init(*this, [] {
    BrimelFrame::UI::UIManager::ShowView(kLoginView, true).Forget();
  });
}
