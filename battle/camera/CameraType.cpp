/*
 * Looks up the size and tilt of a mode; Normal shares the final return with unknown values.
 */
#include "battle/camera/CameraType.h"

CameraModePose PoseOf(CameraType type) {
  switch (type) {
    case CameraType::AlienMaze:
      return {30, 49};
    case CameraType::LeagueBattle:
      return {45, 50};
    case CameraType::PuzzleCamera:
      return {63, 70};
    case CameraType::Normal:
      break;
  }
  return {30, 49};
}
