/*
 * Plays a scripted walkthrough in its own session and pictures the screen as it goes. A handler on
 * the session's tick signal takes the regular pictures, so it is connected before the script
 * starts to run. A failing step ends the script, gets a last picture and comes back as a value
 * instead of an exception.
 */
#include "sheet/WalkthroughSheet.h"

#include "app/SceneController.h"
#include "playtest/Walkthrough.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

/// Where the finger presses, while it is held down: an item being dragged rides above it, and without it a
/// reader of the sheet would see the item hang in the air.
void drawFinger(Graphics& graphics, Image& picture, Point at, const Matrix& toPixels)
{
    // Both circles are centred on the origin, so translating by the pointer's position is enough
    // to place them. Sizes are in stage units: at scale 0.3 the outer radius of 28 comes to 8.4
    // pixels.
    static const std::string fingertip =
        R"(<circle r="28" fill="#ffffff" fill-opacity=".5" stroke="#4a3630" stroke-opacity=".7" stroke-width="4"/>)"
        R"(<circle r="7" fill="#4a3630" fill-opacity=".7"/>)";
    graphics.svg(fingertip)->paint(picture, toPixels * Matrix::translation(at));
}

Image pictureOf(Runtime& runtime, const WalkthroughSheetOptions& options)
{
    const Rect area = runtime.visibleArea();
    // The translation applies first: with area.x at 100 and scale 0.3, x = 110 lands on pixel
    // column 3.
    const Matrix toPixels =
        Matrix::scaling(options.scale, options.scale) * Matrix::translation({-area.x, -area.y});
    Image picture(int(area.width * options.scale), int(area.height * options.scale), 0xff000000);
    runtime.drawInto(picture, runtime.root(), toPixels);
    if (options.zones)
        drawZones(runtime.graphics(), picture, runtime.root(), toPixels);
    if (runtime.isPointerDown())
        drawFinger(runtime.graphics(), picture, runtime.pointer(), toPixels);
    return picture;
}

} // namespace

std::optional<playtest::Failure> drawWalkthrough(ContactSheet& sheet, const WalkthroughSheetOptions& options)
{
    playtest::Session session(options.session);
    const auto addPicture = [&](std::string_view remark) {
        sheet.add(pictureOf(session.runtime(), options), fmt::format("{}{}", session.ticks(), remark));
    };
    const Subscription camera = session.ticked.connect([&] {
        const long tick = session.ticks();
        // Counts from tick 0, not from `from`: with every = 24 and from = 30, the first picture is
        // at 48. `every` must not be 0.
        const bool wanted = tick >= options.from && tick <= options.to && tick % options.every == 0;
        if (wanted && !session.main().sceneController().loading().isShown())
            addPicture("");
    });

    playtest::Console console(session);
    try {
        playtest::Walkthrough(console).run(options.script);
    } catch (const playtest::Failure& failure) {
        // Taken whatever the range, interval or curtain.
        addPicture(" failed");
        return failure;
    }
    addPicture(" end");
    return std::nullopt;
}

} // namespace sorabi
