#pragma once

#include "play/STAGE_BASE.h"

#include <map>

namespace sorabi {

/// Every class, by its name, such as "stage.STAGE_INEMURI". The build writes the table from the names of the
/// files in this folder (cmake/Stages.cmake).
const std::map<std::string_view, StageClass>& stageClasses();
/// The class of that name, or null.
StageClass findStageClass(std::string_view name);

} // namespace sorabi
