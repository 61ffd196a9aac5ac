#pragma once
// The modes of the battle camera and the pose each mode gives it, and who moves the league camera.

#include <cstdint>

enum class CameraType : int32_t { Normal = 0, AlienMaze = 1, LeagueBattle = 2, PuzzleCamera = 3 };

// CanSlide: the player pans and zooms the league camera; NotCanSlide: it approaches its target itself.
enum class CameraSlideType : int32_t { CanSlide = 0, NotCanSlide = 1 };

struct CameraModePose {
  float orthographicSize = 30;
  float tilt = 49;  // rotation about X, degrees
};

// The pose of a mode; a value outside the enumeration gets the Normal pose.
CameraModePose PoseOf(CameraType type);
