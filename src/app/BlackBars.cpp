#include "app/BlackBars.h"

#include "base/AppState.h"
#include "runtime/Bitmap.h"

namespace sorabi {
namespace {

constexpr int barHeight = 150;
/// Leaves no seam at the edge of the visible area.
constexpr int overlap = 1;
constexpr Argb black = 0xff000000;

} // namespace

BlackBars::BlackBars(Graphics& graphics, const AppState& app) : DisplayObject("BlackBars")
{
    const BitmapData bar(graphics, AppState::stageWidth, barHeight, black);
    const int excess = (app.displayHeight - AppState::stageHeight) / 2;
    add<Bitmap>(bar).setY(-excess - barHeight + overlap);
    add<Bitmap>(bar).setY(AppState::stageHeight + excess - overlap);
}

} // namespace sorabi
