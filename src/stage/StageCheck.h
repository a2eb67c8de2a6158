#pragma once

#include "play/STAGE_BASE.h"

namespace sorabi {

// What `sheet --check` finds wrong with the stages beyond what the asset library reports, a line for each.

/// Every `sound` line, and every label that sounds ("SE_…", "BGM_…", "STOP_…"), whose name the sound table
/// does not know.
std::vector<std::string> checkClipSounds(Library& library);

/// Makes the stage and starts it, as the play scene does, and says what went wrong: a part that the class
/// registers and its layout lacks, say. Null when nothing did.
std::optional<std::string> checkStage(Main& main, StageClass make);

/// `checkStage` for every stage class, each against its own layout.
std::vector<std::string> checkStages(Main& main);

} // namespace sorabi
