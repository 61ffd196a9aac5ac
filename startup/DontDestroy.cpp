/*
 * One engine call in Start exempts the holding object from unloading.
 */
#include "startup/DontDestroy.h"

void DontDestroy::Start() { engine::Object::DontDestroyOnLoad(sceneObject()); }
