#pragma once

#include "app/SceneClass.h"

namespace sorabi {

/// The game's four screens.
SceneFactories gameScenes();

} // namespace sorabi
