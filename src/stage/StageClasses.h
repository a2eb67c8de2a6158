#pragma once

#include "play/STAGE_BASE.h"

namespace sorabi {

/// The class of that name, such as "stage.STAGE_INEMURI", or null. The build writes the table from the names
/// of the files in this folder (cmake/Stages.cmake).
StageClass findStageClass(std::string_view name);

} // namespace sorabi
