#pragma once

#include "progress/Pro.h"

#include <array>
#include <span>

namespace sorabi {

class Clip;
class Main;
class PopUpManager;
class StickerPop;

/// The values are the frames of a mark in the sticker box.
enum class StickerMark { got = 1, missing, justGot, none };

/// How the stickers of the stage being played stand. `justGot` holds global sticker numbers.
std::array<StickerMark, 6> stickerMarks(Main& main, std::span<const int> justGot = {});

/// Fills the box that the menu and the result share: the marks, and how many stickers are left or that none
/// is.
void fillStickerBox(Main& main, Clip& box, std::span<const int> justGot = {});

/// What the box's button does: opens the owner's sticker popup on the stickers that are left.
void openMissingStickers(Main& main, PopUpManager& popups);

} // namespace sorabi
