#pragma once

#include "runtime/Bitmap.h"

namespace sorabi {

class Main;

/// Makes the picture, if there is one, all that the holder shows, centred on its origin.
void showCentred(DisplayObject& holder, const std::optional<BitmapData>& picture);

/// The picture, or the stand-in for a stage or a sticker that has none yet.
std::optional<BitmapData> photoOrStandIn(Main& main, std::optional<BitmapData> photo);
std::optional<BitmapData> stickerOrStandIn(Main& main, std::optional<BitmapData> sticker);

/// "No.007".
std::string stickerNumberText(int stickerNo);
/// Lights as many of `_star1` to `_star3` as the rarity says.
void showRarity(DisplayObject& stars, int rarity);
/// The lines that end every shared text: the store link and the hashtag.
std::string shareSignature(const Main& main);

} // namespace sorabi
