#pragma once

#include "sheet/ContactSheet.h"

#include <optional>

namespace sorabi {

class Library;

struct SymbolSheetOptions {
    /// Names, in which `*` stands for anything.
    std::vector<std::string> symbols;
    /// As "1,12,40-48"; when empty, `count` frames are spread over each clip.
    std::string frames;
    /// 0 means 24 for a single symbol and 1 each for several.
    int count = 0;
    /// Plays on for this many frames in all, for a symbol whose nested clips outlast it.
    int length = 0;
    /// Symbols to draw beneath and on top, on their first frames.
    std::vector<std::string> over;
    std::vector<std::string> under;
    /// Dotted paths of children to leave out.
    std::vector<std::string> hide;
    /// What to show of the symbols' coordinates; by default all of a small symbol, and the screen for a
    /// scene.
    std::optional<Rect> area;
    /// 0 fits the sheet on a page.
    double scale = 0;
    bool zones = false;
};

/// Plays each symbol and adds its chosen frames to the sheet.
void drawSymbols(ContactSheet& sheet, Library& library, const SymbolSheetOptions& options);

} // namespace sorabi
