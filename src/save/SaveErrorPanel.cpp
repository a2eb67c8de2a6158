/*
 * Builds the error screen out of bitmaps and text fields and holds it above the rest of the stage.
 * show() empties the panel and fills it from back to front: the backdrop, the message, then a
 * button if the error has a label. The button's place depends on where the message's letters end,
 * so the message is laid out first. Two subscriptions, for the tap and for each frame, live as
 * long as the panel or until the next show().
 */
#include "save/SaveErrorPanel.h"

#include "base/AppState.h"
#include "base/Str.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"

#include <cmath>

namespace sorabi {
namespace {

constexpr Argb backdropColor = 0xffFAFAD2;
constexpr Argb buttonColor = 0xff66CCFF;
constexpr double margin = 50;
constexpr double padding = 20;
constexpr double buttonX = 100;
/// Leaves room for the button under the longest message.
constexpr Size messageBox{540, 940};
constexpr Size labelBox{500, 32};

TextStyle styleFor(Size box, TextStyle::Align alignment)
{
    // One alignment serves both axes: the message starts at the top left, the label sits in the
    // middle.
    return {.box = box, .size = 24, .color = 0xff000000, .horizontal = alignment, .vertical = alignment};
}

/// The box around the letters themselves, in the field's coordinates.
Rect lettersOf(const TextField& field)
{
    return field.art().empty() ? Rect{} : field.art().front().art->bounds();
}

} // namespace

SaveErrorPanel::SaveErrorPanel(Runtime& runtime, const AppState& app)
    : runtime_(runtime), app_(app), panel_(std::make_shared<DisplayObject>("saveErrorPanel"))
{
}

SaveErrorPanel::~SaveErrorPanel()
{
    // The root shares ownership of the panel, so without this it would stay on the stage after its
    // owner.
    panel_->removeFromParent();
}

void SaveErrorPanel::show(SaveError error)
{
    // Ends the old button's handler before its button goes. An error without a button would
    // otherwise keep the handler of the one before.
    buttonTap_.cancel();
    panel_->removeAllChildren();
    // The offset is negative when the display is larger than the stage, so that the backdrop
    // begins at the display's corner: 640 against 700 gives -30.
    panel_->setPosition({(AppState::stageWidth - app_.displayWidth) / 2.0,
                         (AppState::stageHeight - app_.displayHeight) / 2.0});
    panel_->add<Bitmap>(
        BitmapData{runtime_.graphics(), app_.displayWidth, app_.displayHeight, backdropColor});

    const double messageEnd = addMessage(error.message);
    if (!error.buttonLabel.empty())
        addButton(error.buttonLabel, messageEnd, std::move(error.onTap));

    runtime_.root().addChild(panel_);
    // Adding the panel again each frame puts it above what has joined the root since. While
    // `chudanFlg` is set it keeps its place.
    keepOnTop_ = runtime_.onFrame([this] {
        if (!app_.chudanFlg)
            runtime_.root().addChild(panel_);
    });
}

double SaveErrorPanel::addMessage(const std::string& message)
{
    // A field shrinks rather than wrap lines that were broken by hand. With line separators it wraps.
    auto& field = panel_->add<TextField>(runtime_.graphics(), styleFor(messageBox, TextStyle::Align::start),
                                         Str::replaceAll(message, "<br>", "\u2028"));
    field.setName("message");
    // The position is the middle of the box, here (320, 520), which puts the box's corner at the
    // margin.
    field.setPosition({margin + messageBox.width / 2, margin + messageBox.height / 2});
    // Measured from the letters, not from the box of 940. Letters that end 300 above the middle
    // give 520 - 300 + 20 = 240.
    return std::ceil(field.y() + lettersOf(field).bottom() + padding);
}

void SaveErrorPanel::addButton(const std::string& label, double top, std::function<void()> onTap)
{
    auto field =
        std::make_shared<TextField>(runtime_.graphics(), styleFor(labelBox, TextStyle::Align::middle), label);
    // The label is made before the button because its letters decide the width: 180.3 gives 201.
    // The height is always 52.
    const int width = static_cast<int>(std::ceil(lettersOf(*field).width + padding));
    const int height = static_cast<int>(labelBox.height + padding);
    field->setName("label");
    field->setPosition({width / 2.0, height / 2.0});

    auto& button = panel_->add<DisplayObject>("button");
    button.setPosition({buttonX, top});
    button.add<Bitmap>(BitmapData{runtime_.graphics(), width, height, buttonColor});
    button.addChild(std::move(field));
    // The handler calls `onTap` without a test, so an error with a label must bring a function
    // too.
    buttonTap_ =
        button.on(PointerEvent::Type::click, [onTap = std::move(onTap)](const PointerEvent&) { onTap(); });
}

} // namespace sorabi
