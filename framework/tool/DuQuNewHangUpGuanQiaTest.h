#pragma once
// An empty component that scenes still carry.

#include "engine/scene/Behaviour.h"

class DuQuNewHangUpGuanQiaTest : public engine::Behaviour {};
