#pragma once
// Components that templates carry for the hot-update code to find; they do nothing themselves.

#include <string>

#include "engine/events/PointerHandlers.h"
#include "engine/scene/Behaviour.h"

class UnlockHint : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  std::string hintMsg;
  bool isTop = false;

  void OnPointerDown(engine::PointerEventData&) override {}
};

class HomeLandAni : public engine::Behaviour {};

class ShiLiHuaPrototype : public engine::Behaviour {};
